// The window layer: one main window, its messages and timers, the display and
// the small system services the game asks of the desktop (message boxes,
// cursors, metrics, clocks). It is the only place that talks to SDL.
//
// Messages reach the window procedure only inside ServiceMessages, on the
// game's one thread. With the environment variable VARN_SCRIPT naming an input
// script the layer plays it through ServiceMessages as if a person typed it
// (see README.md, "Scripted input").
//
// Frames are shown at most once a display refresh, and a screen loop that
// has nothing to do sleeps on the layer's events instead of polling (see
// "Presenting" and "Waiting" below).
#pragma once

#include <cstdint>
#include <string>

struct Surface;

// Message numbers delivered to the window procedure.
enum : uint32_t {
  kMsgClose = 16,
  kMsgKeyDown = 256,
  kMsgChar = 258,
  kMsgTimer = 275,
  kMsgMouseMove = 512,
  kMsgLButtonDown = 513,
  kMsgLButtonUp = 514,
  kMsgRButtonDown = 516,
  kMsgRButtonUp = 517,
  kMsgMButtonDown = 519,
  kMsgMButtonUp = 520,
  kMsgSoundChannelBase = 1034,  // + channel 0..20: that channel has ended
};

// Virtual-key codes the game tests.
enum : int {
  kKeyBackspace = 8,
  kKeyEnter = 13,
  kKeyEsc = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyF1 = 112,  // F1..F12 are 112..123
};

using WindowHandle = void*;
using WindowProc = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
using TimerProc = void (*)(WindowHandle window, uint32_t message, uintptr_t timer, uint32_t time);
using ExitCallback = void (*)();
using CursorHandle = void*;
using IconHandle = void*;

// The window-class record the game fills before it asks for its window.
struct WindowClassRec {
  uint32_t size = 48;
  uint32_t style = 0;
  WindowProc proc = nullptr;
  int32_t classExtra = 0;
  int32_t windowExtra = 0;
  void* instance = nullptr;
  IconHandle icon = nullptr;
  CursorHandle cursor = nullptr;
  int32_t background = 0;
  const char* menuName = nullptr;
  const char* className = nullptr;
  IconHandle smallIcon = nullptr;
};

// --- Window layer ---------------------------------------------------------
int StartWindowLayer(void* instance, const char* title, int unused, ExitCallback onExit);
WindowHandle CreateMainWindow(const WindowClassRec* record);
void SetWindowProcedure(WindowProc proc);
void ServiceMessages();
void SetLayerOption(int option, int value);
void UpdateWindowLayer();
void StopWindowLayer();
WindowHandle MainWindow();
intptr_t DefaultWindowProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
// Queues a message for the next ServiceMessages (used for sound channel ends).
void PostWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);
uintptr_t SetWindowTimer(WindowHandle window, uintptr_t id, uint32_t periodMs, TimerProc proc);
bool KillWindowTimer(WindowHandle window, uintptr_t id);

// --- Display --------------------------------------------------------------
int SetDisplayMode(int width, int height, int bits, int windowed, int unused);
void BeginSurfaceAccess(Surface* surface, int unused);
// Ends access to the display surface: the window shows it through the current
// palette from now on.
void EndSurfaceAccess(Surface* surface, int unused);
// Writes what the window shows now as a PNG file, a frame kept for its
// refresh shown first (unless presents are held: the last frame handed over
// all the same); false when that fails.
bool SaveDisplayedFrame(const std::string& path);
// Shows a true-colour picture (width * height pixels 0x??RRGGBB, rows top
// first) instead of the display surface: the window goes full screen and the
// picture fills it as far as its aspect allows, on black. No pixels (null or
// a zero size) show a black screen. The picture stays, through palette
// changes and window exposure, until EndFullScreenPicture or the next
// EndSurfaceAccess brings back the window as it was and the 8-bit display.
// False, with nothing changed, when there is no window to show it in.
bool ShowFullScreenPicture(const uint32_t* pixels, int width, int height);
void EndFullScreenPicture();
// Converts an 8-bit surface through a 768-byte palette into 32-bit pixels
// (0xAARRGGBB, alpha 255), rows outPitch bytes apart (0: one row right after
// the other); exposed for the presentation benchmark.
void ConvertToRgba(const Surface* surface, const uint8_t* palette, uint32_t* out, int outPitch = 0);

// --- System services --------------------------------------------------------
enum SystemMetric { kMetricFullScreenWidth, kMetricFullScreenHeight, kMetricFrameWidth };
int GetSystemMetric(SystemMetric metric);
void GetDesktopSize(int* width, int* height);
void ShowMessageBox(const char* caption, const char* text, bool error);
bool IsHeadless();
enum SystemCursorKind { kCursorArrow, kCursorWait, kCursorCross };
CursorHandle LoadSystemCursor(SystemCursorKind kind);
CursorHandle LoadCursorFile(const char* gamePath, int width, int height);  // null when it fails
IconHandle LoadIconFile(const char* gamePath, int width, int height);      // null when it fails
void SetPlatformCursor(CursorHandle cursor);
CursorHandle CurrentPlatformCursor();
// Whether either Shift key is held down at this moment, as far as the window
// layer has seen the keyboard (false before any window exists).
bool IsShiftDown();

// --- Clocks -----------------------------------------------------------------
uint32_t timeGetTime();  // milliseconds from a monotonic clock
// Moves the clock timeGetTime reads forward (wrapping round 2^32 like the
// real counter), as the input script's "clock" does: a timed check can be
// reached without waiting for it.
void AdvanceClock(uint32_t ms);
bool QueryPerformanceCounter(int64_t* count);
bool QueryPerformanceFrequency(int64_t* frequency);
// The virtual clock, for runs without a window (VARN_CLOCK=virtual, or this
// switch in a test): timeGetTime and the performance counter move only when
// the game waits. A wait for the window's events jumps to the earliest of
// its end, the next window timer and the script's next command; a screen
// pass's pause jumps its length; a message pass that nothing else moved the
// clock for moves it a millisecond, as a pass takes time in real play. So
// the game's pauses, timer ticks and animations keep their lengths in game
// time and come in the same order, while no wall-clock time goes by in them.
// Switched on or off, the clock goes on from where it was.
void UseVirtualClock(bool on);
bool VirtualClockOn();

// --- Presenting -------------------------------------------------------------
// A frame handed over by EndSurfaceAccess (or a palette change) is shown at
// once unless the window showed one less than a display refresh ago; then it
// is kept and shown when its refresh comes, at the next ServiceMessages or
// during a wait, so the window always ends up showing the last frame handed
// over. A frame the same as the one kept is not shown again.
//
// While presents are held nothing is converted or shown (the game holds them
// while its screen updates are off); the last frame is kept for when they
// are let go.
void HoldPresents(bool hold);
// Shows a kept frame now, whether or not a refresh has passed since the last
// (nothing while presents are held).
void PresentKeptFrame();
// Frames shown in the window since the program started, full-screen
// pictures included.
uint64_t FramesPresented();
// The least time between two frames shown: the display's refresh while 0
// (as whenever the layer starts), else ms (checks that look at a kept frame
// set it long).
void SetPresentInterval(uint32_t ms);

// --- Waiting ----------------------------------------------------------------
// Blocks until there is something for ServiceMessages (an event of the
// window, a message posted, a timer or the input script's next command due,
// a wake from another thread) or ms milliseconds have passed, showing a kept
// frame when its refresh comes. Without the layer started, or on another
// thread, a plain sleep of ms.
void WaitForWindowEvents(uint32_t ms);
// Ends a WaitForWindowEvents of the game's thread; any thread may call it (a
// sound channel's end on the audio thread does).
void WakeWindowLayer();
// The pause in one pass of a screen loop. While the screen is busy (since the
// last pause a message came in, the script played a command or a changed
// frame was shown) it sleeps ms, as the loops' timing expects. Once a pass
// has only flipped the same frame again and nothing came in, nothing can
// change until something comes: it waits for the window's events instead,
// for at most idleMs.
void PauseScreenPass(uint32_t ms, uint32_t idleMs);
// How long an idle screen loop waits at most before it looks round again.
constexpr uint32_t kIdleWaitMs = 100;
// On the game's thread with the layer started, PauseScreenPass(ms,
// kIdleWaitMs): the loops' "sleep 5 ms" sleeps while nobody touches them.
// Elsewhere a plain sleep.
void SleepMs(uint32_t ms);
// Test option: every pause of a screen pass lasts ms longer than asked (as
// on a busy machine, where a short sleep wakes late); 0 is the normal.
void SetPauseLateness(uint32_t ms);

// --- What the game tells the layer --------------------------------------------
// The game reports what an input script can wait for (README.md, "Scripted
// input"), through this one call: Idle (an input-waiting loop found nothing
// to do: the layer reports it itself from PauseScreenPass), Screen (the named
// screen polled its menus; text its name, "" for a screen without one),
// Message (a message, line, information line or notice shown; text it),
// Text (any other text drawn), Turn (side turn a of side b began), Exit (the
// game is ending; the layer reports it itself when it stops). With the
// environment variable VARN_EVENT_LOG naming a file, each event is written
// there too, one line each ("idle" only when the game was busy before).
enum class GameEvent { Idle, Screen, Message, Text, Turn, Exit };
void NoteGameEvent(GameEvent kind, const char* text = nullptr, int a = 0, int b = 0);
// Whether anything takes texts and messages (a script still playing, the
// event log): drawing need not report them otherwise.
bool GameEventsWanted();
// The screen name reported last, "" for none.
const char* ReportedScreenName();
// Plays the script of the text given instead of the one VARN_SCRIPT named,
// from its start (in-process drivers of the game); its warnings go to
// standard error. A script's failed await ends the program with exit code 9
// after one line on standard error naming the script line, what it awaited
// and what the game showed.
void LoadInputScriptText(const std::string& text);
constexpr int kScriptFailedExitCode = 9;
// Run at each pause of a screen pass that found the game idle (the same
// moment "await idle" is met), before the pause; true when it gave the game
// something to do, which ends the pause at once. The soak answers its report
// screens so: at the moment a person would. Returns the hook it replaced.
using IdleHook = bool (*)();
IdleHook SetIdleHook(IdleHook hook);
