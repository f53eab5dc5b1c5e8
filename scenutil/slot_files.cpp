/*
 * Treats a scenario slot as a set of up to three files and deletes, moves or copies that set. The
 * container's name is the base from which the two companion names are derived. A move or copy
 * first checks the pair of slots, then reads the files of both into memory, and only then changes
 * the disk; those memory copies are what a failed transfer is undone from. Titles are read through
 * the shared ScenarioComment buffer, so asking for one overwrites what the buffer held.
 */
#include "scenutil/slot_files.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/tables.h"

namespace {

// Swaps the last four characters, so the container name must end in a three-letter extension with
// its dot: "qxscn007.dat" with ".cmt" gives "qxscn007.cmt".
std::string Companion(int slot, const char* extension) {
  std::string name = ScenarioDataName(slot);
  return name.replace(name.size() - 4, 4, extension);
}

// A slot's three file names, container first.
std::vector<std::string> SlotFileNames(int slot) {
  // The order is relied on: a transfer pairs source and target files by their index in this list.
  return {ScenarioDataName(slot), ScenarioCommentName(slot), ScenarioBriefingName(slot)};
}

// One file of a slot as it was before an operation, to put it back.
struct KeptFile {
  std::string name;
  bool existed = false;
  std::vector<uint8_t> bytes;
};

// Nothing is returned when an existing file can't be read, since an operation that can't be undone
// must not start. A missing file is no error; it is kept as existed = false.
std::optional<std::vector<KeptFile>> KeepSlotFiles(int slot) {
  std::vector<KeptFile> kept;
  for (const std::string& name : SlotFileNames(slot)) {
    KeptFile file{name, GameFileExists(name), {}};
    if (file.existed && !ReadGameFileBytes(name, &file.bytes)) return std::nullopt;
    kept.push_back(std::move(file));
  }
  return kept;
}

bool RemoveGameFile(const std::string& name) {
  std::optional<std::string> path = ResolveGamePath(name);
  return path && std::remove(path->c_str()) == 0;
}

// Files that existed are rewritten from memory, and those that did not are removed if the
// operation made them.
void PutBack(const std::vector<KeptFile>& kept) {
  for (const KeptFile& file : kept) {
    if (file.existed)
      ReplaceGameFile(file.name, file.bytes.data(), file.bytes.size());
    else if (GameFileExists(file.name))
      RemoveGameFile(file.name);
  }
}

SlotFileResult CheckPair(int source, int target) {
  // Tested before the range, so two equal slot numbers give SameSlot even when they are outside
  // 0..999.
  if (source == target) return SlotFileResult::SameSlot;
  if (source < 0 || source >= kScenarioSlots || target < 0 || target >= kScenarioSlots) return SlotFileResult::Failed;
  if (!GameFileExists(ScenarioDataName(source))) return SlotFileResult::NoSource;
  if (!GameFileExists(ScenarioCommentName(source))) return SlotFileResult::NoTitleFile;
  return SlotFileResult::Done;
}

bool RenameGameFile(const std::string& from, const std::string& to) {
  std::optional<std::string> fromPath = ResolveGamePath(from);
  std::optional<std::string> toPath = ResolveGamePath(to);
  return fromPath && toPath && std::rename(fromPath->c_str(), toPath->c_str()) == 0;
}

// Makes the target's files the source's, the source kept (copy) or not
// (move); false on the first step that fails. Each file goes over the
// target's in one step, so a failed step leaves that target file whole; a
// briefing the source lacks is removed from the target last.
bool TransferSlotFiles(const std::vector<KeptFile>& source, const std::vector<KeptFile>& target, bool move) {
  for (size_t i = 0; i < source.size(); ++i) {
    // After CheckPair has passed, the briefing is the one file a source may lack.
    if (!source[i].existed) continue;
    const bool ok = move ? RenameGameFile(source[i].name, target[i].name)
                         : ReplaceGameFile(target[i].name, source[i].bytes.data(), source[i].bytes.size());
    if (!ok) return false;
  }
  for (size_t i = 0; i < source.size(); ++i)
    if (!source[i].existed && target[i].existed && !RemoveGameFile(target[i].name)) return false;
  return true;
}

SlotFileResult TransferSlot(int source, int target, bool move) {
  const SlotFileResult check = CheckPair(source, target);
  if (check != SlotFileResult::Done) return check;
  std::optional<std::vector<KeptFile>> sourceFiles = KeepSlotFiles(source);
  std::optional<std::vector<KeptFile>> targetFiles = KeepSlotFiles(target);
  if (!sourceFiles || !targetFiles) return SlotFileResult::Failed;
  if (TransferSlotFiles(*sourceFiles, *targetFiles, move)) return SlotFileResult::Done;
  // Needed for both slots: after a part-done move some source files already sit under the target's
  // names, and their contents are rewritten from memory.
  PutBack(*targetFiles);
  PutBack(*sourceFiles);
  return SlotFileResult::Failed;
}

}  // namespace

std::string ScenarioDataName(int slot) { return SaveFileName(kSaveKindScenario, slot, 0); }
std::string ScenarioCommentName(int slot) { return Companion(slot, ".cmt"); }
std::string ScenarioBriefingName(int slot) { return Companion(slot, ".txt"); }

std::string ScenarioSlotTitle(int slot) {
  ReadScenarioComment(slot);
  std::string title(ScenarioComment);
  // Searching from index 1 lets a title that begins with a line break survive: "\nAbc\r\n" becomes
  // "\nAbc", not an empty title.
  const size_t cut = title.find_first_of("\r\n", 1);
  if (cut != std::string::npos) title.resize(cut);
  if (title.empty()) title = std::to_string(slot) + kUnusedMark;
  return title;
}

bool IsUnusedTitle(const std::string& title) { return title.find(kUnusedMark) != std::string::npos; }

bool DeleteScenarioFiles(int slot) {
  // If the container stays, the companions must stay too, or the slot would lose its title and
  // briefing. Once it is gone, a missing companion does not change the result.
  if (!RemoveGameFile(ScenarioDataName(slot))) return false;
  RemoveGameFile(ScenarioCommentName(slot));
  RemoveGameFile(ScenarioBriefingName(slot));
  return true;
}

SlotFileResult MoveScenarioFiles(int source, int target) { return TransferSlot(source, target, true); }
SlotFileResult CopyScenarioFiles(int source, int target) { return TransferSlot(source, target, false); }
