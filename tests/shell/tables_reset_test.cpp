// ResetGameTables against a process that never touched its tables: before any
// test runs, the bytes of every table that a folder's tables.h declares are
// copied aside; the check then dirties every one of them, resets, and compares.
// Tables are found by their names in the headers and looked up in the program
// (test programs export their symbols), so a table added to a tables.h is
// checked without being listed here.
#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "game/game_tables.h"
#include "shell/tables.h"

namespace {

struct TableCopy {
  std::string header;  // "forces/tables.h"
  std::string name;
  uint8_t* bytes = nullptr;
  size_t size = 0;
  std::vector<uint8_t> atStart;
};

// The tables a header declares: every `extern` variable that is not const,
// one a declaration.
std::vector<std::string> DeclaredTables(const std::filesystem::path& header) {
  std::ifstream in(header);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  text = std::regex_replace(text, std::regex("//[^\n]*"), "");
  std::vector<std::string> names;
  const std::regex declaration(R"(\bextern\s+([^;()]*?)\b([A-Za-z_]\w*)\s*((\[[^\];]*\]\s*)*);)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration); it != std::sregex_iterator(); ++it) {
    const std::string type = (*it)[1];
    if (std::regex_search(type, std::regex(R"(\bconst\b)"))) continue;
    names.push_back((*it)[2]);
  }
  return names;
}

// Every game folder's tables.h, in the order of the folders' names. The map
// editor's tables live only in its own program (tests/mapeditor checks its
// reset).
std::vector<std::string> TableHeaders() {
  std::vector<std::string> headers;
  for (const auto& dir : std::filesystem::directory_iterator(VARN_SOURCE_DIR)) {
    const std::filesystem::path h = dir.path() / "tables.h";
    if (dir.path().filename() == "mapeditor") continue;
    if (dir.is_directory() && std::filesystem::exists(h))
      headers.push_back(dir.path().filename().string() + "/tables.h");
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

std::vector<TableCopy>& Tables() {
  static std::vector<TableCopy> tables;
  return tables;
}
std::string& LookupErrors() {
  static std::string errors;
  return errors;
}

// Runs before the first test, while every table still holds what the
// program started with.
class UntouchedTables : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const std::string& header : TableHeaders()) {
      for (const std::string& name : DeclaredTables(std::filesystem::path(VARN_SOURCE_DIR) / header)) {
        TableCopy t;
        t.header = header;
        t.name = name;
        void* address = dlsym(RTLD_DEFAULT, name.c_str());
        Dl_info info{};
        void* entry = nullptr;
        if (address) dladdr1(address, &info, &entry, RTLD_DL_SYMENT);
        const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
        if (!symbol || symbol->st_size == 0) {
          LookupErrors() += header + ": " + name + " not found in the program\n";
          continue;
        }
        t.bytes = static_cast<uint8_t*>(address);
        t.size = symbol->st_size;
        t.atStart.assign(t.bytes, t.bytes + t.size);
        Tables().push_back(std::move(t));
      }
    }
  }
};
const auto* const kUntouched = ::testing::AddGlobalTestEnvironment(new UntouchedTables);

TEST(GameTables, ResetGivesEveryTableItsStartValue) {
  ASSERT_EQ(LookupErrors(), "");
  // Every folder of the game has its tables, and the big ones are found whole.
  for (const char* header : {"ai/tables.h", "combat/tables.h", "flow/tables.h", "forces/tables.h", "movement/tables.h",
                             "saves/tables.h", "screens/tables.h", "shell/tables.h", "terrain/tables.h",
                             "location/tables.h"}) {
    EXPECT_TRUE(std::any_of(Tables().begin(), Tables().end(), [&](const TableCopy& t) { return t.header == header; }))
        << header << " declares no table";
  }
  for (const TableCopy& t : Tables()) {
    if (t.name == "gUnit") {
      EXPECT_EQ(t.size, 261000u);
    } else if (t.name == "gLosList") {
      EXPECT_EQ(t.size, 1000000u);
    }
  }

  for (const TableCopy& t : Tables()) std::memset(t.bytes, 0x5A, t.size);
  ResetGameTables();
  for (const TableCopy& t : Tables()) {
    const auto diff = std::mismatch(t.atStart.begin(), t.atStart.end(), t.bytes);
    EXPECT_TRUE(diff.first == t.atStart.end())
        << t.header << ": " << t.name << " differs from its start value at byte " << (diff.first - t.atStart.begin())
        << " of " << t.size;
  }
}

}  // namespace
