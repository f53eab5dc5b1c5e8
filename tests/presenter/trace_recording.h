// A trace of what the screen side does, one line each through
// ScreenTraceHook, and its comparison with a recording in golden/.
// VARN_WRITE_GOLDEN=1 writes the recordings anew (look at the diff).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "shell/screen_trace.h"

namespace trace_recording {

inline std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

// One line each, a text's line breaks written as \\n.
inline void KeepLine(const char* line) {
  std::string kept;
  for (const char* c = line; *c; ++c) kept += *c == '\n' ? std::string("\\n") : std::string(1, *c);
  Lines().push_back(kept);
}

// A new trace from here on.
inline void Start() {
  Lines().clear();
  ScreenTraceHook = KeepLine;
}

// The trace so far, then the lines given and the random state, against the
// recording of that name.
inline void CompareWithGolden(const char* name, const std::vector<std::string>& closing = {}) {
  ScreenTraceHook = nullptr;
  for (const std::string& line : closing) Lines().push_back(line);
  char last[40];
  std::snprintf(last, sizeof last, "random %016llx", static_cast<unsigned long long>(RandomState.state));
  Lines().emplace_back(last);
  std::string got;
  for (const std::string& line : Lines()) got += line + "\n";
  const std::filesystem::path golden =
      std::filesystem::path(VARN_SOURCE_DIR) / "tests/presenter/golden" / (std::string(name) + ".trace");
  if (const char* w = std::getenv("VARN_WRITE_GOLDEN"); w && *w == '1') {
    std::ofstream(golden, std::ios::binary) << got;
    return;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got, want.str()) << name;
}

}  // namespace trace_recording
