/*
 * Turns game events into packed bytes and appends them to every open recorder stream whose
 * recording flag is set. StartRecording opens or rewinds a side's stream, switches it on and
 * writes a snapshot of the forces; from then on each RecordEvent call assembles one event in an
 * EventBytes and Append copies it out. A stream's state is split between RecorderBuffers and
 * gRecChannel, and it counts as usable when both the buffer and the open flag are there.
 */
#include "core/turn_events.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "core/pool.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "platform/window.h"
#include "shell/tables.h"

// Zero makes StartRecording do nothing; a stream that is already recording goes on taking events.
uint8_t RecorderEnabled = 1;
uint8_t* RecorderBuffers[kRecorderStreams];

namespace {

constexpr int kLongestText = 1000;  // longer texts are recorded cut

// The stream records are packed, so their fields are passed by value.
int32_t Within(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

bool ValidStream(int s) { return s >= 0 && s < kRecorderStreams; }
bool HasBuffer(int s) { return ValidStream(s) && RecorderBuffers[s] && gRecChannel[s].open; }

// One event assembled before it goes into the streams, so that a stream
// takes it whole or not at all.
class EventBytes {
 public:
  // Does not check the room left, so whatever an event puts in must fit bytes_.
  void Put(const void* p, size_t n) {
    std::memcpy(bytes_ + size_, p, n);
    size_ += n;
  }
  // Keeps the low 16 bits, so a value outside -32768..32767 does not survive.
  void Word(int v) {
    const int16_t w = static_cast<int16_t>(v);
    Put(&w, 2);
  }
  void Long(int32_t v) { Put(&v, 4); }
  void Byte(int v) {
    const uint8_t b = static_cast<uint8_t>(v);
    Put(&b, 1);
  }
  // The length goes ahead of the characters and no terminator is stored, so a reader has to rely
  // on the length word.
  void Text(const char* text) {
    const size_t n = text ? std::min(std::strlen(text), static_cast<size_t>(kLongestText)) : 0;
    Word(static_cast<int>(n));
    Put(text, n);
  }
  const uint8_t* data() const { return bytes_; }
  size_t size() const { return size_; }

 private:
  // Sized for the text event: 4 bytes of type, four words, the length word and the longest text
  // come to 1014, with 16 to spare.
  uint8_t bytes_[4 + 8 + 2 + kLongestText + 16];
  size_t size_ = 0;
};
static_assert(sizeof(UnitRec) < 4 + 8 + 2 + kLongestText);

void Append(const EventBytes& event) {
  for (int s = 0; s < kRecorderStreams; ++s) {
    RecorderStreamRec& c = gRecChannel[s];
    if (!HasBuffer(s) || !c.recording) continue;
    // Added in 64 bits, because a 32-bit sum could overflow before it is compared with the
    // capacity.
    const int64_t end = static_cast<int64_t>(c.writePos) + static_cast<int64_t>(event.size());
    // An event that would end exactly at the capacity is refused too: with capacity 100 and
    // writePos 90, 9 bytes fit and 10 stop the stream.
    if (c.writePos < 0 || end >= c.capacity) {
      // A stream with no room for the whole event ends there: a later event
      // must never follow a torn one.
      c.recording = 0;
      continue;
    }
    std::memcpy(RecorderBuffers[s] + c.writePos, event.data(), event.size());
    c.writePos = static_cast<int32_t>(end);
  }
}

bool AnyStreamRecords() {
  for (int s = 0; s < kRecorderStreams; ++s)
    if (HasBuffer(s) && gRecChannel[s].recording) return true;
  return false;
}

}  // namespace

bool EventsRecorded() { return !PlaybackRunning && AnyStreamRecords(); }

// The event type alone decides how many arguments are read and as what, so a call must pass
// exactly the values listed for its type. The bytes are gathered first and reach the streams in
// one Append at the end.
int RecordEvent(int eventType, ...) {
  if (!EventsRecorded()) return 0;
  EventBytes e;
  e.Long(eventType);
  va_list args;
  va_start(args, eventType);
  switch (eventType) {
    case kEventText: {
      for (int i = 0; i < 4; ++i) e.Word(va_arg(args, int));
      e.Text(va_arg(args, const char*));
      break;
    }
    case kEventShot: {
      for (int i = 0; i < 4; ++i) e.Word(va_arg(args, int));
      e.Byte(va_arg(args, int));
      e.Word(va_arg(args, int));
      e.Word(va_arg(args, int));
      // Not an argument: the global is read here, so it must hold this shot's sound before the
      // call.
      e.Word(ShotSound);
      break;
    }
    case kEventUnit: {
      const int row = va_arg(args, int);
      e.Word(row);
      // The row is copied as it stands now, so a change must be made before it is recorded. A row
      // outside the table leaves just its number in the stream, without bytes after it.
      if (row >= 0 && row < kUnitRows) e.Put(&gUnit[row], sizeof(UnitRec));
      break;
    }
    case kEventPlace: {
      const int row = va_arg(args, int);
      e.Word(row);
      if (row >= 0 && row < kLocRows) e.Put(&gLoc[row], sizeof(LocRec));
      break;
    }
    case kEventLeader: {
      const int row = va_arg(args, int);
      e.Word(row);
      if (row >= 0 && row < kLeaderRows) e.Put(&gLeader[row], sizeof(LeaderRec));
      break;
    }
    case kEventView:
      e.Word(MapViewState.originCol);
      e.Word(MapViewState.originRow);
      break;
    case kEventFill:
      e.Word(va_arg(args, int));
      e.Word(va_arg(args, int));
      break;
    case kEventWait:
      e.Long(va_arg(args, int));
      break;
    case kEventPaneUpdate:
    case kEventWreck:
    case kEventSound:
      e.Word(va_arg(args, int));
      break;
    // An unknown type leaves before Append, so the streams stay untouched.
    default:
      va_end(args);
      return 0;
  }
  va_end(args);
  Append(e);
  return 0;
}

bool OpenRecorderStream(int32_t capacity, int stream, bool recording) {
  if (!ValidStream(stream)) return false;
  RecorderStreamRec& c = gRecChannel[stream];
  // An open stream is kept as it is, and the capacity and recording arguments are ignored.
  // StartRecording therefore resets the positions and resumes recording itself.
  if (c.open && RecorderBuffers[stream]) return true;
  if (capacity <= 0) return false;
  auto* buffer = static_cast<uint8_t*>(PoolCalloc(static_cast<uint32_t>(capacity), 1));
  if (!buffer) return false;
  // A buffer left by a stream not marked open is released only once the new one exists, so a
  // failed allocation changes nothing.
  if (RecorderBuffers[stream]) PoolFree(RecorderBuffers[stream]);
  RecorderBuffers[stream] = buffer;
  c = RecorderStreamRec{capacity, 0, 0, 0, 1, static_cast<uint8_t>(recording ? 1 : 0)};
  return true;
}

void FreeRecorderStream(int stream) {
  if (!ValidStream(stream)) return;
  if (RecorderBuffers[stream]) RecorderBuffers[stream] = static_cast<uint8_t*>(PoolFree(RecorderBuffers[stream]));
  // A stream without its buffer holds nothing, and its record says so.
  gRecChannel[stream] = RecorderStreamRec{};
}

void ResumeRecording(int stream) {
  if (ValidStream(stream) && gRecChannel[stream].open) gRecChannel[stream].recording = 1;
}

void PauseRecording(int stream) {
  if (ValidStream(stream) && gRecChannel[stream].open) gRecChannel[stream].recording = 0;
}

// The write position is set first because the read position is limited by it: write 100 and read
// 300 leave both at 100.
void SetRecorderPositions(int stream, int32_t write, int32_t read) {
  if (!ValidStream(stream) || !gRecChannel[stream].open) return;
  RecorderStreamRec& c = gRecChannel[stream];
  if (write >= 0) c.writePos = Within(write, 0, c.capacity);
  if (read >= 0) c.readPos = Within(read, 0, c.writePos);
}

void StartRecording(int side) {
  if (!RecorderEnabled || gScenario.RecordingSide == side || (side != 0 && side != 1)) return;
  if (!OpenRecorderStream(kRecorderStreamSize, side, false)) return;
  SetRecorderPositions(side, 0, 0);
  ResumeRecording(side);
  // Must follow ResumeRecording, since RecordEvent skips a stream that is not recording. The
  // rewind comes earlier still, so the snapshot lies at the start of the stream.
  RecordSnapshot();
  gScenario.RecordingSide = static_cast<int16_t>(side);
}

// Goes through RecordEvent, so the snapshot reaches every stream recording at the time, and none
// while playback runs.
void RecordSnapshot() {
  for (int row = 0; row < gUnitRowCount && row < kUnitRows; ++row)
    if (gUnit[row].inPlay) RecordEvent(kEventUnit, row);
  for (int row = 0; row < kLocRows; ++row)
    if (gLoc[row].picture1 >= 0 || gLoc[row].picture2 >= 0) RecordEvent(kEventPlace, row);
  for (int row = 0; row < kLeaderRows; ++row)
    if (gLeader[row].inUse) RecordEvent(kEventLeader, row);
}

void SetRecordingHooks(bool on) { Present().RecordingHooks(on); }

bool RecordingHooksOn() { return Present().RecordingHooksIn(); }

void RecordFillEvent(int pane, int colour) {
  if (RecordingHooksOn()) RecordEvent(kEventFill, pane, colour);
}

void StampTurnStart() { ComputerTurnStartTime = timeGetTime(); }
