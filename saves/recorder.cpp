// Nothing is recorded yet: fills go straight to the pane.
#include "saves/recorder.h"

#include "shell/screen.h"

void FillPaneRecorded(int pane, int colour) {
  if (pane >= 0 && pane < kPaneCount) FillPane(PaneTable[pane].pane, colour);
}
void FreeRecorderStream(int) {}
// No recording runs yet, so no stream takes the event.
int RecordEvent(int, ...) { return 0; }
