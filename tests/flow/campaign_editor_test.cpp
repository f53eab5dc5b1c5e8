// The campaign editor: what typed values become, and the screen driven by
// clicks and keys over a copy of the starter folder: linking scenario slots
// to nodes, links by selection and by prompt, clearing a node, SAVE, and
// leaving without writing.
#include "flow/campaign_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/scenario_record.h"
#include "flow/tables.h"
#include "platform/window.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/user_campaign.h"
#include "screen_driver.h"
#include "terrain/tables.h"

namespace {

TEST(CampaignEditorValues, TypedValuesAreHeldToTheirFields) {
  struct Case {
    CampaignValueKind kind;
    int32_t typed, stored;
    const char* why;
  } cases[] = {
      {CampaignValueKind::VictoryLevel, 12000, 9000, "above the range"},
      {CampaignValueKind::VictoryLevel, -5, 9000, "an unsigned word: a negative entry is above the range"},
      {CampaignValueKind::VictoryLevel, 4500, 4500, "inside"},
      {CampaignValueKind::Divisor, 10000, 9999, "above the range"},
      {CampaignValueKind::Divisor, -1, 9999, "negative"},
      {CampaignValueKind::Points, 70000, 65000, "above the cap"},
      {CampaignValueKind::Points, -100, -100, "no floor: a negative value sets the points exactly"},
      {CampaignValueKind::AirStrikes, -7, -1, "below: the preference value"},
      {CampaignValueKind::AirStrikes, 99, 50, "above the most sorties"},
      {CampaignValueKind::AirStrikes, 0, 0, "none"},
      {CampaignValueKind::NodeLink, 999, 1000, "no node 999: the end the editor offers"},
      {CampaignValueKind::NodeLink, 998, 998, "the last node"},
      {CampaignValueKind::NodeLink, 40000, 1000, "above the range"},
      {CampaignValueKind::NodeLink, -3, 1000, "an unsigned word: a negative entry is above the range"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoundCampaignValue(c.kind, c.typed), c.stored) << c.typed << ": " << c.why;
}

struct CampaignEditorScreen : ScreenDriver {
  void SetUp() override {
    ScreenDriver::SetUp();
    seen.clear();
    WriteScenarioSlot(3, "River crossing at dawn, the first battle of the campaign", 11, 2);
    WriteScenarioSlot(4, "Hill 112", 14, 1);
  }
  // A scenario slot with its description, its opponent and a value in each
  // field a link copies into the node.
  static void WriteScenarioSlot(int slot, const char* description, int opponent, int wideRiver) {
    gScenario.Nation[1] = static_cast<uint8_t>(opponent);
    gScenario.TurnCount = static_cast<uint8_t>(10 + slot);
    gScenario.Mission[0] = 0;
    gScenario.Mission[1] = 3;
    gScenario.Month = 4;
    gScenario.Year = 85;
    gScenario.Visibility = 30;
    gScenario.UserCampaignSideValue[0] = 7;
    gScenario.UserCampaignSideValue[1] = 33;
    gWideRiver = static_cast<uint8_t>(wideRiver);
    ASSERT_TRUE(WriteSaveFile(kSaveKindScenario, slot, 0, nullptr));
    std::memset(ScenarioComment, 0, sizeof ScenarioComment);
    std::strcpy(ScenarioComment, description);
    WriteScenarioComment(slot);
    gWideRiver = 0;
  }
  // A text item of the editor at its top-left corner.
  static void ClickItem(int x, int y) { Click(x + 4, y + 4); }
  static void NodeName(int r) { ClickItem(80, 90 + 10 * r); }
  static void Link(int column, int r) {
    static const int kX[] = {315, 345, 375, 405, 435};
    ClickItem(kX[column], 90 + 10 * r);
  }
  static void ChooserRow(int r) { ClickItem(125, 66 + 10 * r); }
  static void Exit() { Key(kKeyEsc); }
  // The message box stays up for a second: the next input waits until the
  // node table is drawn again.
  static void AfterMessage(const char* redrawn = "Node                Scenario Name") {
    actions.push_back([] {
      seen.insert(seen.end(), drawn.begin(), drawn.end());
      drawn.clear();
      return true;
    });
    actions.push_back([redrawn] { return Drew(redrawn); });
  }
  static inline std::vector<std::string> seen;  // drawn before the last message
  static bool Saw(const std::string& text) {
    for (const std::string& s : seen)
      if (s.find(text) != std::string::npos) return true;
    return Drew(text);
  }
  std::filesystem::path File(const std::string& name) const { return game.folder() / "campaigns" / name; }
};

TEST_F(CampaignEditorScreen, LinksNodesAndSavesTheCampaign) {
  NodeName(0);
  ChooserRow(3);  // slot 3 onto node 0
  AfterMessage();
  NodeName(1);
  ChooserRow(4);
  AfterMessage();
  ClickItem(55, 90 + 10 * 1);  // select node 1
  Link(2, 0);                  // node 0's draw goes to node 1 without a prompt
  Link(3, 0);
  ClickItem(45, 370);          // clear the selection
  Link(4, 0);                  // now by prompt
  Type("999");
  Key(kKeyEnter);
  ClickItem(45, 360);          // "1000 -> End Campaign"
  Link(0, 1);
  ClickItem(475, 90 + 10 * 1);  // node 1's buy points
  Type("-800");
  Key(kKeyEnter);
  ClickItem(510, 380);  // SAVE
  AfterMessage();
  Exit();
  CampaignEditor(5);
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_TRUE(Saw("A Campaign With No Name"));
  EXPECT_TRUE(Saw("Scenario saved as : C005s000.dat"));
  EXPECT_TRUE(Saw("Campaign saved in slot 5"));

  ASSERT_EQ(std::filesystem::file_size(File("ucamp005.dat")), kUserCampaignSize);
  EXPECT_TRUE(std::filesystem::exists(File("C005s000.dat")));
  EXPECT_TRUE(std::filesystem::exists(File("C005s001.dat")));
  ASSERT_TRUE(ReadUserCampaign(5));
  const UserCampaignFileRec& c = UserCampaignRec;
  EXPECT_STREQ(c.CampaignName, "A Campaign With No Name");
  EXPECT_EQ(+c.LinkedNodeCount, 2);
  EXPECT_STREQ(c.NodeScenarioName[0], "River crossing at dawn, the fir") << "the first 31 characters";
  EXPECT_STREQ(c.NodeScenarioName[1], "Hill 112");
  EXPECT_EQ(+c.NodeEnemyNation[0], 11);
  EXPECT_EQ(+c.NodeEnemyNation[1], 14);
  EXPECT_EQ(+c.NodeTurnCount[1], 14);
  EXPECT_EQ(+c.NodeWideRiver[0], 2);
  EXPECT_EQ(+c.NodeMission[0][1], 3);
  EXPECT_EQ(+c.NodeYear[0], 85);
  EXPECT_EQ(+c.NodeMonth[0], 4);
  EXPECT_EQ(+c.NodeVisibility[0], 30);
  EXPECT_EQ(+c.NodeDeploymentLine[0][1], 33);
  EXPECT_EQ(+c.NodeNext[0][2], 1);
  EXPECT_EQ(+c.NodeNext[0][3], 1);
  EXPECT_EQ(+c.NodeNext[0][4], 1000) << "a typed 999 is the end of the campaign";
  EXPECT_EQ(+c.NodeNext[1][0], 1000);
  EXPECT_EQ(+c.NodeBuyPoints[0], 1000) << "a new campaign's starting purchase";
  EXPECT_EQ(+c.NodeSupportPoints[0], 100);
  EXPECT_EQ(+c.NodeBuyPoints[1], -800);
  EXPECT_EQ(+gCampNum, 3);
  EXPECT_EQ(gUsrCampNum, 5);

  // The campaign reopens as saved.
  const UserCampaignFileRec saved = UserCampaignRec;
  Exit();
  CampaignEditor(5);
  EXPECT_EQ(std::memcmp(&UserCampaignRec, &saved, kUserCampaignSize), 0);
}

// C clears the node's link and name only: its battle file and its points
// stay. Escape leaves without writing the campaign.
TEST_F(CampaignEditorScreen, ClearingANodeKeepsItsBattleAndEscapeWritesNothing) {
  NodeName(0);
  ChooserRow(3);
  AfterMessage();
  ClickItem(515, 90);  // node 0's support points
  Type("250");
  Key(kKeyEnter);
  Link(2, 0);
  Type("1");
  Key(kKeyEnter);
  NodeName(0);
  Key('C');
  Exit();
  CampaignEditor(6);
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_TRUE(Saw("Clear or Replace this scenario? (C/R) "));
  const UserCampaignFileRec& c = UserCampaignRec;
  EXPECT_EQ(+c.NodeUsed[0], 0);
  EXPECT_EQ(c.NodeScenarioName[0][0], 0);
  EXPECT_EQ(+c.NodeNext[0][2], 0);
  EXPECT_EQ(+c.NodeSupportPoints[0], 250);
  EXPECT_EQ(+c.NodeBuyPoints[0], 1000);
  EXPECT_TRUE(std::filesystem::exists(File("C006s000.dat")));
  EXPECT_FALSE(std::filesystem::exists(File("ucamp006.dat")));
}

// An empty scenario slot cannot be linked: the chooser stays open and the
// node stays empty; CANCEL ends the choice.
TEST_F(CampaignEditorScreen, AnEmptySlotLeavesTheChooserOpen) {
  NodeName(2);
  ChooserRow(9);
  AfterMessage("SCENARIO LIST");
  ClickItem(50, 400);  // CANCEL scenario selection
  Exit();
  CampaignEditor(7);
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_TRUE(Saw("Error: Unable to load this scenario file"));
  EXPECT_TRUE(Saw("SCENARIO LIST"));
  EXPECT_EQ(+UserCampaignRec.NodeUsed[2], 0);
  EXPECT_FALSE(std::filesystem::exists(File("C007s002.dat")));
}

}  // namespace
