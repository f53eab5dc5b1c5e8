/*
 * Plays the events of a recorder stream back on the screen, and turns the text and pane updates
 * drawn meanwhile into events. A stream is a buffer plus a gRecChannel record with its read and
 * write positions; PlayRecordedEvents reads one event type after another and hands each to
 * PlayEvent, which takes the fields through an EventReader that moves the shared read position.
 * ReplayLastTurn builds on this by recording the present state, playing the other side's stream
 * and then playing the present state back. After a load, buffers must be adopted before the
 * streams without one are closed.
 */
#include "saves/recorder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/scenario_record.h"
#include "forces/leaders.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "saves/campaign_state.h"
#include "core/unit_classes.h"
#include "shell/animation.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "core/turn_events.h"
#include "shell/text.h"
#include "shell/waits.h"
#include "screens/tables.h"
#include "screens/tables.h"
#include "forces/unit_helpers.h"
#include "core/hex_map.h"
#include "saves/resources.h"

TextHook PassedOnTextHook = nullptr;

namespace {

constexpr int kFixedPanes = kFirstFreePane;  // panes 0..9 have fixed roles
constexpr int kWeaponRows = 500;
// A text event stores its colour as an index into TextColours, since a pointer would mean nothing
// in another run.
constexpr int kTextColourTables = 6;

// The stream records are packed, so their fields are passed by value.
int32_t Within(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

bool ValidStream(int s) { return s >= 0 && s < kRecorderStreams; }
bool HasBuffer(int s) { return ValidStream(s) && RecorderBuffers[s] && gRecChannel[s].open; }

// Reads the pieces of one event; once a piece is not all there the reader
// stays failed.
class EventReader {
 public:
  explicit EventReader(int stream) : s_(stream) {}
  bool Get(void* out, size_t n) {
    RecorderStreamRec& c = gRecChannel[s_];
    // The sum is taken in 64 bits so that a large size cannot wrap past the check. On failure the
    // output is left untouched, so Word, Long and Byte then return 0, and callers must ask ok()
    // before using what they read.
    if (!ok_ || c.readPos < 0 || static_cast<int64_t>(c.readPos) + static_cast<int64_t>(n) > c.writePos) {
      ok_ = false;
      return false;
    }
    std::memcpy(out, RecorderBuffers[s_] + c.readPos, n);
    c.readPos += static_cast<int32_t>(n);
    return true;
  }
  int Word() {
    int16_t w = 0;
    Get(&w, 2);
    return w;
  }
  int32_t Long() {
    int32_t v = 0;
    Get(&v, 4);
    return v;
  }
  int Byte() {
    uint8_t b = 0;
    Get(&b, 1);
    return b;
  }
  std::string Text() {
    const int n = Word();
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // A negative length is damage; zero is a valid empty text. The 16-bit length keeps the
    // allocation at 32,767 bytes or fewer.
    if (n < 0) ok_ = false;
    if (n > 0) Get(text.data(), text.size());
    return text;
  }
  bool ok() const { return ok_; }

 private:
  int s_;
  bool ok_ = true;
};

// Text passes first = 1 and so refuses pane 0, matching RecordText's search; fills pass 0 and may
// use it.
const PaneRec* FixedPane(int pane, int first) {
  if (pane < first || pane >= kFixedPanes) return nullptr;
  return PaneTable[pane].pane;
}

bool OnMapArray(int column, int row) { return InMapArray(column, row); }

// When either value is negative, both magnitudes are unit rows (firer and
// target), and the target's place row is read before the shot is shown.
bool ValidShotEnd(int column, int row) {
  if (column < 0 || row < 0) return std::abs(column) < kUnitRows && std::abs(row) < kUnitRows;
  return OnMapArray(column, row);
}

void CentreOn(int column, int row) {
  if (OnMapArray(column, row)) CentreView(column, row, true, ViewSide);
}

// Plays one event of a known type; false when it cannot be read whole or
// names something outside its table.
bool PlayEvent(int type, EventReader& in) {
  switch (type) {
    case kEventText: {
      // Declarators are initialised from left to right, so the fields come out in stream order. As
      // arguments of one call their order would not be fixed.
      const int pane = in.Word(), x = in.Word(), y = in.Word(), colour = in.Word();
      const std::string text = in.Text();
      const PaneRec* p = FixedPane(pane, 1);
      if (!in.ok() || !p || colour < 0 || colour >= kTextColourTables) return false;
      DrawString(p, x, y, TextColours[colour], text.c_str());
      return true;
    }
    case kEventShot: {
      const int fromCol = in.Word(), fromRow = in.Word(), toCol = in.Word(), toRow = in.Word();
      const int exact = in.Byte();
      const int effect = in.Word(), weaponRow = in.Word();
      const int sound = in.Word();
      if (!in.ok() || !ValidShotEnd(fromCol, fromRow) || weaponRow < -1 || weaponRow >= kWeaponRows) return false;
      if (!(fromCol < 0 || fromRow < 0) && !OnMapArray(toCol, toRow)) return false;
      ShotSound = static_cast<uint8_t>(sound);
      if (fromCol < 0 || fromRow < 0) {
        // In the unit form the place row equals the unit row: with fromRow -12 the view centres on
        // gLoc[12].
        const LocRec& target = gLoc[std::abs(fromRow)];
        CentreOn(target.column, target.row);
      } else {
        CentreOn(toCol, toRow);
      }
      ShowShot(fromCol, fromRow, toCol, toRow, exact, effect, weaponRow);
      return true;
    }
    case kEventUnit: {
      const int row = in.Word();
      if (row >= 0 && row < kUnitRows) {
        // Read into a local first, so a record that is cut short leaves the unit row as it was.
        UnitRec unit;
        if (!in.Get(&unit, sizeof unit)) return false;
        gUnit[row] = unit;
        CacheUnitWeapons(row);
        RecountUnits(-1);
      }
      return in.ok();
    }
    case kEventPlace: {
      const int row = in.Word();
      if (row >= 0 && row < kLocRows) {
        LocRec place;
        if (!in.Get(&place, sizeof place)) return false;
        gLoc[row] = place;
        FileUnitPlace(row);
      }
      return in.ok();
    }
    case kEventLeader: {
      const int row = in.Word();
      if (row >= 0 && row < kLeaderRows) {
        LeaderRec leader;
        if (!in.Get(&leader, sizeof leader)) return false;
        gLeader[row] = leader;
      }
      return in.ok();
    }
    case kEventPaneUpdate:
      // Nothing is drawn, but the word must be consumed or the next event would start two bytes
      // early.
      in.Word();
      return in.ok();
    case kEventView: {
      const int column = in.Word(), row = in.Word();
      if (!in.ok()) return false;
      MapViewState.originCol = static_cast<int16_t>(column);
      MapViewState.originRow = static_cast<int16_t>(row);
      ClampView();
      DrawMapView(true, ViewSide);
      return true;
    }
    case kEventFill: {
      const int pane = in.Word(), colour = in.Word();
      const PaneRec* p = FixedPane(pane, 0);
      if (!in.ok() || !p) return false;
      FillPane(p, colour);
      return true;
    }
    case kEventWait: {
      const int32_t ms = in.Long();
      if (!in.ok()) return false;
      // A negative wait becomes 0; cast directly, -1 would be 4,294,967,295 ms.
      WaitMs(static_cast<uint32_t>(std::max(ms, 0)));
      return true;
    }
    case kEventWreck: {
      const int row = in.Word();
      if (!in.ok() || row < 0 || row >= kLocRows) return false;
      CentreOn(gLoc[row].column, gLoc[row].row);
      return true;
    }
    case kEventSound: {
      const int n = in.Word();
      if (!in.ok() || n < 0) return false;
      PlaySoundEffect(n);
      return true;
    }
  }
  return false;
}

// The earlier hook gets every text, even one that is not recorded. Only text on panes 1 to 9
// becomes an event, and a colour table not found in TextColours is recorded as colour 0.
void RecordText(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text) {
  if (PassedOnTextHook) PassedOnTextHook(pane, x, y, table, text);
  int fixed = -1;
  for (int p = 1; p < kFixedPanes && fixed < 0; ++p)
    if (pane && PaneTable[p].pane == pane) fixed = p;
  if (fixed < 0) return;
  int colour = 0;
  for (int t = 0; t < kTextColourTables; ++t)
    if (table == TextColours[t]) colour = t;
  RecordEvent(kEventText, fixed, x, y, colour, text);
}

void RecordPaneUpdate(int pane) { RecordEvent(kEventPaneUpdate, pane); }

}  // namespace

void ClearForcesForPlayback() {
  std::memset(gUnit, 0, sizeof gUnit);
  gUnitRowCount = 0;
  // Bytes of 255 make each signed coordinate -1, which is off the map; zeros would put every
  // object on hex 0,0.
  std::memset(gLoc, 255, sizeof gLoc);
  std::memset(gLeader, 0, sizeof gLeader);
}

int PlayRecordedEvents(int stream, int maxEvents) {
  if (!HasBuffer(stream)) return 0;
  RecorderStreamRec& c = gRecChannel[stream];
  // The write position is bounded first because the read position is bounded by it. With capacity
  // 100, write 150 and read 120, both become 100 and nothing is played.
  c.writePos = Within(c.writePos, 0, c.capacity);
  c.readPos = Within(c.readPos, 0, c.writePos);
  PlaybackRunning = 1;
  int played = 0;
  while (played < maxEvents && c.readPos < c.writePos) {
    EventReader in(stream);
    const int32_t type = in.Long();
    if (!in.ok() || !PlayEvent(type, in)) {
      // Events carry no overall length, so after a bad one the start of the next cannot be found;
      // the rest is skipped.
      c.readPos = c.writePos;
      break;
    }
    ++played;
  }
  PlaybackRunning = 0;
  return played;
}

void InstallRecordingHooks(bool on) {
  // Without this test a second installation would save RecordText as its own earlier hook, and
  // each text would call it without end.
  if (on && TextState.hook != RecordText) PassedOnTextHook = TextState.hook;
  SetTextHook(on ? RecordText : PassedOnTextHook);
  if (!on) PassedOnTextHook = nullptr;
  SetUpdateHook(on ? RecordPaneUpdate : nullptr);
}

bool RecordingHooksInstalled() { return MenuToolkit.updateHook == RecordPaneUpdate; }

bool ReplayLastTurn(int side) {
  if (side != 0 && side != 1) return false;
  const int other = 1 - side;
  if (!HasBuffer(other) || gRecChannel[other].writePos <= 0) return false;
  constexpr int kScratch = 2;
  if (!OpenRecorderStream(kRecorderStreamSize, kScratch, false)) return false;
  ClearHexMarks();
  // Both sides' streams are paused so that the snapshot goes into the scratch stream alone and the
  // replay adds nothing to either recording.
  PauseRecording(0);
  PauseRecording(1);
  SetRecorderPositions(other, -1, 0);
  SetRecorderPositions(kScratch, -1, 0);
  ResumeRecording(kScratch);
  RecordSnapshot();
  ClearForcesForPlayback();
  PauseRecording(kScratch);
  // The limit cannot cut the replay short: each event takes at least its four-byte type, so a
  // stream of that many bytes holds fewer events.
  PlayRecordedEvents(other, kRecorderStreamSize);
  PlayRecordedEvents(kScratch, kRecorderStreamSize);
  FreeRecorderStream(kScratch);
  ResumeRecording(side);
  return true;
}

void AdoptLoadedStream(int stream, uint8_t* buffer, int32_t loadedBytes) {
  if (!ValidStream(stream)) return;
  if (RecorderBuffers[stream]) PoolFree(RecorderBuffers[stream]);
  RecorderBuffers[stream] = buffer;
  RecorderStreamRec& c = gRecChannel[stream];
  c.capacity = kRecorderStreamSize;
  // The record must already be loaded, since its write position is bounded here: 5,000 with 4,000
  // bytes loaded becomes 4,000.
  c.writePos = Within(c.writePos, 0, Within(loadedBytes, 0, kRecorderStreamSize));
  c.readPos = Within(c.readPos, 0, c.writePos);
  c.bufferRef = 0;
}

void CloseStreamsWithoutBuffers() {
  for (int s = 0; s < kRecorderStreams; ++s) {
    gRecChannel[s].bufferRef = 0;
    // A loaded record can call a stream open although no buffer came with it.
    if (!RecorderBuffers[s]) gRecChannel[s] = RecorderStreamRec{};
  }
}
