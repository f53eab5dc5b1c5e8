// What the unit page tells while the user types: colours and derived
// captions of single fields (advanced reactive armour, thermal imaging,
// anti-aircraft radar, active protection, laser range finders, values that
// do not fit the class), the icon and picture previews, and the icon
// bitmap dump. Nothing here writes the tables.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dataeditor/editor_messages.h"
#include "dataeditor/unit_page.h"
#include "oobfiles/picture_readers.h"

// The marks of the page's edits and captions, a function of its texts.
struct UnitIndicators {
  ColourRole nationEdit = ColourRole::WindowText, nationLabel = ColourRole::Navy;
  std::array<ColourRole, 7> eraEdits{};
  ColourRole visionEdit = ColourRole::WindowText, visionLabel = ColourRole::Navy;  // Label58
  std::string visionCaption = "Vision";
  ColourRole survivabilityEdit = ColourRole::WindowText;
  ColourRole fireControlEdit = ColourRole::WindowText, fireControlLabel = ColourRole::Navy;  // Label61
  std::string fireControlCaption = "Fire control";
  ColourRole ewEdit = ColourRole::WindowText, ewLabel = ColourRole::Navy;  // Label42
  bool ewNoteVisible = false;                                             // LabelEW
  ColourRole ewNoteColour = ColourRole::Blue;
  std::string ewNote;
  ColourRole smokeEdit = ColourRole::WindowText, smokeLabel = ColourRole::Navy;  // Label62
  ColourRole rateOfFireEdit = ColourRole::WindowText, rateOfFireLabel = ColourRole::Navy;  // Label63
  ColourRole rangeFinderEdit = ColourRole::WindowText, rangeFinderLabel = ColourRole::Navy;  // Label60
  std::string rangeFinderCaption = "Range Finder";
};
UnitIndicators UnitIndicatorsFor(const UnitTexts& edits);

// The icon previews of one icon number (the icon, winter or desert edit).
struct IconPreview {
  std::optional<EightBitImage> hull, turret, big;  // a missing one is hidden
  // Whether the winter and desert edits (and their up-downs) are enabled
  // after a preview of the main icon; nullopt leaves them as they are.
  std::optional<bool> extrasEnabled;
};
IconPreview PreviewIcon(const std::string& iconText, const UnitTexts& edits);

// UnitLBMEditChange: nullopt when the edit is no number (the preview keeps
// its state); else the picture, or an empty optional inside when there is
// no such file or it was refused (hidden).
std::optional<std::optional<EightBitImage>> PreviewPicture(const std::string& pictureText);
// "\Pm%.5d.lbm" in PicturesFolder.
std::string PicturePath(int n);
// The picture file n read, or nullopt when it is missing or refused.
std::optional<EightBitImage> LoadUnitPicture(int n);

// The colours of an 8-bit image as 24-bit red, green, blue rows.
std::vector<uint8_t> ImageRgb(const EightBitImage& image);
// DumpIconBitmaps: a 24-bit bitmap of the image whose pixels of the key
// colour (the left end of its bottom row) become red 255, green 225, blue
// 225.
std::vector<uint8_t> IconBitmapBytes(const EightBitImage& image);
// Writes "hullimage.bmp", "TurretImage.bmp" and "BigImage.bmp" into
// OobFolder for each preview that is shown, in that order, stopping at the
// first that cannot be written (its message added).
void DumpIconBitmaps(const EightBitImage* hull, const EightBitImage* turret, const EightBitImage* big,
                     std::vector<EditorMessage>* messages);
