#include "core/presenter.h"

#include <cstdarg>
#include <cstdio>

ScreenUpdatesSwitch ScreenUpdatesOn{1};

namespace {

const PresenterRec* gInUse = nullptr;

struct Formatted {
  char text[200];
  Formatted(const char* format, va_list args) { std::vsnprintf(text, sizeof text, format, args); }
};

}  // namespace

const PresenterRec& Present() { return gInUse ? *gInUse : *ScreenPresenter(); }

void UsePresenter(const PresenterRec* presenter) {
  if (!presenter) presenter = ScreenPresenter();
  gInUse = presenter;
  const bool was = ScreenUpdatesOn.on_ != 0;
  ScreenUpdatesOn.on_ = presenter->shows ? 1 : 0;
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
