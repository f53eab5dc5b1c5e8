#include "datakit/screen_art.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "datakit/button_art.h"
#include "datakit/canvas.h"
#include "datakit/flag_art.h"

namespace {

constexpr int kW = 640, kH = 480;

std::vector<ShapeFrame> Frames(int count) { return std::vector<ShapeFrame>(count, ShapeFrame{Canvas(1, 1), 0, 0}); }

void PutAll(std::vector<ShapeFrame>& f, int first, std::vector<ShapeFrame> fs) {
  for (size_t i = 0; i < fs.size(); ++i) f.at(first + i) = std::move(fs[i]);
}

// A panel texture: a base colour with a faint grid.
ShapeFrame Texture(int base, int line) {
  Canvas c(kW, kH, base);
  for (int x = 0; x < kW; x += 32) c.Line(x, 0, x, kH - 1, line);
  for (int y = 0; y < kH; y += 32) c.Line(0, y, kW - 1, y, line);
  return {std::move(c), 0, 0};
}

// An LCD backdrop: a slate frame around sunken black display windows.
ShapeFrame Lcd(std::initializer_list<std::array<int, 4>> windows) {
  Canvas c(kW, kH, 3);
  c.BevelRing(0, 0, kW, kH, 8, 1);
  c.BevelRing(1, 1, kW - 2, kH - 2, 6, 2);
  for (const auto& w : windows) {
    c.FillRect(w[0], w[1], w[2], w[3], 0);
    c.BevelRing(w[0] - 1, w[1] - 1, w[2] + 2, w[3] + 2, 1, 8);
    c.BevelRing(w[0] - 2, w[1] - 2, w[2] + 4, w[3] + 4, 2, 6);
  }
  return {std::move(c), 0, 0};
}

// The flag of the nation whose button starts at frame `first`; an inert
// button shows it greyed.
void PaintFlag(Canvas& c, const FaceArea& a, const IconInk& ink, int first) {
  PaintNationFlag(c, a.x, a.y, a.w, a.h, FlagOfButton(first));
  if (ink.dark == 4) GreyOut(c, a.x, a.y, a.w, a.h);
}

// The campaign battle text screen: a slate backdrop whose black column on the
// right (480..600 by 40..450) holds the text, and a panel drawn at 50, 30 to
// its left, a map table with a grid and a few marks of the battle.
ShapeFrame CampaignTextBackdrop() {
  Canvas c(kW, kH, 3);
  c.BevelRing(0, 0, kW, kH, 8, 1);
  c.BevelRing(1, 1, kW - 2, kH - 2, 6, 2);
  c.FillRect(476, 36, 128, 418, 0);
  c.BevelRing(475, 35, 130, 420, 1, 8);
  c.BevelRing(474, 34, 132, 422, 2, 6);
  return {std::move(c), 0, 0};
}

ShapeFrame CampaignTextPanel() {
  constexpr int w = 410, h = 380;
  Canvas c(w, h, 2);
  c.BevelRing(0, 0, w, h, 8, 1);
  c.FillRect(6, 6, w - 12, h - 12, 4);
  for (int x = 6; x < w - 6; x += 40) c.Line(x, 6, x, h - 7, 3);
  for (int y = 6; y < h - 6; y += 40) c.Line(6, y, w - 7, y, 3);
  c.ThickLine(60, 300, 200, 180, 12);
  c.ThickLine(200, 180, 330, 120, 12);
  c.Arrow(330, 120, 24, 1, -1, 12);
  c.FillDisc(140, 110, 9, 14);
  c.FillDisc(280, 260, 9, 14);
  return {std::move(c), 0, 0};
}

// The battle-type strip of the set-up screen: five cells, one per battle
// type, under the five click areas; the picture of type t lights cell t.
// Player 1's arrows are blue and point right, player 2's red and point left.
ShapeFrame BattleTypePicture(int lit) {
  constexpr int kCells[6] = {0, 35, 69, 103, 139, 171};
  constexpr int kH = 31;
  constexpr int kBlue = 106, kRed = 15;
  Canvas c(kCells[5], kH, 0);
  for (int t = 0; t < 5; ++t) {
    const int x = kCells[t], w = kCells[t + 1] - kCells[t];
    c.FillRect(x, 0, w, kH, t == lit ? 5 : 2);
    c.BevelRing(x, 0, w, kH, t == lit ? 14 : 4, t == lit ? 14 : 1);
    const int cx = x + w / 2, cy = kH / 2;
    switch (t) {
      case 0:  // player 2 assaults: two heads
        c.Arrow(cx - 5, cy, 12, -1, 0, kRed);
        c.Arrow(cx + 5, cy, 12, -1, 0, kRed);
        break;
      case 1:
        c.Arrow(cx, cy, 16, -1, 0, kRed);
        break;
      case 2:  // meeting engagement
        c.Arrow(cx - 7, cy, 12, 1, 0, kBlue);
        c.Arrow(cx + 7, cy, 12, -1, 0, kRed);
        break;
      case 3:
        c.Arrow(cx, cy, 16, 1, 0, kBlue);
        break;
      default:  // player 1 assaults
        c.Arrow(cx - 5, cy, 12, 1, 0, kBlue);
        c.Arrow(cx + 5, cy, 12, 1, 0, kBlue);
        break;
    }
  }
  return {std::move(c), 0, 0};
}

// The human (a figure, green) and computer (a screen, red) toggles of the
// set-up and player-control screens.
ShapeFrame ControlToggle(bool computer) {
  Canvas c = ButtonFace(70, 28, kButtonNormal);
  if (computer) {
    c.FillRect(24, 5, 22, 14, 1);
    c.FillRect(26, 7, 18, 10, 15);
    c.FillRect(32, 19, 6, 2, 1);
    c.FillRect(27, 21, 16, 2, 1);
  } else {
    c.FillDisc(35, 8, 4, 13);
    c.FillRect(30, 13, 11, 8, 13);
    c.FillRect(31, 21, 3, 4, 13);
    c.FillRect(37, 21, 3, 4, 13);
  }
  return {std::move(c), 0, 0};
}

// The mark above the selected player's flag (289) and above the other's
// (290).
ShapeFrame PlayerMark(bool selected) {
  Canvas c(40, 8, selected ? 14 : 4);
  c.FrameRect(0, 0, 40, 8, selected ? 1 : 3);
  return {std::move(c), 0, 0};
}

// The flight-level panel of the unit information screen: a sunken black
// window that the level text is centred in, with the climb and descend
// arrows beside it.
ShapeFrame FlightLevelPanel() {
  Canvas c(149, 27, 0);
  c.BevelRing(0, 0, 149, 27, 1, 8);
  c.BevelRing(1, 1, 147, 25, 6, 2);
  return {std::move(c), 0, 0};
}

// A sunken window for values printed on a screen: the campaign set-up's
// date boxes (also behind its difficulty text) and its box of the number of
// battles.
ShapeFrame ValuePanel(int width, int height) {
  Canvas c(width, height, 0);
  c.BevelRing(0, 0, width, height, 1, 8);
  c.BevelRing(1, 1, width - 2, height - 2, 6, 2);
  return {std::move(c), 0, 0};
}

}  // namespace

std::vector<int> NationFlagFirstFrames() {
  std::vector<int> first = {13, 228};
  for (int n = 1; n <= 42; ++n) first.push_back(13 + 5 * n);
  const int more[] = {295, 300, 310, 315, 320, 325, 330, 335, 340, 345, 350, 355, 360, 365, 370, 375, 380, 390, 395,
                      400, 405, 415, 420, 435, 440, 445, 455, 460, 465, 470, 476, 481, 486, 491, 496, 501, 506, 516,
                      521, 527, 532, 537, 542, 547, 552, 557, 562, 567, 572, 577, 582, 587, 592, 597, 602, 607, 617,
                      622, 627, 632, 637, 642, 647, 652, 657, 662, 667, 672, 677, 682, 687, 692, 697};
  first.insert(first.end(), std::begin(more), std::end(more));
  return first;
}

std::vector<DataFile> ScreenArtFiles() {
  std::vector<DataFile> files;
  {
    std::vector<ShapeFrame> f = Frames(35);
    f[1] = Texture(2, 3);
    f[3] = Texture(0, 2);
    f[5] = Texture(3, 2);
    f[12] = Texture(2, 4);
    // The captioned buttons of the purchase screens (screens/purchase_screens.h
    // names them): 20 the command button, 94 wide so that buttons placed 97
    // apart do not touch; 25 the wide one of the side commands, whose longest
    // caption is "Mines/DT/Trenches/BW x5", 14 high so that the formation
    // page buttons placed 14 apart do not overlap; 30 the narrow one of the
    // unit list's paging, which sits on the list at x 460 and 550.
    PutAll(f, 20, ButtonFrames(94, 16));
    PutAll(f, 25, ButtonFrames(110, 14));
    PutAll(f, 30, ButtonFrames(80, 16));
    files.push_back({"game data/graphics/batbut.shp", EncodeShapeTable(f)});
  }
  // The formation unit list, the unit data sheet, the save and load lists,
  // the outcome and campaign texts and the encyclopaedia's sort screen: one
  // window across the page, since their columns and text boxes fall in
  // different places.
  files.push_back({"game data/graphics/BIGLCD.SHP", EncodeShapeTable({Lcd({{{24, 30, 606, 428}}})})});
  // Most screens, the purchase page and the allied screen's flag grid among
  // them: one window across the page.
  files.push_back({"game data/graphics/BIGLCD2.SHP", EncodeShapeTable({Lcd({{{24, 30, 606, 428}}})})});
  // The encyclopaedia: the title, the sheet, the nation, its flag, the photo
  // and the buttons at 407 in one window on the left; the list of names from
  // x 444, 30 rows 14 apart from y 40, on the right; the file's comment in a
  // strip below.
  files.push_back({"game data/graphics/BIGLCD3.shp",
                   EncodeShapeTable({Lcd({{{36, 32, 400, 402}}, {{444, 34, 188, 430}}, {{38, 440, 396, 16}}})})});
  // The change-unit screen: the type list, the photo, the sheet and the
  // buttons at 400 on the left; the side's units from x 460 (their paging
  // buttons' place) on the right.
  files.push_back({"game data/graphics/BIGLCD4.SHP",
                   EncodeShapeTable({Lcd({{{24, 30, 432, 428}}, {{460, 30, 170, 428}}})})});
  {
    std::vector<ShapeFrame> f = Frames(702);
    f[0] = Texture(3, 4);
    for (int t = 0; t < 5; ++t) f[1 + t] = BattleTypePicture(t);
    f[6] = ControlToggle(false);
    f[7] = ControlToggle(true);
    // The captioned button, wide enough for the longest caption in the large
    // font ("ENCYCLOPAEDIA") and narrow enough for the start menu's
    // buttons placed 132 apart.
    PutAll(f, 8, ButtonFrames(130, 22));
    // The small text buttons (map type, map size, the deployment menu's
    // Mission) and the up and down arrows of the date and value steps.
    // BEGINNING, PREVIOUS and MORE of the text screens, placed 130 apart.
    PutAll(f, 253, ButtonFrames(120, 22));
    PutAll(f, 258, ButtonFrames(76, 16));
    // The arrows stand side by side 12 apart and one over the other 11 apart
    // (the campaign set-up's steps).
    PutAll(f, 275, ButtonFrames(12, 11, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, -1);
           }));
    PutAll(f, 280, ButtonFrames(12, 11, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, 1);
           }));
    f[289] = PlayerMark(true);
    f[290] = PlayerMark(false);
    f[291] = FlightLevelPanel();
    f[285] = ValuePanel(46, 24);
    f[292] = ValuePanel(105, 24);
    for (int first : NationFlagFirstFrames())
      PutAll(f, first, ButtonFrames(40, 26, [first](Canvas& c, const FaceArea& a, const IconInk& ink) {
               PaintFlag(c, a, ink, first);
             }));
    f[286] = CampaignTextPanel();
    f[287] = CampaignTextBackdrop();
    files.push_back({"game data/graphics/battle.shp", EncodeShapeTable(f)});
  }
  return files;
}

namespace {
struct NoteText {
  int nation, slot;
  const char* text;
};
template <size_t N>
void AddNoteFiles(std::vector<DataFile>* files, const char* format, const NoteText (&notes)[N]) {
  for (const NoteText& n : notes) {
    char path[64];
    std::snprintf(path, sizeof path, format, n.nation, n.slot);
    const std::string text(n.text);
    files->push_back({path, std::vector<uint8_t>(text.begin(), text.end())});
  }
}
}  // namespace

// Formation notes (ft) and unit type notes (et) of the starter nations.
std::vector<DataFile> UnitNoteFiles() {
  static const NoteText formationNotes[] = {
      {12, 2, "RIFLE PLATOON* *Three rifle squads, a machine-gun team and a light mortar: the platoon holds ground "
              "and clears villages and woods. Mount it in carriers before a long advance.*"},
      {12, 4, "TANK PLATOON* *Three main battle tanks. Keep them hull down on a ridge line when defending, and move "
              "them with infantry close by in towns and woods.*"},
      {12, 6, "RIFLE COMPANY* *A headquarters and three rifle platoons with a support section. The company is the "
              "usual building block of an attack or a defence line.*"},
      {11, 2, "RIFLE PLATOON* *Three rifle squads with a machine gun and a mortar team. Cheap and steady; use "
              "numbers and cover to make up for lighter weapons.*"},
      {11, 4, "TANK PLATOON* *Three medium tanks. Fire from the halt at long range, and do not let them stand alone "
              "against anti-tank teams in close country.*"},
      {7, 2, "RIFLE PLATOON* *Three rifle squads, a machine gun and a light mortar team.*"},
  };
  static const NoteText typeNotes[] = {
      {12, 4, "RIFLE SQUAD* *Nine riflemen with a squad automatic weapon. Slow in the open but hard to dig out of "
              "woods and buildings.*"},
      {12, 37, "M60A1 PATTON* *A tall, well armed tank with a 105 mm gun. Its height makes it easy to spot: fire "
               "from hull-down places.*"},
      {12, 44, "M113 APC* *A light tracked carrier for a rifle squad. It swims across calm rivers; its thin "
               "aluminium hull stops rifle fire and little more.*"},
      {12, 100, "M1 ABRAMS* *A fast tank with thick composite armour on the front and a thermal sight that sees "
                "through smoke and darkness.*"},
      {11, 38, "T-72* *A low tank with an automatic loader and a 125 mm gun. Strong from the front, weak at the "
               "sides and rear.*"},
      {11, 46, "BMP-1* *An amphibious fighting vehicle with a low-pressure gun and an anti-tank missile rail. It "
               "carries eight men in cramped seats.*"},
  };
  std::vector<DataFile> files;
  AddNoteFiles(&files, "game data/text/ft%-.3d%-.3d.txt", formationNotes);
  AddNoteFiles(&files, "game data/text/et%-.3d%-.3d.txt", typeNotes);
  return files;
}
