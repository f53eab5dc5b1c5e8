#include "shell/animation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "oobfiles/weapon_class_codes.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "core/turn_events.h"
#include "core/hex_geometry.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "shell/screen_trace.h"
#include "core/settings.h"
#include "core/sight_lines.h"
#include "shell/sound.h"
#include "core/hex_map.h"

AnimSlotRec AnimSlots[kAnimSlotCount];
AnimTimeQueueRec AnimTimeQueue;
AnimDrawOrderRec AnimDrawOrder;
int16_t AnimActiveCount = 0;
extern const uint8_t* const AnimColourTable = nullptr;

bool WeaponCacheShotLookup(int weaponRow, ShotWeaponRec* out) {
  const WeaponRec* w = WeaponAt(weaponRow);
  if (!w) return false;
  out->weaponClass = w->weaponClass;
  out->warhead = w->warhead;
  out->heKill = w->kill[kAmmoHe];
  return true;
}

namespace {

constexpr int kRecordShot = 2;        // recorder event: one shot shown
constexpr int kLineLimit = 639;       // points of a flight line considered
constexpr int kExplosionFrames = 14;  // steps of an explosion; the last shows nothing
constexpr int kLongEffect = 6415;     // close-in defence and submunitions: a longer run
constexpr int kLongEffectFrames = 31;
constexpr int kMaxEffects = 9;
constexpr int kIconFiles = 300;

// Between ticks the window must keep answering: input, timers and the ends
// of sound channels are taken as they come. The millisecond's sleep is kept
// exact whether or not the frame changed (an idle screen's pause would be
// longer).
void ServiceBetweenTicks(uint32_t msLeft) {
  ServiceMessages();
  if (msLeft >= 2) WaitForWindowEvents(1);
}

bool AnimationsOn() { return gPref[kPrefAnimation] != 0; }

// --- Icon locks ------------------------------------------------------------------
//
// The cache's lock is a flag, not a count, while several queued effects may
// draw from one icon file: the holds are counted here and the entry is
// unlocked only when the last one goes. An entry that was locked before the
// first hold stays locked.

int16_t gIconHolds[kIconFiles];
uint8_t gIconLockedBefore[kIconFiles];

void HoldIcon(int file) {
  if (file < 0 || file >= kIconFiles || IconShapesFirstSlot < 0) return;
  if (gIconHolds[file]++ == 0) {
    gIconLockedBefore[file] = CacheSlot(IconShapesFirstSlot + file).busy;
    LockCacheEntry(IconShapesFirstSlot, file);
  }
}

void ReleaseIcon(int file) {
  if (file < 0 || file >= kIconFiles || gIconHolds[file] <= 0) return;
  if (--gIconHolds[file] == 0 && !gIconLockedBefore[file] && IconShapesFirstSlot >= 0)
    UnlockCacheEntry(IconShapesFirstSlot, file);
}

// --- Queue and draw order ----------------------------------------------------------

// A negative delay would wrap to a wait of four thousand million ticks.
uint32_t Ticks(int delay) { return delay < 0 ? 0u : static_cast<uint32_t>(delay); }

// Both the time queue and the draw order are small sorted arrays: a new entry
// goes before the entries of equal key (lower bound), and a freed slot's
// entries are taken out keeping the order.
template <class List, class Entry, class Key>
void InsertSorted(List& list, const Entry& entry, Key Entry::*key) {
  if (list.count >= kAnimSlotCount) return;
  int lo = 0, hi = list.count;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (list.entries[mid].*key < entry.*key)
      lo = mid + 1;
    else
      hi = mid;
  }
  for (int i = list.count; i > lo; --i) list.entries[i] = list.entries[i - 1];
  list.entries[lo] = entry;
  ++list.count;
}

template <class List>
void RemoveSlot(List& list, int16_t slot) {
  int k = 0;
  for (int i = 0; i < list.count; ++i)
    if (list.entries[i].slot != slot) list.entries[k++] = list.entries[i];
  list.count = static_cast<int16_t>(k);
}

void QueueAt(uint32_t remaining, int16_t slot) {
  InsertSorted(AnimTimeQueue, AnimTimeEntryRec{remaining, slot}, &AnimTimeEntryRec::remaining);
}
void Unqueue(int16_t slot) { RemoveSlot(AnimTimeQueue, slot); }
void DrawAt(int16_t layer, int16_t slot) {
  InsertSorted(AnimDrawOrder, AnimDrawEntryRec{layer, slot}, &AnimDrawEntryRec::layer);
}
void Undraw(int16_t slot) { RemoveSlot(AnimDrawOrder, slot); }

// --- Ticks -------------------------------------------------------------------------

void AdvanceSlot(AnimSlotRec& s) {
  if (s.currentStep == kAnimNotStarted) {
    s.currentStep = 0;
  } else if (s.currentStep >= 0) {
    const int16_t next = s.steps[s.currentStep].next;
    s.currentStep = next < 0 ? kAnimEnded : next;
  }
  s.currentFrame = -1;
}

void DrawSlots() {
  for (int i = 0; i < AnimDrawOrder.count; ++i) {
    AnimSlotRec& s = AnimSlots[AnimDrawOrder.entries[i].slot];
    if (!s.inUse || s.currentStep < 0) continue;
    if (s.currentFrame == -1) {
      const AnimStepRec& step = s.steps[s.currentStep];
      s.currentFrame = step.frame;
      s.scaleX = step.scaleX;
      s.scaleY = step.scaleY;
      s.rotation = step.rotation;
      s.frameX = static_cast<int16_t>(s.originX + step.dx);
      s.frameY = static_cast<int16_t>(s.originY + step.dy);
    }
    if (s.currentFrame >= 0 && s.currentFrame < kAnimNoFrame)
      DrawShapeScaled(s.pane, s.shapes, s.currentFrame, s.frameX, s.frameY, AnimColourTable, s.rotation, s.scaleX,
                      s.scaleY, 0);
  }
}

// One tick: the due slots step on, the view is put back and every running
// slot drawn over it, the due slots wait for their next step or end.
void RunTick(const PaneRec* saved, const PaneRec* view) {
  AnimTimeQueueRec& q = AnimTimeQueue;
  // The head is due whatever it still has to wait; the queue is in
  // ascending order, so the other due entries follow it.
  int lastDue = 0;
  for (int i = 1; i < q.count; ++i)
    if (q.entries[i].remaining <= 1) lastDue = i;
  for (int i = lastDue + 1; i < q.count; ++i) --q.entries[i].remaining;
  int16_t due[kAnimSlotCount];
  const int dueCount = lastDue + 1;
  for (int i = 0; i < dueCount; ++i) due[i] = q.entries[i].slot;

  CopyPane(saved, 0, 0, view, 0, 0, -1);
  for (int i = 0; i < dueCount; ++i) AdvanceSlot(AnimSlots[due[i]]);
  DrawSlots();
  for (int i = 0; i < dueCount; ++i) {
    AnimSlotRec& s = AnimSlots[due[i]];
    Unqueue(due[i]);
    if (!s.inUse) continue;
    if (s.currentStep >= 0)
      QueueAt(Ticks(s.steps[s.currentStep].delay), due[i]);
    else
      FreeAnimSlot(due[i]);
  }
  FlipScreen();
}

bool gPlaying = false;

}  // namespace

const AnimTimingRec kAnimRealTiming = {QueryPerformanceCounter, QueryPerformanceFrequency, timeGetTime,
                                       ServiceBetweenTicks};

// --- Slots ---------------------------------------------------------------------------

int StartAnimation(const PaneRec* pane, int originX, int originY, int animNumber, AnimStepRec* steps,
                   int startDelay, int layer, const void* shapes) {
  PauseAnimations();
  if (!ScreenUpdatesOn || !steps || !pane) return -1;
  int slot = 0;
  while (slot < kAnimSlotCount && AnimSlots[slot].inUse) ++slot;
  if (slot == kAnimSlotCount) return -1;

  AnimSlotRec& s = AnimSlots[slot];
  s = AnimSlotRec{};
  s.animNumber = static_cast<int16_t>(animNumber);
  s.originX = static_cast<int16_t>(originX);
  s.originY = static_cast<int16_t>(originY);
  s.steps = steps;
  s.pane = pane;
  s.currentStep = kAnimNotStarted;
  if (shapes) {
    s.shapes = shapes;
  } else {
    char name[32];
    std::snprintf(name, sizeof name, "anim%4.4d.shp", animNumber);
    // Checked against the bytes loaded, as everything the library draws.
    s.shapes = LoadGraphicsFile(name);
    s.ownsShapes = 1;
  }
  if (!s.shapes) {
    s = AnimSlotRec{};
    return -1;
  }
  s.inUse = 1;
  ++AnimActiveCount;
  QueueAt(Ticks(startDelay), static_cast<int16_t>(slot));
  DrawAt(static_cast<int16_t>(layer), static_cast<int16_t>(slot));
  PlayPendingAnimations = PlayAnimations;
  return slot;
}

AnimStepRec* BuildStepList(int firstFrame, int delay, int count, int32_t scaleX, int32_t scaleY) {
  if (count < 1 || count > 32767) return nullptr;
  auto* steps = static_cast<AnimStepRec*>(PoolCalloc(static_cast<uint32_t>(count), sizeof(AnimStepRec)));
  if (!steps) return nullptr;
  for (int i = 0; i < count; ++i) {
    AnimStepRec& st = steps[i];
    st.frame = static_cast<int16_t>(firstFrame + i);
    st.delay = static_cast<int16_t>(delay);
    st.dx = st.dy = 0;
    st.next = static_cast<int16_t>(i + 1 < count ? i + 1 : kAnimEnded);
    st.scaleX = scaleX;
    st.scaleY = scaleY;
    st.rotation = 0;
  }
  return steps;
}

AnimStepRec* FreeStepList(AnimStepRec* steps) {
  if (steps) PoolFree(steps);
  return nullptr;
}

void AdoptStepLists(int slot) {
  if (slot == -1) {
    for (AnimSlotRec& s : AnimSlots)
      if (s.inUse) s.ownsSteps = 1;
  } else if (slot >= 0 && slot < kAnimSlotCount && AnimSlots[slot].inUse) {
    AnimSlots[slot].ownsSteps = 1;
  }
}

void FreeAnimSlot(int slot) {
  if (slot < 0 || slot >= kAnimSlotCount || !AnimSlots[slot].inUse) return;
  AnimSlotRec& s = AnimSlots[slot];
  if (s.ownsSteps) FreeStepList(s.steps);
  if (s.ownsShapes && s.shapes) PoolFree(const_cast<void*>(s.shapes));
  ReleaseIcon(s.iconFile);
  s = AnimSlotRec{};
  if (AnimActiveCount > 0) --AnimActiveCount;
  Unqueue(static_cast<int16_t>(slot));
  Undraw(static_cast<int16_t>(slot));
  if (AnimActiveCount == 0) PlayPendingAnimations = nullptr;
}

void ClearAnimations() {
  PauseAnimations();
  for (int slot = 0; slot < kAnimSlotCount; ++slot) FreeAnimSlot(slot);
  AnimTimeQueue.count = 0;
  AnimDrawOrder.count = 0;
  AnimActiveCount = 0;
  PlayPendingAnimations = nullptr;
}

bool AnimationsPending() { return AnimActiveCount > 0; }

// The slots hold pool blocks and icon locks, so they are given back through
// their own operation rather than zeroed as a table would be; without the pool
// (after shut-down) the blocks went with it and only the records are cleared.
void ResetAnimationCache() {
  if (PoolPresent()) ClearAnimations();
  for (AnimSlotRec& s : AnimSlots) s = AnimSlotRec{};
  AnimTimeQueue = AnimTimeQueueRec{};
  AnimDrawOrder = AnimDrawOrderRec{};
  AnimActiveCount = 0;
  std::fill(std::begin(gIconHolds), std::end(gIconHolds), 0);
  std::fill(std::begin(gIconLockedBefore), std::end(gIconLockedBefore), 0);
  gPlaying = false;
  PlayPendingAnimations = nullptr;
}

void ResetAnimClock() {}
void PauseAnimations() {}
void ResumeAnimations() {}

// --- Playing -------------------------------------------------------------------------

void PlayAnimations() {
  // The window is serviced while this plays; whatever that runs may redraw
  // the map, which would call back in here.
  if (gPlaying || !AnimationsPending()) return;
  const PaneRec* view = PaneTable[kPaneMapView].pane;
  if (!ScreenUpdatesOn || !view) {
    ClearAnimations();
    return;
  }
  Surface* surface = CreateSurface(gScreen.width, gScreen.height);
  PaneRec* saved = nullptr;
  if (surface) {
    PrepareSurface(surface, 0, -1);
    saved = CreatePane(surface, 0, 0, gScreen.width, gScreen.height);
  }
  if (!saved) {
    if (surface) FreeSurface(surface);
    ClearAnimations();
    return;
  }
  gPlaying = true;
  CopyPane(view, 0, 0, saved, 0, 0, -1);

  int64_t perSecond = 0, start = 0;
  const bool counter = AnimTiming.frequency(&perSecond) && perSecond >= 1000 && AnimTiming.counter(&start);
  const int64_t delay = std::max<int64_t>(gSettings.Graphdelay, 0);
  const int64_t tick = counter ? perSecond / 1000 * delay : delay;
  auto now = [counter]() -> int64_t {
    int64_t c = 0;
    if (counter && AnimTiming.counter(&c)) return c;
    return AnimTiming.milliseconds();
  };
  auto msLeft = [counter, perSecond](int64_t units) -> uint32_t {
    if (units <= 0) return 0;
    const int64_t ms = counter ? units * 1000 / perSecond : units;
    return static_cast<uint32_t>(std::min<int64_t>(ms, 0xFFFFFFFF));
  };

  int64_t deadline = counter ? start : AnimTiming.milliseconds();
  while (AnimationsPending()) {
    // Every slot in use waits in the queue; without one nothing would end.
    if (AnimTimeQueue.count == 0) {
      ClearAnimations();
      break;
    }
    const int64_t t = now();
    if (t <= deadline) {
      AnimTiming.idle(msLeft(deadline - t));
      continue;
    }
    RunTick(saved, view);
    deadline += tick;
    if (deadline < t) deadline = t + tick;
    // A late tick is followed at once by the next; the window still gets
    // its turn between them.
    if (AnimationsPending()) AnimTiming.idle(msLeft(deadline - t));
  }
  CopyPane(saved, 0, 0, view, 0, 0, -1);
  DestroyPane(saved);
  FreeSurface(surface);
  gPlaying = false;
}

// --- Shots ---------------------------------------------------------------------------

bool GuidedMissileClass(int c) {
  return c == kWeaponSam || c == kWeaponAtgm || c == kWeaponAntiRadiation || c == kWeaponGuidedBomb ||
         c == kWeaponTopAttackAtgm || c == kWeaponMultiChargeAtgm;
}

FlightKindRec FlightKind(int weaponClass, int effect) {
  FlightKindRec k{};
  int pixels;
  if (GuidedMissileClass(weaponClass)) {
    pixels = gSettings.MissilesSpeed;
    if (weaponClass == kWeaponSam || weaponClass == kWeaponAntiRadiation || weaponClass == kWeaponGuidedBomb)
      pixels += 3;
    if (weaponClass == kWeaponSam || weaponClass == kWeaponAntiRadiation) pixels += 4;
    k = {2, 0, gSettings.DefaultshotDelay, 1};
  } else if (effect == 1561) {
    pixels = gSettings.MGspeed;
    k = {1, 0, gSettings.MGshotDelay, 3};
  } else {
    pixels = gSettings.Defaultspeed;
    k = {0, 0, gSettings.DefaultshotDelay, 1};
  }
  // The settings file may give 0 or less: the step count is divided by it.
  k.pixelsPerStep = static_cast<int16_t>(std::clamp(pixels, 1, 32767));
  return k;
}

namespace {

ShotWeaponRec WeaponOf(int weaponRow) {
  ShotWeaponRec w;
  ShotWeaponRec found;
  if (weaponRow >= 0 && ShotWeaponLookup && ShotWeaponLookup(weaponRow, &found)) w = found;
  return w;
}

// The corner of a hex's view cell in the map pane.
void HexCorner(int col, int row, int* x, int* y) {
  CellToPixel(col - MapViewState.originCol, row - MapViewState.originRow, x, y);
}

// Where a unit is drawn in its hex: the centre across, its place in the
// stack down the hex.
void UnitPoint(int unit, int cw, int ch, int* x, int* y) {
  const LocRec& place = gLoc[unit];
  HexCorner(place.column, place.row, x, y);
  *x += (cw + 1) / 2;
  *y += (ch + 1) * (place.stackIndex + 1) / (place.stackCount + 1);
}

void Scatter(int cw, int ch, int* x, int* y) {
  const int rx = RandomBelow(static_cast<int16_t>(cw));
  const int ry = RandomBelow(static_cast<int16_t>(ch));
  *x += cw / 2 - rx;
  *y += ch / 2 - ry;
}

}  // namespace

int AnimateProjectile(int fromCol, int fromRow, int toCol, int toRow, int exact, int effect, int weaponRow,
                      int* targetX, int* targetY) {
  if (!AnimationsOn()) return 0;
  const FlightKindRec kind = FlightKind(WeaponOf(weaponRow).weaponClass, effect);
  const uint8_t* zoom = CurrentZoomGeometry();
  const int cw = zoom[0], ch = zoom[2];

  int fx, fy, tx, ty;
  if (fromCol >= 0 && fromRow >= 0) {
    if (!OnMap(fromCol, fromRow) || !OnMap(toCol, toRow)) return 0;
    HexCorner(fromCol, fromRow, &fx, &fy);
    fx += (cw + 1) / 2;
    fy += (ch + 1) / 2;
    HexCorner(toCol, toRow, &tx, &ty);
    if (exact) {
      tx += (cw + 1) / 2;
      ty += (ch + 1) / 2;
    } else {
      Scatter(cw, ch, &tx, &ty);
    }
  } else {
    const int firer = std::abs(fromCol), target = std::abs(fromRow);
    if (firer >= gUnitRowCount || target >= gUnitRowCount) return 0;
    UnitPoint(firer, cw, ch, &fx, &fy);
    UnitPoint(target, cw, ch, &tx, &ty);
    if (!exact) Scatter(cw, ch, &tx, &ty);
  }
  if (targetX) *targetX = tx;
  if (targetY) *targetY = ty;
  if (fromCol == toCol && fromRow == toRow) return 1;

  int n = TraceHexLine(static_cast<int16_t>(tx), static_cast<int16_t>(ty), static_cast<int16_t>(fx),
                       static_cast<int16_t>(fy), 0);
  // Firer and target drawn on one point: nothing to fly over.
  if (n <= 0) return 1;
  n = std::min(n, kLineLimit);
  const PaneSlotRec& pane = PaneTable[kPaneMapView];
  const int width = pane.x1 - pane.x0, height = pane.y1 - pane.y0;
  int last = n - 1;
  while (last >= 0 && (LinePoints[last][0] < 0 || LinePoints[last][0] >= width || LinePoints[last][1] < 0 ||
                       LinePoints[last][1] >= height))
    --last;
  if (last < 0) return 0;

  const int32_t rotation = HexBearing(static_cast<int16_t>(fx), static_cast<int16_t>(fy), static_cast<int16_t>(tx),
                                      static_cast<int16_t>(ty)) *
                           10;
  const int stepCount = last / kind.pixelsPerStep + 1;
  const int32_t scale = MapViewState.zoomScale;
  AnimStepRec* lists[3] = {};
  for (int k = 0; k < kind.streams; ++k) {
    lists[k] = BuildStepList(0, kind.ticksPerStep, stepCount, scale, scale);
    if (!lists[k]) {
      for (AnimStepRec*& l : lists) l = FreeStepList(l);
      return 1;
    }
  }
  for (int k = 0; k < kind.streams; ++k) {
    AnimStepRec* steps = lists[k];
    int p = last, j = 0;
    for (; p > 0 && j < stepCount - 1; p -= kind.pixelsPerStep, ++j) {
      steps[j].frame = kind.frame;
      steps[j].rotation = rotation;
      steps[j].dx = static_cast<int16_t>(LinePoints[p][0] - fx);
      steps[j].dy = static_cast<int16_t>(LinePoints[p][1] - fy);
    }
    steps[stepCount - 1].frame = kAnimNoFrame;
  }

  if (AnimationsPending()) PlayAnimations();
  ClearAnimations();
  for (int k = 0; k < kind.streams; ++k)
    if (StartAnimation(pane.pane, fx, fy, 0, lists[k], 0, 0, nullptr) < 0) FreeStepList(lists[k]);
  AdoptStepLists(-1);
  return 2;
}

namespace {

// How many effects an explosion of the weapon shows and their spread: four
// over a cell for a round whose kill dwarfs its warhead, else one.
void ExplosionSpread(int weaponRow, uint8_t* count, uint8_t* spread) {
  const ShotWeaponRec w = WeaponOf(weaponRow);
  const bool large = w.heKill >= 3 * w.warhead && w.warhead > 1 && !GuidedMissileClass(w.weaponClass);
  *count = large ? 4 : 1;
  *spread = large ? 1 : 0;
}

// While the screen is not updated the explosion waits in the replay list:
// at the target hex, or the target unit's hex for a shot between units.
void KeepForReplay(int fromCol, int fromRow, int toCol, int toRow, int effect, int weaponRow) {
  if (ExplosionReplayCount < 0 || ExplosionReplayCount >= kExplosionReplayEntries) return;
  int16_t column = static_cast<int16_t>(toCol), row = static_cast<int16_t>(toRow);
  if (fromCol < 0 || fromRow < 0) {
    const int target = std::abs(fromRow);
    if (target >= kLocRows) return;
    column = gLoc[target].column;
    row = gLoc[target].row;
  }
  if (!OnMap(column, row)) return;
  ExplosionReplayRec& e = ExplosionReplay[ExplosionReplayCount++];
  e.column = column;
  e.row = row;
  e.effect = static_cast<int16_t>(effect);
  ExplosionSpread(weaponRow, &e.count, &e.spread);
}

}  // namespace

void ShowShot(int fromCol, int fromRow, int toCol, int toRow, int exact, int effect, int weaponRow) {
  TraceScreen("shot %d,%d %d,%d %d %d %d", fromCol, fromRow, toCol, toRow, exact, effect, weaponRow);
  if (!AnimationsOn()) return;
  if (!ScreenUpdatesOn) {
    RecordEvent(kRecordShot, fromCol, fromRow, toCol, toRow, exact, effect, weaponRow);
    KeepForReplay(fromCol, fromRow, toCol, toRow, effect, weaponRow);
    return;
  }
  int tx = 0, ty = 0;
  const int result = AnimateProjectile(fromCol, fromRow, toCol, toRow, exact, effect, weaponRow, &tx, &ty);
  RecordEvent(kRecordShot, fromCol, fromRow, toCol, toRow, exact, effect, weaponRow);
  if (result == 2) {
    ResetAnimClock();
    ResumeAnimations();
    PlayAnimations();
  }
  if (result == 0) return;
  uint8_t count = 1, spread = 0;
  ExplosionSpread(weaponRow, &count, &spread);
  ShowExplosion(tx, ty, effect, count, spread, true);
}

void ClearExplosionReplay() { ExplosionReplayCount = 0; }

int StartReplayedExplosions() {
  const int n = std::clamp<int>(ExplosionReplayCount, 0, kExplosionReplayEntries);
  if (!AnimationsOn() || !ScreenUpdatesOn) return n;
  const uint8_t* zoom = CurrentZoomGeometry();
  const int cw = zoom[0], ch = zoom[2];
  for (int i = 0; i < n; ++i) {
    const ExplosionReplayRec& e = ExplosionReplay[i];
    int x = 0, y = 0;
    HexCorner(e.column, e.row, &x, &y);
    ShowExplosion(x + (cw + 1) / 2, y + (ch + 1) / 2, e.effect, e.count, e.spread, false);
  }
  return n;
}

// --- Explosions ----------------------------------------------------------------------

namespace {

int PlayNowSound(int effect) {
  switch (effect) {
    case 1574:
    case 6400:
      return 10;
    case 1561:
      return 9;
    case 1526:
      return 4;
    default:
      return 2;
  }
}

int QueuedSound(int effect) {
  switch (effect) {
    case 1561:
      return 9;
    case 1526:
      return 4;
    default:
      return 2;
  }
}

}  // namespace

int ExplosionEffectSound(int effect) { return QueuedSound(effect); }

void ShowExplosion(int x, int y, int effect, int count, int spread, bool playNow) {
  if (!AnimationsOn() || effect < 0) return;
  const int frames = effect == kLongEffect ? kLongEffectFrames : kExplosionFrames;
  count = std::min(count, kMaxEffects);
  const int file = effect / 100, firstFrame = effect % 100;
  const void* shapes = IconShapeFile(file);
  if (!shapes) return;
  // Held for the call; every slot that draws from the file holds it too,
  // until the slot is freed, so that a queued effect never draws from an
  // entry the cache has let go.
  HoldIcon(file);

  if (playNow) {
    PlaySoundEffect(ShotSound != 0 ? ShotSound : PlayNowSound(effect));
    ClearAnimations();
  } else if (ShotSound == 0) {
    ShotSound = static_cast<uint8_t>(QueuedSound(effect));
  }

  const int cw = CurrentZoomGeometry()[0];
  const int32_t scale = MapViewState.zoomScale;
  const PaneRec* pane = PaneTable[kPaneMapView].pane;
  int stepDelay = 1;
  for (int i = 0; i < count; ++i) {
    AnimStepRec* steps = BuildStepList(firstFrame, stepDelay, frames, scale, scale);
    if (!steps) continue;
    steps[frames - 1].frame = kAnimNoFrame;
    const int half = spread >= 1 ? (spread - 1) * cw + cw / 2 : 0;
    const int16_t span = static_cast<int16_t>(std::clamp(2 * half, 0, 32767));
    int px = x, py = y, startDelay = 0;
    if (count > 1) {
      const int rx = RandomBelow(span);
      const int ry = RandomBelow(span);
      px = x - half + rx;
      py = y - half + ry;
      startDelay = effect == kLongEffect ? 1 : gSettings.ShellExpDelayMulti;
      stepDelay = startDelay;
    }
    const int slot = StartAnimation(pane, px, py, 0, steps, startDelay, 0, shapes);
    if (slot < 0) {
      FreeStepList(steps);
      continue;
    }
    AnimSlots[slot].iconFile = static_cast<int16_t>(file);
    HoldIcon(file);
  }
  AdoptStepLists(-1);

  if (playNow) {
    ResetAnimClock();
    ResumeAnimations();
    PlayAnimations();
  }
  ReleaseIcon(file);
}
