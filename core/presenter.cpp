/*
 * Routes what the rules show to one installed record of hooks. Until UsePresenter installs a
 * record, Present falls back to the registered screen presenter, so RegisterPresenters must run
 * before the first call. The Present... helpers format their text, then pass it to a hook of
 * whichever record is in use.
 */
#include "core/presenter.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

ScreenUpdatesSwitch ScreenUpdatesOn{1};

namespace {

const PresenterRec* gInUse = nullptr;
// Constant-initialised, so a registration made by another file's static constructor is not
// overwritten later in start-up.
const PresenterRec* gScreen = nullptr;
const PresenterRec* gQuiet = nullptr;

const PresenterRec* Registered(const PresenterRec* presenter) {
  if (!presenter) {
    // A program linked without the game's presenters cannot show anything;
    // say so instead of following a null record.
    std::fputs("No presenter: the program was linked without game/presenters.cpp.\n", stderr);
    std::abort();
  }
  return presenter;
}

// Cuts longer text to fit: 250 characters become 199 and the terminator. The text lives only until
// the calling helper returns, so a hook that keeps it must copy it.
struct Formatted {
  char text[200];
  Formatted(const char* format, va_list args) { std::vsnprintf(text, sizeof text, format, args); }
};

}  // namespace

const PresenterRec* ScreenPresenter() { return Registered(gScreen); }
const PresenterRec* QuietPresenter() { return Registered(gQuiet); }

void RegisterPresenters(const PresenterRec* screen, const PresenterRec* quiet) {
  gScreen = screen;
  gQuiet = quiet;
}

const PresenterRec& Present() { return gInUse ? *gInUse : *ScreenPresenter(); }

void UsePresenter(const PresenterRec* presenter) {
  if (!presenter) presenter = ScreenPresenter();
  gInUse = presenter;
  const bool was = ScreenUpdatesOn.on_ != 0;
  ScreenUpdatesOn.on_ = presenter->shows ? 1 : 0;
  // Runs only on a real change, after the switch is set: quiet installed over quiet (0 to 0) calls
  // nothing, so nested quiet scopes turn updates once.
  if (was != presenter->shows && presenter->updatesTurned) presenter->updatesTurned(presenter->shows);
}

void PresentMessage(MessageSpot at, uint8_t ink, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Formatted f(format, args);
  va_end(args);
  Present().Message(at, ink, f.text);
}

void PresentLine(MessageSpot at, uint8_t ink, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Formatted f(format, args);
  va_end(args);
  Present().Line(at, 0, ink, f.text, true);
}

void PresentInfo(MessageSpot at, uint8_t ink, bool clear, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Formatted f(format, args);
  va_end(args);
  Present().InfoLine(at, ink, f.text, clear);
}

void PresentMore(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Formatted f(format, args);
  va_end(args);
  Present().More(f.text);
}

void PresentPlain(MessageSpot at, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Formatted f(format, args);
  va_end(args);
  // PlainLine does not clear, so the old message must go first.
  Present().ClearPane(PresenterPane::kMessage, 0);
  Present().PlainLine(at, f.text, true);
}
