// The turn recorder's writing half: what the rules record while a turn is
// played, as bytes in the recorder streams. While a side plays its turn, a
// snapshot of the forces and every change, shot, wreck, sound, text, fill and
// pause is appended to that side's stream, so the other side can watch the
// turn again; playing a stream back is the screen side's (saves/recorder.h).
#pragma once

#include <cstdint>

#include "core/resources.h"
#include "saves/tables.h"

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

// The hooks that record the texts drawn and the panes brought to the screen
// belong to the drawing side; the presenter in use installs or removes them.
void SetRecordingHooks(bool on);
bool RecordingHooksOn();
// A fixed pane (0..9) filled: recorded while the hooks are installed.
void RecordFillEvent(int pane, int colour);

// Notes the time at the start of a computer turn (ComputerTurnStartTime).
void StampTurnStart();
