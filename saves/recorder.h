// The turn recorder's playing half: a side's recorded turn (core/turn_events.h
// writes it) played back on the screen, the hooks that record what is drawn,
// and the streams taken over from a loaded game. Streams travel in saved and
// PBEM games (blocks 48 to 50).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/turn_events.h"
#include "saves/tables.h"

// Empties gUnit and gLeader and takes every map object off the map.
void ClearForcesForPlayback();
// Plays up to maxEvents events of an open stream from its read position;
// returns the number played. An unknown event type, an event that cannot be
// read whole, or one whose rows, panes or hexes lie outside their tables
// ends the stream's playback.
int PlayRecordedEvents(int stream, int maxEvents);
// Installs or removes the text and screen-update hooks that record texts
// and pane updates (what SetRecordingHooks asks the presenter for).
void InstallRecordingHooks(bool on);
bool RecordingHooksInstalled();
// The orders map screen's replay of the other side's last turn: the present
// state is kept in stream 2, the other side's recording played from its
// snapshot, and the present state played back. False when there is nothing
// to replay or no room for stream 2.
bool ReplayLastTurn(int side);

// After a load gave stream 0 or 1 its recorded bytes: the stream takes the
// buffer (of kRecorderStreamSize bytes) and keeps its write position within
// the bytes loaded.
void AdoptLoadedStream(int stream, uint8_t* buffer, int32_t loadedBytes);
// After a load: streams without a buffer are closed and hold nothing (their
// records are cleared, as a freed stream's is).
void CloseStreamsWithoutBuffers();
