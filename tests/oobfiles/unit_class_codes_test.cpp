// The class code names follow the class name table: every code 0..255 is
// named once, in order, after its table name (a name the table repeats
// carries the code), so a name in the rules always means the class it says.
#include "oobfiles/unit_class_codes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "oobfiles/unit_names.h"

namespace {

// "Inf-AT" -> "kClassInfAt", "LCS (Rocket)" -> "kClassLcsRocket".
std::string IdentifierOf(const std::string& name) {
  std::string id = "kClass";
  bool wordStart = true;
  for (char ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) {
      wordStart = true;
      continue;
    }
    id += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))
                    : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    wordStart = false;
  }
  return id;
}

TEST(UnitClassCodes, NamesFollowTheClassNameTable) {
  std::ifstream in(std::string(VARN_SOURCE_DIR) + "/oobfiles/unit_class_codes.h");
  ASSERT_TRUE(in) << "the class code header is readable";
  std::stringstream text;
  text << in.rdbuf();
  const std::string header = text.str();
  const std::regex entry(R"((kClass\w+) = (\d+),)");
  std::set<std::string> taken;
  int expected = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), entry); it != std::sregex_iterator(); ++it) {
    const int code = std::stoi((*it)[2]);
    ASSERT_EQ(code, expected) << (*it)[1] << ": codes run 0..255 in order";
    std::string want = IdentifierOf(UnitClassNameTable[code]);
    if (taken.count(want)) want += std::to_string(code);
    taken.insert(want);
    EXPECT_EQ((*it)[1], want) << "class " << code << " \"" << UnitClassNameTable[code] << "\"";
    ++expected;
  }
  EXPECT_EQ(expected, 256) << "every class has a name";
}

TEST(UnitClassCodes, SampleCodesAreTheClassesTheirNamesSay) {
  struct Case {
    UnitClassCode code;
    const char* tableName;
  };
  const Case cases[] = {{kClassInfAt, "Inf-AT"},
                        {kClassLandingBarge, "Landing Barge"},
                        {kClassHq, "HQ"},
                        {kClassDemolition, "Demolition"},
                        {kClassMortar200, "Mortar"},
                        {kClassMainBattleTank135, "Main Battle Tank"},
                        {kClassNoUnitError, "No Unit - ERROR!"},
                        {kClassHovercraft, "Hovercraft"}};
  for (const Case& c : cases) EXPECT_STREQ(UnitClassNameTable[c.code], c.tableName) << int(c.code);
}

}  // namespace
