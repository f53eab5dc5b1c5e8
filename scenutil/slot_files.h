// The scenario slots as files: each slot's container, its title file and its
// briefing text, and the whole-slot delete, move and copy of the "Renumber"
// tab. Companions are found whatever their letter case (the game paths match
// names that way); files made here take the game's own spelling, so a slot
// never ends up holding two title or two briefing files.
#pragma once

#include <string>

constexpr int kScenarioSlots = 1000;
// What a title holds when its slot has no title text.
constexpr const char* kUnusedMark = " - UNUSED - ";

// "scenarios/qxscn%3.3d.dat" and its ".cmt" and ".txt" companions.
std::string ScenarioDataName(int slot);
std::string ScenarioCommentName(int slot);
std::string ScenarioBriefingName(int slot);

// The slot's title: its comment text cut at the first carriage return or
// line feed from the second character on, or the slot number followed by
// " - UNUSED - " when that leaves nothing. Reads ScenarioComment.
std::string ScenarioSlotTitle(int slot);
bool IsUnusedTitle(const std::string& title);

// Deletes the slot's container and, only once that is gone, its companions.
// Whether the container was deleted.
bool DeleteScenarioFiles(int slot);

// Why a move or copy was refused or failed; Done when it happened.
enum class SlotFileResult { Done, SameSlot, NoSource, NoTitleFile, Failed };

// Both check everything before any file changes, and a failure part-way
// puts back the files of both slots as they were. A target's files are
// replaced whole; a source without a briefing leaves the target without one.
// Moves rename the files; copies write them through the game's safe
// replacement.
SlotFileResult MoveScenarioFiles(int source, int target);
SlotFileResult CopyScenarioFiles(int source, int target);
