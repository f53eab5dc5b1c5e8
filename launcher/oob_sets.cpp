/*
 * Lists the files of a set and copies them one by one into the folder the game reads. ListOobSet
 * picks and sorts names from a real folder path. CopyOobSet joins each name to the source folder
 * and to the game path, and CopyOobFile passes the bytes through a GameFileWriter. A file that
 * fails adds a message and does not stop the rest.
 */
#include "launcher/oob_sets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/gamepath.h"
#include "platform/names.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOobFolder = "game data/oobs";

std::string RealGamePath(const std::string& gamePath) {
  return ResolveGamePath(gamePath).value_or(GameFolderRoot() + "/" + gamePath);
}

std::string Lower(std::string s) {
  for (char& c : s) c = LowerAscii(c);
  return s;
}

bool IsSetFileName(const std::string& name) {
  const std::string lower = Lower(name);
  // The length test keeps prefix and suffix from overlapping: "obat.obf", at 8 characters, is the
  // shortest match.
  return lower.size() >= 8 && lower.compare(0, 4, "obat") == 0 && lower.compare(lower.size() - 4, 4, ".obf") == 0 &&
         name.find('\\') == std::string::npos;
}

}  // namespace

std::string OobDestinationFolder() { return RealGamePath(kOobFolder); }
std::string DefaultOobFolder() { return RealGamePath(std::string(kOobFolder) + "/default oobs"); }
std::string CustomOobFolder() { return RealGamePath(std::string(kOobFolder) + "/custom oobs"); }

std::vector<std::string> ListOobSet(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened, or an error while stepping, ends the loop; names found so far
  // are kept.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (IsSetFileName(name) && it->is_regular_file(typeError)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Names equal but for case are ordered by their bytes, so the result does not depend on the
    // directory's order.
    return la != lb ? la < lb : a < b;
  });
  return names;
}

bool CopyOobFile(const std::string& sourcePath, const std::string& destGamePath) {
  FILE* in = std::fopen(sourcePath.c_str(), "rb");
  if (!in) return false;
  GameFileWriter out;
  bool ok = out.Open(destGamePath);
  char chunk[65536];
  while (ok) {
    const size_t n = std::fread(chunk, 1, sizeof chunk, in);
    if (n > 0) ok = out.Write(chunk, n);
    // A short read means end of file or an error, which ferror below tells apart. A file of
    // exactly 65536 bytes takes a second read that returns 0.
    if (n < sizeof chunk) break;
  }
  ok = ok && !std::ferror(in);
  std::fclose(in);
  // Commit is reached only when all reads and writes succeeded.
  return ok && out.Commit();
}

OobCopyReport CopyOobSet(const std::string& sourceFolder, const std::vector<std::string>& names,
                         const std::function<void(const std::string&)>& beforeEach) {
  OobCopyReport report;
  for (const std::string& name : names) {
    const std::string source = sourceFolder + "/" + name;
    if (beforeEach) beforeEach(name);
    if (CopyOobFile(source, std::string(kOobFolder) + "/" + name))
      ++report.copied;
    else
      report.messages.push_back({MessageKind::Error, "ERROR!", "Error copying " + source});
  }
  report.messages.push_back({MessageKind::Information, "Files Copied",
                             std::to_string(report.copied) + " Files copied to " + OobDestinationFolder()});
  return report;
}
