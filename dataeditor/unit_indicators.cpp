/*
 * Derives the unit page's colours, captions and previews from the texts in its edits rather than
 * from the stored record, so they follow the typing. UnitIndicatorsFor starts from default marks
 * and lets each rule override its own fields, and a field that holds no number mostly leaves its
 * marks at the default. The preview functions turn icon and picture numbers into 8-bit images.
 * Those images can then be encoded as 24-bit bitmaps and written to disk.
 */
#include "dataeditor/unit_indicators.h"

#include <cstdio>

#include "oobfiles/icon_choice.h"
#include "platform/gamepath.h"

namespace {

using C = ColourRole;

bool KindOfVehicle(int c) {
  const int kind = ClassKindOf(c);
  return kind == 1 || kind == 2 || kind == 6;
}

void MarkNation(const UnitTexts& e, UnitIndicators* m) {
  const std::optional<int32_t> nation = PlainNumber(e[kUnitNation]);
  if (!nation) return;
  if (*nation == CurrentOob) return;
  // An empty slot reads as nation 0, which would otherwise turn red whenever another nation is
  // open. The texts are compared exactly, so all three fields must match.
  const bool emptySlot =
      TrimName(e[kUnitName]).empty() && TrimName(e[kUnitNation]) == "0" && TrimName(e[kUnitClass]) == "0";
  if (!emptySlot) m->nationEdit = m->nationLabel = C::Red;
}

void MarkEw(const UnitTexts& e, UnitIndicators* m) {
  const std::optional<int32_t> c = PlainNumber(e[kUnitClass]);
  const std::optional<int32_t> ew = PlainNumber(e[kUnitEw]);
  if (!c || !ew) return;
  // Sets the edit, label and note together so that their colours cannot differ.
  auto note = [m](C colour, const std::string& text) {
    m->ewEdit = m->ewLabel = m->ewNoteColour = colour;
    m->ewNoteVisible = true;
    m->ewNote = text;
  };
  const int e1 = *ew;
  if (KindOfVehicle(*c)) {
    if (InClassSet(*c, kEwExemptClasses)) return;
    // Values 3 and 4 stand for 1 and 2 shots, hence the - 2; values 1 and 2 are the shot count
    // itself.
    if (e1 == 3 || e1 == 4) note(C::Blue, "VIRSS - " + std::to_string(e1 - 2) + " Shots");
    else if (e1 == 1 || e1 == 2) note(C::Blue, "CIWS - " + std::to_string(e1) + " Shots");
    else if (e1 == 15 && InClassSet(*c, kArtilleryLaserClasses)) note(C::Blue, "GPS Arty F/C");
    // Ends here for vehicles even without a note, so a value such as 5 never reaches the "should
    // be 0" rule below.
    return;
  }
  if (*c == 8 || *c == 16 || *c == 29) return;
  // These classes accept only 0 and 15; any other positive value falls through to the red note.
  if ((*c == 63 || *c == 229 || *c == 243) && e1 == 15) note(C::Blue, "GPS Arty F/C");
  else if (e1 > 0) note(C::Red, "EW should be 0!");
}

void MarkRateOfFire(const UnitTexts& e, UnitIndicators* m) {
  const std::optional<int32_t> rof = PlainNumber(e[kUnitRateOfFire]);
  if (!rof) return;
  // The rate of fire matters only for a unit with a weapon, so an unarmed one stays unmarked even
  // at 0.
  bool armed = false;
  for (int k = 0; k < 4; ++k) armed |= PlainNumber(e[kUnitWeapon1 + k]).value_or(0) > 0;
  if (!armed) return;
  if (*rof == 1) m->rateOfFireEdit = m->rateOfFireLabel = C::Fuchsia;
  else if (*rof == 0) m->rateOfFireEdit = m->rateOfFireLabel = C::Red;
}

}  // namespace

UnitIndicators UnitIndicatorsFor(const UnitTexts& e) {
  UnitIndicators m;
  // The struct gives this array no colour of its own, unlike the other edits, so it is filled
  // before the rules run.
  m.eraEdits.fill(C::WindowText);
  MarkNation(e, &m);
  for (int i = 0; i < 7; ++i)
    if (PlainNumber(e[kUnitEra1 + i]).value_or(0) > 10) m.eraEdits[i] = C::Blue;
  if (PlainNumber(e[kUnitVision]).value_or(0) >= 40) {
    m.visionEdit = m.visionLabel = C::Blue;
    m.visionCaption = "TI/GSR";
  }
  if (PlainNumber(e[kUnitSurvivability]).value_or(0) > 6) m.survivabilityEdit = C::Maroon;
  if (const int fc = PlainNumber(e[kUnitFireControl]).value_or(0); fc >= 100) {
    m.fireControlEdit = m.fireControlLabel = C::Blue;
    // Values from 100 up encode the radar level: 100 shows 1 and 103 shows 4.
    m.fireControlCaption = "AA Radar " + std::to_string(fc - 99);
  }
  MarkEw(e, &m);
  const std::optional<int32_t> c = PlainNumber(e[kUnitClass]);
  // Dischargers fit only vehicle kinds outside the big icon classes; other classes with a count
  // above 0 turn red. No mark is made while the class is unreadable.
  if (c && PlainNumber(e[kUnitSmokeDischargers]).value_or(0) > 0 && !(KindOfVehicle(*c) && !IsBigIconClass(*c)))
    m.smokeEdit = m.smokeLabel = C::Red;
  MarkRateOfFire(e, &m);
  if (PlainNumber(e[kUnitRangeFinder]).value_or(0) >= 20) {
    m.rangeFinderEdit = m.rangeFinderLabel = C::Blue;
    m.rangeFinderCaption = c && InClassSet(*c, kArtilleryLaserClasses) ? "Art Laser R/F" : "Laser R/F";
  }
  return m;
}

namespace {

std::optional<EightBitImage> Shape(uint16_t icon, bool turret) {
  EightBitImage image;
  if (!LoadIconShape(icon, turret, &image)) return std::nullopt;
  return image;
}

}  // namespace

// Tries the cases in order: classes without an icon, big icons, infantry figures, then hull and
// turret. A case that applies returns at once, so at most one kind of preview is filled.
IconPreview PreviewIcon(const std::string& iconText, const UnitTexts& e) {
  IconPreview p;
  // The limit is lower than the 65535 the field can store, so a larger number previews as icon
  // 8383.
  const std::optional<int32_t> icon = EditNumber(0, 8383, iconText);
  const std::optional<int32_t> c = EditNumber(0, 255, e[kUnitClass]);
  const std::optional<int32_t> crew = EditNumber(0, 255, e[kUnitCrew]);
  const std::optional<int32_t> nation = EditNumber(0, 99, e[kUnitNation]);
  // Leaves extrasEnabled unset, so half-typed fields do not switch the winter and desert edits.
  if (!icon || !c || !crew || !nation) return p;
  if (InClassSet(*c, kNoIconClasses)) {
    p.extrasEnabled = false;
    return p;
  }
  const uint16_t n = static_cast<uint16_t>(*icon);
  if (IsBigIconClass(*c)) {
    p.big = Shape(n, false);
    p.extrasEnabled = true;
    return p;
  }
  EightBitImage figure;
  // The figure comes from class, crew and nation, not from the icon number; when there is none,
  // the ordinary shapes are tried.
  if (LoadInfantryIcon(*c, *crew, *nation, &figure)) {
    p.hull = std::move(figure);
    p.extrasEnabled = false;
    return p;
  }
  p.turret = Shape(n, true);
  p.hull = Shape(n, false);
  p.extrasEnabled = true;
  return p;
}

std::string PicturePath(int n) {
  // Five digits are a minimum: 42 gives \Pm00042.lbm. The buffer holds the longest int as well.
  char name[24];
  std::snprintf(name, sizeof name, "\\Pm%.5d.lbm", n);
  return PicturesFolder + name;
}

std::optional<EightBitImage> LoadUnitPicture(int n) {
  if (n < 0 || PicturesFolder.empty()) return std::nullopt;
  const std::string path = PicturePath(n);
  std::vector<uint8_t> bytes;
  if (!GameFileExists(path) || !ReadPictureFile(path, &bytes)) return std::nullopt;
  EightBitImage image;
  std::string error;
  if (!ReadLbmPicture(bytes.data(), bytes.size(), &image, &error)) return std::nullopt;
  return image;
}

std::optional<std::optional<EightBitImage>> PreviewPicture(const std::string& pictureText) {
  // The picture field is 16 bits: the preview looks for the file a commit
  // would name.
  const std::optional<int32_t> n = EditNumber(0, 65535, pictureText);
  if (!n) return std::nullopt;
  return LoadUnitPicture(*n);
}

std::vector<uint8_t> ImageRgb(const EightBitImage& image) {
  std::vector<uint8_t> rgb(image.pixels.size() * 3);
  // Each pixel is an index to three palette bytes: pixel 5 takes its colour from palette[15] to
  // palette[17].
  for (size_t i = 0; i < image.pixels.size(); ++i)
    for (int k = 0; k < 3; ++k) rgb[i * 3 + k] = image.palette[image.pixels[i] * 3 + k];
  return rgb;
}

namespace {

// Low byte first, the order bitmap headers use; Put32 builds on it by writing the low half first.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, static_cast<uint16_t>(v));
  Put16(b, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::vector<uint8_t> IconBitmapBytes(const EightBitImage& image) {
  const int w = image.width, h = image.height;
  std::vector<uint8_t> rgb = ImageRgb(image);
  // An empty image has no bottom row to take the key colour from.
  if (w > 0 && h > 0) {
    const size_t key = static_cast<size_t>(h - 1) * static_cast<size_t>(w) * 3;
    // Copied before the loop, because the key pixel itself gets recoloured and could not be
    // compared with afterwards.
    const uint8_t kr = rgb[key], kg = rgb[key + 1], kb = rgb[key + 2];
    for (size_t i = 0; i < rgb.size(); i += 3)
      if (rgb[i] == kr && rgb[i + 1] == kg && rgb[i + 2] == kb) {
        rgb[i] = 255;
        rgb[i + 1] = 225;
        rgb[i + 2] = 225;
      }
  }
  // Rows of a bitmap run bottom to top in blue, green, red order, each
  // padded to four bytes.
  const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  // The rounding above makes a row 5 pixels wide take 16 bytes instead of 15.
  const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(h);
  std::vector<uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header.
  Put32(b, 54 + dataBytes);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(w));
  // A positive height declares the rows as bottom to top, which the loop below must match.
  Put32(b, static_cast<uint32_t>(h));
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, dataBytes);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = h - 1; y >= 0; --y) {
    const size_t start = b.size();
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
      b.push_back(rgb[i + 2]);
      b.push_back(rgb[i + 1]);
      b.push_back(rgb[i]);
    }
    while (b.size() - start < rowBytes) b.push_back(0);
  }
  return b;
}

void DumpIconBitmaps(const EightBitImage* hull, const EightBitImage* turret, const EightBitImage* big,
                     std::vector<EditorMessage>* messages) {
  const std::pair<const EightBitImage*, const char*> dumps[] = {
      {hull, "hullimage.bmp"}, {turret, "TurretImage.bmp"}, {big, "BigImage.bmp"}};
  for (const auto& [image, name] : dumps) {
    if (!image) continue;
    const std::vector<uint8_t> bytes = IconBitmapBytes(*image);
    const std::string path = OobFolder + "/" + name;
    if (!ReplaceGameFile(path, bytes.data(), bytes.size())) {
      messages->push_back({MessageKind::Error, "Error", "Cannot create file \"" + path + "\""});
      // Files written before the failure stay in the folder.
      return;
    }
  }
}
