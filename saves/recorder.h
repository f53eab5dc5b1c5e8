// The turn recorder: while a side plays its turn, a snapshot of the forces
// and every change, shot, wreck, sound, text, fill and pause is appended to
// that side's stream, so the other side can watch the turn again. Streams
// travel in saved and PBEM games (blocks 48 to 50).
#pragma once

#include <cstddef>
#include <cstdint>

#include "saves/tables.h"

// The buffers, from the game's memory pool; nullptr when a stream has none.
extern uint8_t* RecorderBuffers[kRecorderStreams];

enum RecorderEventType {
  kEventText = 1,        // pane, x, y, colour, text
  kEventShot = 2,        // the seven values of ShowShot
  kEventUnit = 3,        // unit row (the row's bytes go with it)
  kEventPlace = 4,       // map-object row (the row's bytes go with it)
  kEventLeader = 5,      // leader row (the row's bytes go with it)
  kEventPaneUpdate = 6,  // pane
  kEventView = 8,        // no values: the view origin goes with it
  kEventFill = 9,        // pane, colour
  kEventWait = 10,       // milliseconds
  kEventWreck = 11,      // map-object row of the wreck
  kEventSound = 13,      // sound effect number
};

// Appends one event, whole, to every stream that is open and recording, as
// the type's values (all passed as int, the text of kEventText as const
// char*). A stream without room for the whole event stops recording. Nothing
// is recorded while PlaybackRunning is set. Returns 0.
int RecordEvent(int eventType, ...);
// Whether RecordEvent would record anything now.
bool EventsRecorded();

// Opens stream 0..3 with a zeroed buffer of `capacity` bytes from the pool;
// true when the stream is open afterwards (also when it already was).
bool OpenRecorderStream(int32_t capacity, int stream, bool recording);
void FreeRecorderStream(int stream);
void ResumeRecording(int stream);
void PauseRecording(int stream);
// Sets the write position when write >= 0 and the read position when
// read >= 0, each kept within what the stream holds.
void SetRecorderPositions(int stream, int32_t write, int32_t read);

// Starts the recording of the side's turn unless it already runs: the
// side's stream is opened (or reset), and the forces' snapshot recorded.
void StartRecording(int side);
// Every unit in use, every map object showing a picture, every leader in use.
void RecordSnapshot();
// Empties gUnit and gLeader and takes every map object off the map.
void ClearForcesForPlayback();
// Plays up to maxEvents events of an open stream from its read position;
// returns the number played. An unknown event type, an event that cannot be
// read whole, or one whose rows, panes or hexes lie outside their tables
// ends the stream's playback.
int PlayRecordedEvents(int stream, int maxEvents);
// Installs or removes the text and screen-update hooks that record texts
// and pane updates.
void SetRecordingHooks(bool on);
bool RecordingHooksOn();
// Fills a fixed pane; while the hooks are installed the fill is recorded.
void FillPaneRecorded(int pane, int colour);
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
// Notes the time at the start of a computer turn (ComputerTurnStartTime).
void StampTurnStart();
