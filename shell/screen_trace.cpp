/*
 * Formats each line, cut to 399 characters, on the stack, so the hook must copy what it keeps.
 */
#include "shell/screen_trace.h"

#include <cstdarg>
#include <cstdio>

ScreenTraceWriter ScreenTraceHook = nullptr;

void TraceScreen(const char* format, ...) {
  if (!ScreenTraceHook) return;
  char line[400];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  ScreenTraceHook(line);
}
