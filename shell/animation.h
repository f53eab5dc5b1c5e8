// Short animations over the map view: projectiles in flight (shell, machine-gun
// tracer, guided missile) and explosions or impacts at a point. Animations are
// queued into 50 slots and played synchronously by PlayAnimations, which owns
// the screen until every slot has ended; between ticks it keeps the window
// answering. The map view is saved before playing and put back before every
// tick, so an animation never disturbs the drawing underneath.
//
// A slot shows a step list: per step a frame of its shape table, the ticks
// until the next step, offsets from the slot's origin, a scale and a rotation.
// Frame 9999 shows nothing for that step; next -1 ends the list. Slots wait in
// AnimTimeQueue (ascending remaining ticks) and are drawn in AnimDrawOrder
// (ascending layer; among equal layers the slot started last lies under the
// older ones).
//
// Nothing here runs while ScreenUpdatesOn is 0 or the animation preference
// (gPref word 6) is off.
#pragma once

#include <cstdint>

#include "platform/gfx.h"
#include "shell/tables.h"

constexpr int kAnimSlotCount = 50;
constexpr int16_t kAnimNotStarted = -9999;  // current step of a slot still waiting for its start
constexpr int16_t kAnimEnded = -1;          // current step after the last step's delay; next of the last step
constexpr int16_t kAnimNoFrame = 9999;      // a step's frame that shows nothing

// One step. Step lists live in pool memory, which is aligned only as far as
// the blocks before it allow, so the record is packed (22 bytes).
#pragma pack(push, 1)
struct AnimStepRec {
  int16_t frame;     // kAnimNoFrame: nothing drawn during this step
  int16_t delay;     // ticks until the next step
  int16_t dx, dy;    // offsets from the slot's origin
  int16_t next;      // index of the next step, -1 ends the list
  int32_t scaleX;    // 16.16 fixed point
  int32_t scaleY;
  int32_t rotation;  // bearing in degrees times ten, clockwise from east
};
#pragma pack(pop)
static_assert(sizeof(AnimStepRec) == 22);

struct AnimSlotRec {
  int16_t animNumber = 0;  // "game data/Graphics/anim%4.4d.shp" when the slot loads its own shapes
  int16_t originX = 0, originY = 0;
  AnimStepRec* steps = nullptr;
  int16_t currentStep = kAnimNotStarted;
  int16_t currentFrame = -1;  // -1: the next draw takes it from the current step
  int16_t frameX = 0, frameY = 0;
  int32_t scaleX = 65536, scaleY = 65536;
  int32_t rotation = 0;
  const PaneRec* pane = nullptr;
  uint8_t inUse = 0;
  const void* shapes = nullptr;
  uint8_t ownsSteps = 0;   // the step list is freed with the slot
  uint8_t ownsShapes = 0;  // the shape table was loaded by the slot and is freed with it
  // The icon file whose resource-cache entry the slot holds locked while it
  // draws from it, -1 none; the lock is given back when the slot is freed.
  int16_t iconFile = -1;
};
extern AnimSlotRec AnimSlots[kAnimSlotCount];

struct AnimTimeEntryRec {
  uint32_t remaining;
  int16_t slot;
};
struct AnimTimeQueueRec {
  int16_t count = 0;
  AnimTimeEntryRec entries[kAnimSlotCount] = {};
};
extern AnimTimeQueueRec AnimTimeQueue;

struct AnimDrawEntryRec {
  int16_t layer;
  int16_t slot;
};
struct AnimDrawOrderRec {
  int16_t count = 0;
  AnimDrawEntryRec entries[kAnimSlotCount] = {};
};
extern AnimDrawOrderRec AnimDrawOrder;

extern int16_t AnimActiveCount;  // slots in use

// The colour table the frames are drawn through: none, so the art's colours
// are drawn as stored, as the map's objects and units are drawn.
extern const uint8_t* const AnimColourTable;


// The shot weapon lookup's default: the weapon cache's row.
bool WeaponCacheShotLookup(int weaponRow, ShotWeaponRec* out);


// --- Slots ---------------------------------------------------------------------

// Queues an animation on the lowest free slot; returns the slot or -1 (screen
// updates off, every slot taken, no step list, or no shapes). With no shape
// table the slot loads the animation file of animNumber and owns it. The
// step list stays the caller's until AdoptStepLists.
int StartAnimation(const PaneRec* pane, int originX, int originY, int animNumber, AnimStepRec* steps,
                   int startDelay, int layer, const void* shapes);
// A new zeroed list of count steps from the pool: step i shows firstFrame + i
// with the delay and scales, offsets 0, rotation 0, next i + 1 (the last -1).
// nullptr when count is below 1 or the pool has no room.
AnimStepRec* BuildStepList(int firstFrame, int delay, int count, int32_t scaleX, int32_t scaleY);
// Gives a list that no slot took back to the pool; nullptr.
AnimStepRec* FreeStepList(AnimStepRec* steps);
// The slot (or, for -1, every slot in use) frees its step list with itself.
void AdoptStepLists(int slot);
// Nothing when the slot is free or out of range; else frees what the slot
// owns, gives back its icon lock, and takes it out of the queue and the draw
// order.
void FreeAnimSlot(int slot);
void ClearAnimations();
bool AnimationsPending();

// Plays every queued animation to its end on this thread, then returns. With
// ScreenUpdatesOn 0 the queued animations are dropped unseen. A call made
// while playing (from what the window servicing runs) returns at once: the
// running call plays whatever it queued.
void PlayAnimations();
// The players call these around PlayAnimations; playing always runs to the
// end on the caller's thread, so none of them changes what is drawn or when.
void ResetAnimClock();
void PauseAnimations();
void ResumeAnimations();

// --- Shots and explosions ------------------------------------------------------

// One shot from a hex to a hex, or (a negative from column or row) from unit
// row -fromCol to unit row -fromRow, the to values then being 0: the flight,
// then the explosion at the target; while ScreenUpdatesOn is 0 the explosion
// goes to the replay list instead (below). exact 1 aims at the middle of the target,
// 0 scatters within its cell. weaponRow is a WeaponTable row or -1.
void ShowShot(int fromCol, int fromRow, int toCol, int toRow, int exact, int effect, int weaponRow);
// The flight of ShowShot: 0 nothing to show and no explosion; 1 no flight but
// an explosion at *targetX, *targetY; 2 the flight is queued.
int AnimateProjectile(int fromCol, int fromRow, int toCol, int toRow, int exact, int effect, int weaponRow,
                      int* targetX, int* targetY);
// Queues up to 9 effects of an explosion code (icon file code / 100, first
// frame code % 100) around pixel x, y of the map view; spread widens the
// scatter by whole cells. With playNow the sound plays and the effects play
// to their end before returning; without it they wait for the caller's next
// PlayAnimations and ShotSound is chosen when none is.
void ShowExplosion(int x, int y, int effect, int count, int spread, bool playNow);

// The sound an explosion code chooses for itself when ShotSound is 0: 9 for
// 1561, 4 for 1526, else 2.
int ExplosionEffectSound(int effect);

// --- The explosion replay list (ExplosionReplay, shell/tables.h) -----------------

// While ScreenUpdatesOn is 0, ShowShot shows nothing and keeps each shot's
// explosion in the replay list instead (up to its 50 entries); the shot is
// still recorded. These empty the list, and start its explosions at their
// hexes of the current map view without playing them (the caller plays the
// sound it wants and then PlayAnimations); the latter returns the number of
// entries, and starts nothing while the screen is not updated or the
// animations are off.
void ClearExplosionReplay();
int StartReplayedExplosions();

// The step list's pixels per step and ticks per step of a flight kind, as
// AnimateProjectile uses them: a weapon class (0 none) and an effect code.
// The pixels per step are at least 1 whatever the settings say.
struct FlightKindRec {
  int16_t frame;          // of anim0000.shp: 0 shell, 1 tracer, 2 missile
  int16_t pixelsPerStep;
  int16_t ticksPerStep;
  int16_t streams;
};
FlightKindRec FlightKind(int weaponClass, int effect);
// Guided-missile weapon classes: 12, 13, 16, 17, 20 and 21.
bool GuidedMissileClass(int weaponClass);
