/*
 * Sorts drawn text into messages and plain text by looking its pane up in the pane table, then
 * reports it as a game event.
 */
#include "shell/event_report.h"

#include "platform/window.h"
#include "shell/screen.h"

namespace {

bool IsMessagePane(const PaneRec* pane) {
  if (!pane) return false;
  if (pane == PaneTable[kPaneMessage].pane || pane == PaneTable[kPaneInfoLine].pane) return true;
  // Only taken slots count: a pane matching just a free slot is plain text.
  for (int n = kFirstFreePane; n < kPaneCount; ++n)
    if (PaneTable[n].taken && PaneTable[n].pane == pane) return true;
  return false;
}

}  // namespace

void ReportDrawnText(const PaneRec* pane, const char* text) {
  if (!text || !*text || !GameEventsWanted()) return;
  NoteGameEvent(IsMessagePane(pane) ? GameEvent::Message : GameEvent::Text, text);
}
