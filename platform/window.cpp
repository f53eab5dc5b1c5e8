// SDL2 behind the window layer: events become the game's messages, the 8-bit
// display surface is shown through the palette in a streaming texture, window
// timers fire inside ServiceMessages, and a scripted input file can stand in
// for a person at the keyboard.
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/gamepath.h"
#include "platform/gfx.h"
#include "platform/input_script.h"
#include "platform/quiet_stderr.h"

namespace {

struct QueuedMessage {
  uint32_t message;
  uintptr_t wparam;
  intptr_t lparam;
};

struct WindowTimer {
  uintptr_t id;
  uint32_t period;
  uint32_t due;
  TimerProc proc;
};

struct LayerState {
  bool videoUp = false;
  bool started = false;
  std::thread::id thread;  // the game's, which started the layer
  ExitCallback onExit = nullptr;
  WindowProc proc = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool softwareRenderer = false;  // SDL draws into the window's own surface
  SDL_Texture* texture = nullptr;
  int displayWidth = 640;
  int displayHeight = 480;
  bool windowed = true;
  // The frame the window shows, kept so that palette changes and window
  // exposure can be shown again without the game flipping.
  Surface shown;
  std::vector<uint8_t> shownPixels;
  // A true-colour picture shown instead of the display, in a texture of its
  // own size; its pixels are kept for snapshots.
  bool pictureShown = false;
  SDL_Texture* pictureTexture = nullptr;
  std::vector<uint32_t> picturePixels;
  int pictureWidth = 0;
  int pictureHeight = 0;
  // Presenting: the kept frame (or a new palette) waits to be shown; when
  // the window was last shown something, on a clock the script's "clock"
  // does not move; how long a display refresh lasts.
  bool framePending = false;
  bool presentsHeld = false;
  bool presentedOnce = false;
  std::chrono::steady_clock::time_point lastPresent;
  std::chrono::nanoseconds refresh{16666667};
  uint32_t intervalMs = 0;  // SetPresentInterval's, 0 for the refresh
  uint64_t presented = 0;
  // Waiting: since the last pause of a screen loop something came in or
  // changed; a frame the same as the kept one was handed over.
  bool busy = false;
  bool sameFrameHanded = false;
  bool windowless = false;  // SDL's dummy or offscreen driver: no events come from outside
  uint32_t wakeEvent = 0;
  std::deque<QueuedMessage> queue;
  std::vector<WindowTimer> timers;
  bool servicing = false;
  bool closing = false;
  InputScript script;
  CursorHandle cursor = nullptr;
  int options[16] = {};
  // What the game reports goes to this file too (VARN_EVENT_LOG), from the
  // first start of the layer to the end of the process.
  FILE* eventLog = nullptr;
  IdleHook idleHook = nullptr;
  uint32_t pauseLateMs = 0;
};

// Wakes reach a wait from other threads: a flag under the mutex and the
// condition a windowless layer waits on; a layer with a real window also
// gets an event, as its wait is SDL's.
std::mutex gWakeMutex;
std::condition_variable gWakeCondition;
bool gWoken = false;
std::atomic<uint32_t> gWakeEventType{0};

LayerState& L() {
  static LayerState state;
  return state;
}

// The clocks: the real one starts at 0 with the first reading; the virtual
// one (gVirtual) stands still but for MoveVirtualClock. gVirtualMoved says
// whether it moved since the last message pass; gVirtualTotalMs is its
// reading without wrap, for the performance counter.
uint32_t gClockAdvance = 0;
bool gVirtual = false;
uint32_t gVirtualMs = 0;
uint64_t gVirtualTotalMs = 0;
bool gVirtualMoved = false;

uint32_t RealMs() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void MoveVirtualClock(uint32_t ms) {
  gVirtualMs += ms;
  gVirtualTotalMs += ms;
  if (ms) gVirtualMoved = true;
}

// Something came in or changed: the game is not idle until its next pause
// finds nothing to do.
void MarkBusy() {
  LayerState& s = L();
  s.busy = true;
  s.script.game.idle = false;
}

// The one line of a failed script, then the end of the program: nothing of
// the game's shutdown runs, as the game is where the script lost it.
[[noreturn]] void EndFailedScript() {
  LayerState& s = L();
  std::fprintf(stderr, "VARN_SCRIPT %s\n", s.script.failure.c_str());
  std::fflush(stderr);
  if (s.eventLog) {
    std::fprintf(s.eventLog, "script failed: %s\n", s.script.failure.c_str());
    std::fflush(s.eventLog);
  }
  std::fflush(stdout);
  std::_Exit(kScriptFailedExitCode);
}

// An event as a line of the log: control characters (the game's line
// breaks) become spaces.
void LogEvent(const char* word, const char* text) {
  FILE* f = L().eventLog;
  if (!f) return;
  std::string line = word;
  if (text) {
    line += ' ';
    for (const char* p = text; *p; ++p) line += static_cast<unsigned char>(*p) < 32 ? ' ' : *p;
  }
  line += '\n';
  std::fputs(line.c_str(), f);
}

// Without a display SDL falls back on drivers that open no window at all;
// those count only when they were asked for (headless runs and tests).
bool DriverAskedFor(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && SDL_strcasestr(asked, driver);
}

bool EnsureVideo() {
  LayerState& s = L();
  if (s.videoUp) return true;
  {
    // The display libraries print their own complaints when there is no
    // display; the game says it once in its own words.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  for (const char* windowless : {"offscreen", "dummy", "evdev"})
    if (driver && SDL_strcasecmp(driver, windowless) == 0 && !DriverAskedFor(windowless)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
      SDL_SetError("only SDL's %s driver, which shows no window, would start", windowless);
      return false;
    }
  s.videoUp = true;
  return true;
}

intptr_t PackPoint(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(x) & 0xFFFF) | ((static_cast<uint32_t>(y) & 0xFFFF) << 16));
}

// Mouse positions in display pixels, kept inside the display.
intptr_t MousePoint(int x, int y) {
  const LayerState& s = L();
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x >= s.displayWidth) x = s.displayWidth - 1;
  if (y >= s.displayHeight) y = s.displayHeight - 1;
  return PackPoint(x, y);
}

// The virtual-key code of an SDL key, 0 for keys the game never tests.
int VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + (key - SDLK_KP_1);
  if (key == SDLK_KP_0) return '0';
  if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kKeyEnter;
    case SDLK_ESCAPE: return kKeyEsc;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_UP: return kKeyUp;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_DOWN: return kKeyDown;
    case SDLK_DELETE: return 46;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    default: return 0;
  }
}

void Post(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  L().queue.push_back({message, wparam, lparam});
}

// Keys that type a control character as well as their key-down.
bool TypesCharacter(int vk) {
  return vk == kKeyBackspace || vk == 9 || vk == kKeyEnter || vk == kKeyEsc;
}

// The picture as large as the window allows with its aspect kept, centred on
// black. The display's logical size is set aside meanwhile: it would fit the
// picture into the display's shape rather than the window's.
void PresentPicture() {
  LayerState& s = L();
  MarkPalettePresented();
  s.framePending = false;
  if (!s.renderer) return;
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetLogicalSize(s.renderer, &logicalW, &logicalH);
  SDL_RenderSetLogicalSize(s.renderer, 0, 0);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  int outW = 0, outH = 0;
  if (s.pictureTexture && SDL_GetRendererOutputSize(s.renderer, &outW, &outH) == 0 && outW > 0 && outH > 0) {
    int64_t w = outW, h = int64_t{outW} * s.pictureHeight / s.pictureWidth;
    if (h > outH) {
      h = outH;
      w = int64_t{outH} * s.pictureWidth / s.pictureHeight;
    }
    SDL_Rect to{static_cast<int>((outW - w) / 2), static_cast<int>((outH - h) / 2), static_cast<int>(w),
                static_cast<int>(h)};
    SDL_RenderCopy(s.renderer, s.pictureTexture, nullptr, &to);
  }
  SDL_RenderPresent(s.renderer);
  ++s.presented;
  if (logicalW > 0 && logicalH > 0) SDL_RenderSetLogicalSize(s.renderer, logicalW, logicalH);
}

// Drops the picture and puts the window back into the mode SetDisplayMode
// last asked for; the caller presents what comes next.
void LeavePicture() {
  LayerState& s = L();
  if (!s.pictureShown) return;
  if (s.pictureTexture) SDL_DestroyTexture(s.pictureTexture);
  s.pictureTexture = nullptr;
  s.picturePixels.clear();
  s.picturePixels.shrink_to_fit();
  s.pictureWidth = s.pictureHeight = 0;
  s.pictureShown = false;
  if (s.window) SDL_SetWindowFullscreen(s.window, s.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// SDL's software renderer copies a texture into the window's own surface: a
// frame of the window's size is converted straight into that surface, when
// its pixels are laid out as the conversion writes them, and one whole copy
// of the frame is saved.
bool PresentIntoWindowSurface() {
  LayerState& s = L();
  if (!s.softwareRenderer || !s.window) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(s.window);
  if (!surface || surface->w != s.displayWidth || surface->h != s.displayHeight) return false;
  const uint32_t format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  ConvertToRgba(&s.shown, CurrentPalette(), static_cast<uint32_t*>(surface->pixels), surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_RenderPresent(s.renderer);
  return true;
}

// Shows the kept frame (or the picture) now; the one place a frame is
// converted for the window.
void PresentShown() {
  LayerState& s = L();
  s.lastPresent = std::chrono::steady_clock::now();
  s.presentedOnce = true;
  if (s.pictureShown) {
    PresentPicture();
    return;
  }
  MarkPalettePresented();
  s.framePending = false;
  if (!s.renderer || !s.texture || !s.shown.pixels) return;
  // The texture has the mode's size: a frame of another size flipped under
  // that mode would be converted past its rows or its end.
  if (s.shown.width != s.displayWidth || s.shown.height != s.displayHeight) return;
  if (PresentIntoWindowSurface()) {
    ++s.presented;
    return;
  }
  void* texPixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(s.texture, nullptr, &texPixels, &pitch) != 0) return;
  ConvertToRgba(&s.shown, CurrentPalette(), static_cast<uint32_t*>(texPixels), pitch);
  SDL_UnlockTexture(s.texture);
  // The frame covers a window of its own size; only a window of another
  // shape has bars around it to clear.
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(s.renderer, &outW, &outH) != 0 || outW != s.displayWidth ||
      outH != s.displayHeight) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
  }
  SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
  ++s.presented;
}

// The least time between two frames shown.
std::chrono::nanoseconds PresentInterval() {
  const LayerState& s = L();
  return s.intervalMs ? std::chrono::nanoseconds(std::chrono::milliseconds(s.intervalMs)) : s.refresh;
}

// The kept frame shown when the interval has passed since the last;
// otherwise it waits for the next look.
void PresentIfDue() {
  LayerState& s = L();
  if (!s.framePending || s.presentsHeld) return;
  if (s.presentedOnce && std::chrono::steady_clock::now() - s.lastPresent < PresentInterval()) return;
  PresentShown();
}

// Milliseconds until the kept frame's refresh comes, for a wait that must
// wake to show it; a large value when nothing waits to be shown.
uint32_t MsUntilPresentDue() {
  const LayerState& s = L();
  if (!s.framePending || s.presentsHeld) return UINT32_MAX;
  if (!s.presentedOnce) return 0;
  const auto left = s.lastPresent + PresentInterval() - std::chrono::steady_clock::now();
  if (left <= std::chrono::nanoseconds::zero()) return 0;
  // Rounded up, so that the wait does not end a little early and spin.
  return static_cast<uint32_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// The display's refresh, 60 a second when the driver does not tell.
void LearnRefresh() {
  LayerState& s = L();
  SDL_DisplayMode mode{};
  int rate = 0;
  if (s.window && SDL_GetWindowDisplayMode(s.window, &mode) == 0) rate = mode.refresh_rate;
  if (rate <= 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0) rate = mode.refresh_rate;
  if (rate <= 0) rate = 60;
  s.refresh = std::chrono::nanoseconds(1000000000LL / rate);
}

void TranslateEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Post(kMsgClose, 0, 0);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) Post(kMsgClose, 0, 0);
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        L().framePending = true;
      break;
    case SDL_KEYDOWN: {
      int vk = VirtualKey(e.key.keysym.sym);
      if (vk == 0) break;
      Post(kMsgKeyDown, static_cast<uintptr_t>(vk), 0);
      if (TypesCharacter(vk)) Post(kMsgChar, static_cast<uintptr_t>(vk), 0);
      break;
    }
    case SDL_TEXTINPUT: {
      // One character message per typed character; characters beyond
      // Latin-1 have no place in the game's 8-bit fonts.
      const unsigned char* p = reinterpret_cast<const unsigned char*>(e.text.text);
      while (*p) {
        uint32_t cp = *p++;
        if (cp >= 0xC0) {
          int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : 1;
          cp &= 0x3F >> extra;
          for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i) cp = (cp << 6) | (*p++ & 0x3F);
        }
        if (cp < 256) Post(kMsgChar, cp, 0);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      Post(kMsgMouseMove, 0, MousePoint(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      uint32_t msg = 0;
      if (e.button.button == SDL_BUTTON_LEFT) msg = down ? kMsgLButtonDown : kMsgLButtonUp;
      if (e.button.button == SDL_BUTTON_RIGHT) msg = down ? kMsgRButtonDown : kMsgRButtonUp;
      if (e.button.button == SDL_BUTTON_MIDDLE) msg = down ? kMsgMButtonDown : kMsgMButtonUp;
      if (msg) Post(msg, 0, MousePoint(e.button.x, e.button.y));
      break;
    }
    default:
      break;
  }
}

// How many bytes from the start, in whole blocks, are the same in both;
// n when all are.
size_t EqualBlocks(const uint8_t* a, const uint8_t* b, size_t n) {
  constexpr size_t kBlock = 4096;
  for (size_t at = 0; at < n; at += kBlock)
    if (std::memcmp(a + at, b + at, std::min(kBlock, n - at)) != 0) return at;
  return n;
}

// Turns one scripted action into the messages a person's input would give.
void PlayScriptAction(const ScriptAction& a) {
  switch (a.kind) {
    case ScriptAction::Key:
      Post(kMsgKeyDown, static_cast<uintptr_t>(a.key), 0);
      if (a.character) Post(kMsgChar, static_cast<uintptr_t>(a.character), 0);
      break;
    case ScriptAction::Text:
      for (unsigned char c : a.text) {
        int vk = ScriptKeyForCharacter(c);
        if (vk) Post(kMsgKeyDown, static_cast<uintptr_t>(vk), 0);
        Post(kMsgChar, c, 0);
      }
      break;
    case ScriptAction::Move:
      Post(kMsgMouseMove, 0, MousePoint(a.x, a.y));
      break;
    case ScriptAction::Click:
    case ScriptAction::RightClick: {
      bool left = a.kind == ScriptAction::Click;
      intptr_t at = MousePoint(a.x, a.y);
      Post(kMsgMouseMove, 0, at);
      Post(left ? kMsgLButtonDown : kMsgRButtonDown, 0, at);
      Post(left ? kMsgLButtonUp : kMsgRButtonUp, 0, at);
      break;
    }
    case ScriptAction::Snapshot:
      if (!SaveDisplayedFrame(a.text))
        std::fprintf(stderr, "VARN_SCRIPT: could not write the snapshot \"%s\"\n", a.text.c_str());
      break;
    case ScriptAction::Quit:
      Post(kMsgClose, 0, 0);
      break;
    case ScriptAction::Clock:
      AdvanceClock(a.ms);
      break;
    case ScriptAction::Wait:
    case ScriptAction::Await:
      break;
  }
}

void Dispatch(const QueuedMessage& m) {
  LayerState& s = L();
  MarkBusy();
  if (s.proc)
    s.proc(s.window, m.message, m.wparam, m.lparam);
  else
    DefaultWindowProc(s.window, m.message, m.wparam, m.lparam);
}

}  // namespace

int StartWindowLayer(void* /*instance*/, const char* /*title*/, int /*unused*/, ExitCallback onExit) {
  LayerState& s = L();
  if (s.started) return 1;
  if (!EnsureVideo()) {
    std::fprintf(stderr,
                 "No display could be opened (%s).\n"
                 "To run without a display, set SDL_VIDEODRIVER=dummy and SDL_AUDIODRIVER=dummy;\n"
                 "VARN_SCRIPT can then name an input script (see README.md).\n",
                 SDL_GetError());
    return 0;
  }
  IMG_Init(IMG_INIT_PNG);
  s.onExit = onExit;
  s.started = true;
  s.closing = false;
  s.thread = std::this_thread::get_id();
  const char* driver = SDL_GetCurrentVideoDriver();
  s.windowless = !driver || SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0;
  if (!s.windowless && !s.wakeEvent) {
    const uint32_t type = SDL_RegisterEvents(1);
    if (type != static_cast<uint32_t>(-1)) s.wakeEvent = type;
  }
  gWakeEventType.store(s.windowless ? 0 : s.wakeEvent);
  // A layer started again in the same process plays only the script named
  // now, from its start.
  s.script = InputScript{};
  if (const char* path = std::getenv("VARN_SCRIPT"); path && *path) {
    std::string error;
    if (!LoadInputScript(path, &s.script, &error)) std::fprintf(stderr, "VARN_SCRIPT: %s\n", error.c_str());
    for (const std::string& w : s.script.warnings) std::fprintf(stderr, "VARN_SCRIPT: %s\n", w.c_str());
  }
  if (const char* path = std::getenv("VARN_EVENT_LOG"); path && *path && !s.eventLog) {
    s.eventLog = std::fopen(path, "w");
    if (!s.eventLog) std::fprintf(stderr, "VARN_EVENT_LOG: cannot write \"%s\"\n", path);
  }
  // The virtual clock only where nobody watches the window: a person at it
  // always has the real one.
  if (const char* clock = std::getenv("VARN_CLOCK"); clock && *clock) {
    if (SDL_strcasecmp(clock, "virtual") != 0 && SDL_strcasecmp(clock, "real") != 0)
      std::fprintf(stderr, "VARN_CLOCK: \"%s\" is neither \"virtual\" nor \"real\"; the real clock is used\n", clock);
    else if (SDL_strcasecmp(clock, "virtual") == 0 && !s.windowless)
      std::fprintf(stderr, "VARN_CLOCK: the virtual clock is only for runs without a window; the real clock is used\n");
    else
      UseVirtualClock(SDL_strcasecmp(clock, "virtual") == 0);
  }
  return 1;
}

WindowHandle CreateMainWindow(const WindowClassRec* record) {
  LayerState& s = L();
  if (!s.started || !record) return nullptr;
  const char* title = record->className ? record->className : "";
  s.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.displayWidth,
                              s.displayHeight, SDL_WINDOW_SHOWN);
  if (!s.window) return nullptr;
  if (record->icon) SDL_SetWindowIcon(s.window, static_cast<SDL_Surface*>(record->icon));
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
  if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  SDL_RendererInfo info{};
  s.softwareRenderer =
      s.renderer && SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_StartTextInput();
  LearnRefresh();
  return s.window;
}

void SetWindowProcedure(WindowProc proc) { L().proc = proc; }

WindowHandle MainWindow() { return L().window; }

void SetLayerOption(int option, int value) {
  if (option >= 0 && option < 16) L().options[option] = value;
}

// Nothing to bring up to date: SDL chooses how it draws, whatever option 7
// asked for.
void UpdateWindowLayer() {}

void StopWindowLayer() {
  LayerState& s = L();
  if (!s.videoUp) return;
  // The game is ending: an "await exit" is met, an await still to come is
  // not.
  NoteGameEvent(GameEvent::Exit);
  s.script.GameEnded();
  if (s.eventLog) std::fflush(s.eventLog);
  if (s.script.Failed()) EndFailedScript();
  // No thread may push a wake into the events once they are gone.
  gWakeEventType.store(0);
  s.wakeEvent = 0;
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.pictureTexture) SDL_DestroyTexture(s.pictureTexture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.texture = nullptr;
  s.pictureTexture = nullptr;
  s.pictureShown = false;
  s.picturePixels.clear();
  s.renderer = nullptr;
  s.window = nullptr;
  s.timers.clear();
  s.queue.clear();
  s.started = false;
  s.videoUp = false;
  // The frame kept goes with the window that showed it: a layer started
  // again shows the first frame handed over, whatever it is.
  s.shown = Surface{};
  s.shownPixels.clear();
  s.framePending = s.presentedOnce = s.busy = s.sameFrameHanded = false;
  s.intervalMs = 0;
  IMG_Quit();
  SDL_Quit();
}

intptr_t DefaultWindowProc(WindowHandle, uint32_t message, uintptr_t, intptr_t) {
  if (message == kMsgClose) {
    // Closing the window ends the program through the exit callback, as the
    // game expects of its window layer.
    LayerState& s = L();
    if (s.closing) return 0;
    s.closing = true;
    if (s.onExit) s.onExit();
    StopWindowLayer();
    std::exit(0);
  }
  return 0;
}

void PostWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) { Post(message, wparam, lparam); }

uintptr_t SetWindowTimer(WindowHandle, uintptr_t id, uint32_t periodMs, TimerProc proc) {
  LayerState& s = L();
  if (periodMs == 0) periodMs = 1;
  for (WindowTimer& t : s.timers)
    if (t.id == id) {
      t = {id, periodMs, timeGetTime() + periodMs, proc};
      return id;
    }
  s.timers.push_back({id, periodMs, timeGetTime() + periodMs, proc});
  return id;
}

bool KillWindowTimer(WindowHandle, uintptr_t id) {
  LayerState& s = L();
  for (size_t i = 0; i < s.timers.size(); ++i)
    if (s.timers[i].id == id) {
      s.timers.erase(s.timers.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  return false;
}

void ServiceMessages() {
  LayerState& s = L();
  if (!s.started || s.servicing) return;
  s.servicing = true;
  {
    std::lock_guard<std::mutex> lock(gWakeMutex);
    gWoken = false;
  }

  // A pass takes time: on the virtual clock at least a millisecond, so that
  // a loop that looks at the clock between passes sees it move.
  if (gVirtual && !gVirtualMoved) MoveVirtualClock(1);
  gVirtualMoved = false;

  SDL_Event e;
  while (SDL_PollEvent(&e)) TranslateEvent(e);

  ScriptAction action;
  if (s.script.Next(timeGetTime(), &action)) {
    MarkBusy();
    PlayScriptAction(action);
  }
  if (s.script.Failed()) EndFailedScript();

  // Timers fire at most once a pass each: a slow pass does not make the
  // palette race to catch up.
  uint32_t now = timeGetTime();
  for (size_t i = 0; i < s.timers.size(); ++i) {
    WindowTimer t = s.timers[i];
    if (static_cast<int32_t>(now - t.due) < 0) continue;
    s.timers[i].due = now + t.period;
    MarkBusy();
    if (t.proc)
      t.proc(s.window, kMsgTimer, t.id, now);
    else
      Post(kMsgTimer, t.id, 0);
  }

  // Sounds that ended on the audio thread are told from this thread.
  AudioPollEnds();

  while (!s.queue.empty()) {
    QueuedMessage m = s.queue.front();
    s.queue.pop_front();
    Dispatch(m);
  }

  if (PaletteChangedSincePresent()) s.framePending = true;
  PresentIfDue();
  s.servicing = false;
}

int SetDisplayMode(int width, int height, int /*bits*/, int windowed, int /*unused*/) {
  LayerState& s = L();
  if (width <= 0 || height <= 0) return 0;
  s.displayWidth = width;
  s.displayHeight = height;
  s.windowed = windowed != 0;
  // A frame of another size does not fit the new mode's texture: nothing is
  // shown until the next flip brings a frame of the new size.
  if (s.shown.width != width || s.shown.height != height) {
    s.shown = Surface{};
    s.shownPixels.clear();
  }
  if (!s.window) return 1;
  LearnRefresh();
  SDL_SetWindowFullscreen(s.window, s.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (s.windowed) {
    SDL_SetWindowSize(s.window, width, height);
    SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  if (!s.renderer) return 1;
  if (s.texture) SDL_DestroyTexture(s.texture);
  // The frame's alpha is always opaque: a texture without alpha is copied to
  // the window as it is, where one with alpha would be blended pixel by pixel.
  s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_RenderSetLogicalSize(s.renderer, width, height);
  return s.texture ? 1 : 0;
}

void BeginSurfaceAccess(Surface*, int) {}

void EndSurfaceAccess(Surface* surface, int) {
  LayerState& s = L();
  if (!surface || !surface->pixels) return;
  const bool leftPicture = s.pictureShown;
  LeavePicture();
  const size_t bytes = static_cast<size_t>(surface->width) * surface->height;
  // Screen loops flip every pass: the same frame again is nothing to show,
  // and tells the pause of the pass that the screen has nothing to do. Of a
  // changed frame only what follows the part that stayed is copied.
  const bool comparable =
      !leftPicture && s.shown.pixels && s.shown.width == surface->width && s.shown.height == surface->height;
  const size_t same = comparable ? EqualBlocks(s.shownPixels.data(), surface->pixels, bytes) : 0;
  if (comparable && same == bytes) {
    s.sameFrameHanded = true;
    PresentIfDue();
    return;
  }
  if (comparable)
    std::memcpy(s.shownPixels.data() + same, surface->pixels + same, bytes - same);
  else
    s.shownPixels.assign(surface->pixels, surface->pixels + bytes);
  s.shown.width = surface->width;
  s.shown.height = surface->height;
  s.shown.pixels = s.shownPixels.data();
  s.framePending = true;
  MarkBusy();
  PresentIfDue();
}

bool ShowFullScreenPicture(const uint32_t* pixels, int width, int height) {
  LayerState& s = L();
  if (!s.window || !s.renderer) return false;
  const bool blank = !pixels || width <= 0 || height <= 0;
  SDL_Texture* texture = nullptr;
  if (!blank) {
    // RGB888 has no alpha, so the pixels' top byte is ignored.
    texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return false;
    // A photograph scales smoothly; the 8-bit display keeps its sharp pixels.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (SDL_UpdateTexture(texture, nullptr, pixels, width * 4) != 0) {
      SDL_DestroyTexture(texture);
      return false;
    }
  }
  if (s.pictureTexture) SDL_DestroyTexture(s.pictureTexture);
  s.pictureTexture = texture;
  if (blank) {
    s.picturePixels.clear();
    s.pictureWidth = s.pictureHeight = 0;
  } else {
    s.picturePixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
    s.pictureWidth = width;
    s.pictureHeight = height;
  }
  if (!s.pictureShown) SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  s.pictureShown = true;
  PresentPicture();
  return true;
}

void EndFullScreenPicture() {
  LayerState& s = L();
  if (!s.pictureShown) return;
  LeavePicture();
  if (s.shown.pixels) {
    s.framePending = true;
    PresentKeptFrame();
  } else if (s.renderer) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderPresent(s.renderer);
    ++s.presented;
  }
}

bool SaveDisplayedFrame(const std::string& path) {
  LayerState& s = L();
  // The window shows what the picture will: a frame kept for its refresh is
  // shown first.
  PresentKeptFrame();
  const bool picture = s.pictureShown && !s.picturePixels.empty();
  const bool frame = !s.pictureShown && s.shown.pixels;
  int w = picture ? s.pictureWidth : frame ? s.shown.width : s.displayWidth;
  int h = picture ? s.pictureHeight : frame ? s.shown.height : s.displayHeight;
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!rgb) return false;
  if (picture) {
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch);
      const uint32_t* from = s.picturePixels.data() + static_cast<size_t>(y) * w;
      for (int x = 0; x < w; ++x) row[x] = from[x] | 0xFF000000u;
    }
  } else if (frame) {
    ConvertToRgba(&s.shown, CurrentPalette(), static_cast<uint32_t*>(rgb->pixels), rgb->pitch);
  } else {
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0, 0, 0));
  }
  bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
  SDL_FreeSurface(rgb);
  return ok;
}

int GetSystemMetric(SystemMetric metric) {
  if (metric == kMetricFrameWidth) return 4;
  SDL_Rect r{0, 0, 640, 480};
  if (EnsureVideo() && SDL_GetDisplayUsableBounds(0, &r) != 0) SDL_GetDisplayBounds(0, &r);
  return metric == kMetricFullScreenWidth ? r.w : r.h;
}

void GetDesktopSize(int* width, int* height) {
  SDL_DisplayMode mode{};
  if (EnsureVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  } else {
    *width = 640;
    *height = 480;
  }
}

bool IsShiftDown() { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

bool IsHeadless() {
  if (!EnsureVideo()) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0;
}

void ShowMessageBox(const char* caption, const char* text, bool error) {
  std::fprintf(stderr, "%s: %s%s", caption, text, (*text && text[std::strlen(text) - 1] == '\n') ? "" : "\n");
  if (IsHeadless()) return;
  SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, caption, text, L().window);
}

CursorHandle LoadSystemCursor(SystemCursorKind kind) {
  if (!EnsureVideo()) return nullptr;
  SDL_SystemCursor id = kind == kCursorWait ? SDL_SYSTEM_CURSOR_WAIT
                        : kind == kCursorCross ? SDL_SYSTEM_CURSOR_CROSSHAIR
                                               : SDL_SYSTEM_CURSOR_ARROW;
  return SDL_CreateSystemCursor(id);
}

namespace {
SDL_Surface* LoadImageFile(const char* gamePath, int width, int height) {
  auto real = ResolveGamePath(gamePath);
  if (!real) return nullptr;
  SDL_Surface* image = IMG_Load(real->c_str());
  if (!image) return nullptr;
  if (image->w == width && image->h == height) return image;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled) {
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(image, nullptr, scaled, nullptr);
  }
  SDL_FreeSurface(image);
  return scaled;
}
}  // namespace

CursorHandle LoadCursorFile(const char* gamePath, int width, int height) {
  if (!EnsureVideo()) return nullptr;
  // The hot spot lives in the cursor file's directory entry, which the image
  // loader does not hand on.
  int hotX = 0, hotY = 0;
  if (FILE* f = OpenGameFile(gamePath, "rb")) {
    unsigned char head[14];
    if (std::fread(head, 1, sizeof head, f) == sizeof head && head[2] == 2) {
      hotX = head[10] | (head[11] << 8);
      hotY = head[12] | (head[13] << 8);
    }
    std::fclose(f);
  } else {
    return nullptr;
  }
  SDL_Surface* image = LoadImageFile(gamePath, width, height);
  if (!image) return nullptr;
  if (hotX >= width) hotX = width - 1;
  if (hotY >= height) hotY = height - 1;
  SDL_Cursor* cursor = SDL_CreateColorCursor(image, hotX, hotY);
  SDL_FreeSurface(image);
  return cursor;
}

IconHandle LoadIconFile(const char* gamePath, int width, int height) {
  if (!EnsureVideo()) return nullptr;
  return LoadImageFile(gamePath, width, height);
}

void SetPlatformCursor(CursorHandle cursor) {
  L().cursor = cursor;
  if (cursor) SDL_SetCursor(static_cast<SDL_Cursor*>(cursor));
}

CursorHandle CurrentPlatformCursor() { return L().cursor; }

uint32_t timeGetTime() { return (gVirtual ? gVirtualMs : RealMs()) + gClockAdvance; }

void AdvanceClock(uint32_t ms) { gClockAdvance += ms; }

void UseVirtualClock(bool on) {
  if (on == gVirtual) return;
  // timeGetTime reads on from where it stood, whichever clock it follows.
  if (on)
    gVirtualMs = RealMs();
  else
    gClockAdvance += gVirtualMs - RealMs();
  gVirtual = on;
}

bool VirtualClockOn() { return gVirtual; }

bool QueryPerformanceCounter(int64_t* count) {
  using namespace std::chrono;
  static const int64_t base = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  // On the virtual clock the counter moves with it, from the real reading
  // at its first use.
  *count = gVirtual ? base + static_cast<int64_t>(gVirtualTotalMs) * 1000000
                    : duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  return true;
}

bool QueryPerformanceFrequency(int64_t* frequency) {
  *frequency = 1000000000;
  return true;
}

// --- Presenting and waiting --------------------------------------------------

void HoldPresents(bool hold) {
  L().presentsHeld = hold;
  if (!hold) PresentIfDue();
}

void PresentKeptFrame() {
  LayerState& s = L();
  if (s.framePending && !s.presentsHeld) PresentShown();
}

uint64_t FramesPresented() { return L().presented; }

void SetPresentInterval(uint32_t ms) { L().intervalMs = ms; }

void WakeWindowLayer() {
  {
    std::lock_guard<std::mutex> lock(gWakeMutex);
    gWoken = true;
  }
  gWakeCondition.notify_all();
  if (const uint32_t type = gWakeEventType.load()) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
}

namespace {

// Milliseconds until a timer or the script's next command is due: 0 when
// one is due now, a large value when none is coming.
uint32_t MsUntilServiceDue() {
  LayerState& s = L();
  const uint32_t now = timeGetTime();
  uint32_t least = UINT32_MAX;
  for (const WindowTimer& t : s.timers) {
    const int32_t left = static_cast<int32_t>(t.due - now);
    least = std::min<uint32_t>(least, left <= 0 ? 0 : static_cast<uint32_t>(left));
  }
  return std::min(least, s.script.MsUntilDue(now));
}

// Something ServiceMessages would take now, other than what is due by the
// clock: a queued message, a wake, an event of the window.
bool MessagesWaiting() {
  LayerState& s = L();
  if (!s.queue.empty()) return true;
  {
    std::lock_guard<std::mutex> lock(gWakeMutex);
    if (gWoken) return true;
  }
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

// Blocks for at most ms or until a wake (or, with a real window, an event).
// Without a window the only events SDL makes itself are a quit on a signal
// and the like, seen when the block ends: it ends after kIdleWaitMs at most.
void BlockFor(uint32_t ms) {
  LayerState& s = L();
  if (s.windowless) {
    std::unique_lock<std::mutex> lock(gWakeMutex);
    gWakeCondition.wait_for(lock, std::chrono::milliseconds(std::min(ms, kIdleWaitMs)), [] { return gWoken; });
    return;
  }
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<uint32_t>(ms, INT32_MAX))) == 1) TranslateEvent(e);
}

// Sleeps ms as asked, waking only to show a kept frame when its refresh
// comes; on the virtual clock the time is passed at once.
void SleepShowing(uint32_t ms) {
  using namespace std::chrono;
  if (gVirtual) {
    MoveVirtualClock(ms);
    PresentIfDue();
    return;
  }
  const auto end = steady_clock::now() + milliseconds(ms);
  for (;;) {
    PresentIfDue();
    const auto now = steady_clock::now();
    if (now >= end) return;
    auto until = end;
    if (const uint32_t due = MsUntilPresentDue(); due != UINT32_MAX) until = std::min(until, now + milliseconds(due));
    std::this_thread::sleep_until(until);
  }
}

bool OnLayerThread() {
  const LayerState& s = L();
  return s.started && std::this_thread::get_id() == s.thread;
}

}  // namespace

void WaitForWindowEvents(uint32_t ms) {
  if (!OnLayerThread()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  using namespace std::chrono;
  if (gVirtual) {
    // Nothing comes from outside: the wait is over when the earliest of its
    // end, a timer and the script's next command comes, and so is the clock.
    PresentIfDue();
    if (MessagesWaiting()) return;
    MoveVirtualClock(std::min(ms, MsUntilServiceDue()));
    return;
  }
  const auto end = steady_clock::now() + milliseconds(ms);
  for (;;) {
    PresentIfDue();
    if (MessagesWaiting() || MsUntilServiceDue() == 0) return;
    const auto now = steady_clock::now();
    if (now >= end) return;
    uint32_t wait = static_cast<uint32_t>(ceil<milliseconds>(end - now).count());
    wait = std::min({wait, MsUntilServiceDue(), MsUntilPresentDue()});
    BlockFor(std::max<uint32_t>(wait, 1));
  }
}

void PauseScreenPass(uint32_t ms, uint32_t idleMs) {
  LayerState& s = L();
  if (!OnLayerThread()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // Nothing came in since the last pause: the loop waits for input with
  // nothing to do, which is what a script's "await idle" waits for. Only
  // when it also showed the same frame again does the pause block.
  const bool quiet = !s.busy;
  const bool block = quiet && s.sameFrameHanded;
  s.sameFrameHanded = s.busy = false;
  if (quiet) {
    NoteGameEvent(GameEvent::Idle);
    if (s.idleHook && s.idleHook()) {
      MarkBusy();
      return;
    }
  }
  if (block)
    WaitForWindowEvents(idleMs);
  else
    SleepShowing(ms);
  if (s.pauseLateMs) {
    if (gVirtual)
      MoveVirtualClock(s.pauseLateMs);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(s.pauseLateMs));
  }
}

void SleepMs(uint32_t ms) { PauseScreenPass(ms, kIdleWaitMs); }

void SetPauseLateness(uint32_t ms) { L().pauseLateMs = ms; }

// --- What the game tells the layer --------------------------------------------

bool GameEventsWanted() {
  const LayerState& s = L();
  return s.eventLog || (!s.script.Done() && !s.script.Failed());
}

void NoteGameEvent(GameEvent kind, const char* text, int a, int b) {
  LayerState& s = L();
  GameWatch& game = s.script.game;
  switch (kind) {
    case GameEvent::Idle:
      // Told once each time the game comes to rest.
      if (game.idle) return;
      LogEvent("idle", nullptr);
      break;
    case GameEvent::Screen:
      if (game.screen == (text ? text : "")) return;
      LogEvent("screen", text ? text : "");
      break;
    case GameEvent::Message:
    case GameEvent::Text:
      if (!text || !*text || !GameEventsWanted()) return;
      LogEvent(kind == GameEvent::Message ? "message" : "text", text);
      break;
    case GameEvent::Turn: {
      const std::string turn = std::to_string(a) + " side " + std::to_string(b);
      LogEvent("turn", turn.c_str());
      break;
    }
    case GameEvent::Exit:
      if (game.ending) return;
      LogEvent("exit", nullptr);
      break;
  }
  if (s.eventLog && kind != GameEvent::Text && kind != GameEvent::Message) std::fflush(s.eventLog);
  s.script.Note(kind, text, a, b);
}

const char* ReportedScreenName() { return L().script.game.screen.c_str(); }

void LoadInputScriptText(const std::string& text) {
  LayerState& s = L();
  // The new script starts from what the game shows now.
  const GameWatch game = s.script.game;
  s.script = InputScript{};
  s.script.game = game;
  ParseInputScript(text, &s.script);
  for (const std::string& w : s.script.warnings) std::fprintf(stderr, "VARN_SCRIPT: %s\n", w.c_str());
}

IdleHook SetIdleHook(IdleHook hook) {
  IdleHook before = L().idleHook;
  L().idleHook = hook;
  return before;
}
