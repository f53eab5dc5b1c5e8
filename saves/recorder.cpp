// Nothing is recorded yet: fills go straight to the pane.
#include "saves/recorder.h"

#include "shell/screen.h"

void FillPaneRecorded(int pane, int colour) {
  if (pane >= 0 && pane < kPaneCount) FillPane(PaneTable[pane].pane, colour);
}
void FreeRecorderStream(int) {}
