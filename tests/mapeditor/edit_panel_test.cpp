// The edit screen's right panel and the id each pass acts on.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "editor_fixture.h"
#include "mapeditor/edit_loop.h"
#include "mapeditor/quick_save.h"
#include "platform/gfx.h"
#include "shell/input_state.h"

namespace {

class EditPanelTest : public EditorFixture {
 protected:
  // Only the page is set in the state. Snapshot, paste and selection come from globals, so a test
  // must set those before it builds the panel. Each call returns a separate record, and earlier
  // panels keep their buttons.
  static MapEditPanelRec Panel(int16_t page) {
    MapEditState s;
    s.page = page;
    MapEditPanelRec p;
    EditorMapEditPanel(s, &p);
    return p;
  }
  // Buttons can share a key, and the one added first wins. The pointer leads into the panel passed
  // in, so that panel must be a named object that outlives it.
  static const MapEditButtonRec* FirstWithKey(const MapEditPanelRec& p, uint16_t key) {
    for (int i = 0; i < p.count; ++i)
      if (p.buttons[i].key == key) return &p.buttons[i];
    return nullptr;
  }
  static const MapEditButtonRec* WithId(const MapEditPanelRec& p, int id) {
    for (int i = 0; i < p.count; ++i)
      if (p.buttons[i].id == id) return &p.buttons[i];
    return nullptr;
  }
};

TEST_F(EditPanelTest, KeysGoToTheFirstButtonAddedAndPageOneFillsInsteadOfTheGenerator) {
  const MapEditPanelRec page1 = Panel(1);
  ASSERT_NE(FirstWithKey(page1, 'l'), nullptr);
  EXPECT_EQ(FirstWithKey(page1, 'l')->id, kEditShortGrassB) << "short grass before Load Map";
  ASSERT_NE(WithId(page1, kEditFill), nullptr);
  EXPECT_EQ(WithId(page1, kEditFill)->key, '7');
  EXPECT_EQ(WithId(page1, kEditFillRange)->key, '6');
  EXPECT_EQ(WithId(page1, kEditGenerator), nullptr);
  EXPECT_EQ(WithId(page1, kEditRegionCode), nullptr);
  EXPECT_EQ(FirstWithKey(page1, ' ')->id, kEditorClearCursor);

  const MapEditPanelRec page0 = Panel(0);
  EXPECT_EQ(FirstWithKey(page0, 'l')->id, kEditorLoadMap);
  EXPECT_EQ(WithId(page0, kEditorRestore), nullptr) << "no Restore before a snapshot";
  EXPECT_EQ(WithId(page0, kEditorPaste), nullptr) << "no Paste before a copy";
  SnapshotTaken = 1;
  PasteAvailable = 1;
  const MapEditPanelRec later = Panel(0);
  EXPECT_NE(WithId(later, kEditorRestore), nullptr);
  EXPECT_NE(WithId(later, kEditorPaste), nullptr);

  SelectionZone.selecting = 1;
  const MapEditPanelRec selecting = Panel(0);
  EXPECT_EQ(FirstWithKey(selecting, 'q')->id, kEditorStop) << "q stops; ALL is reached by mouse";
  EXPECT_NE(WithId(selecting, kEditZoomIn), nullptr);
  EXPECT_EQ(WithId(selecting, kEditorCopy), nullptr) << "COPY only once the zone is complete";
  EXPECT_EQ(WithId(selecting, kEditClear), nullptr);
  // The selecting flag stays set; completing the zone is the only change between the two panels,
  // so it alone brings in the four zone commands.
  SelectionZone.complete = 1;
  const MapEditPanelRec zone = Panel(0);
  for (int id : {kEditorCopy, kEditorCut, kEditorZap, kEditorSelectionDamage}) EXPECT_NE(WithId(zone, id), nullptr) << id;
}

// At 800 x 600 the minimap takes the panel from y 519 down: every button of
// the editor's block must lie above it, inside the 106 pixels of the
// panel, and clear of the others.
TEST_F(EditPanelTest, TheBlockLiesClearOfTheMinimapAt800By600) {
  std::ifstream in(std::string(VARN_STARTER_TEMPLATE) + "/game data/graphics/newbut.shp", std::ios::binary);
  const std::vector<uint8_t> shapes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(shapes.empty());
  // Restore and Paste are missing without these flags, and the block would then be checked, and
  // counted, without its full set of buttons.
  SnapshotTaken = 1;
  PasteAvailable = 1;
  const MapEditPanelRec p = Panel(0);
  struct Box {
    int x0, y0, x1, y1;
  };
  std::vector<Box> block;
  for (int i = 0; i < p.count; ++i) {
    const MapEditButtonRec& b = p.buttons[i];
    if (b.id != kEditHelp && (b.id < kEditorSnapshot || b.id > kEditorMapGen)) continue;
    const uint32_t size = ShapeFrameSize(shapes.data(), b.picture);
    // The frame size packs the width in the upper 16 bits and the height in the lower 16, so
    // 0x00320014 would be 50 by 20. The right and bottom values lie one past the picture, which is
    // why 106 and 519 themselves are allowed and touching boxes do not overlap.
    const Box box{b.x, b.y, b.x + static_cast<int>(size >> 16), b.y + static_cast<int>(size & 0xFFFF)};
    EXPECT_GT(box.x1, box.x0) << b.id << ": the picture exists";
    EXPECT_LE(box.x1, 106) << b.id;
    EXPECT_LE(box.y1, 519) << b.id;
    EXPECT_GE(box.y0, 379) << b.id << ": below the tool buttons";
    // Each box is compared only with those already stored, which covers every pair once.
    for (const Box& o : block) EXPECT_TRUE(box.x1 <= o.x0 || o.x1 <= box.x0 || box.y1 <= o.y0 || o.y1 <= box.y0) << b.id;
    block.push_back(box);
  }
  // The count keeps the loop honest: if the id range matched too few buttons, the checks above
  // would pass without testing them.
  EXPECT_EQ(block.size(), 14u);
}

TEST(EditorPass, TheAutoSaveComesInAPassWithoutAButtonAndArrowsHoldCommandsBack) {
  // The arrow state is global and this test has no fixture to reset it, so it is cleared both
  // before and after.
  InputState = InputStateRec{};
  uint32_t clock = 1000;
  EXPECT_EQ(EditorPassId(-1, 1000 + kAutoSavePeriodMs - 1, &clock), -1);
  // The save is due here, but the button wins and the clock stays at 1000. The save therefore
  // remains due and comes in the next pass without a button, which alone moves the clock on.
  EXPECT_EQ(EditorPassId(7, 1000 + kAutoSavePeriodMs, &clock), 7) << "a chosen button comes first";
  EXPECT_EQ(clock, 1000u);
  EXPECT_EQ(EditorPassId(-1, 1000 + kAutoSavePeriodMs, &clock), kEditorQuickSave);
  EXPECT_EQ(clock, 1000 + kAutoSavePeriodMs);
  EXPECT_EQ(EditorPassId(-1, 1000 + kAutoSavePeriodMs + 5, &clock), -1) << "the next one is five minutes later";
  InputState.rightArrows = 1;
  // Only 10 ms have passed since the last save, so no save is due and the -1 comes from the arrow
  // alone. Escape still gets through.
  EXPECT_EQ(EditorPassId(7, clock + 10, &clock), -1) << "an arrow key waits to scroll";
  EXPECT_EQ(EditorPassId(kEscapeId, clock + 10, &clock), kEscapeId);
  InputState = InputStateRec{};
}

}  // namespace
