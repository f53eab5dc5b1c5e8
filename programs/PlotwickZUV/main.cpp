// PlotwickZUV, the scenario utility.
#include "programs/form_tools/no_display.h"
#include "scenutil/forms/scenutil_app.h"

// Installs the no-display message handler first, then exits with whatever ScenutilMain returns.
int main(int argc, char** argv) {
  form_tools::ExitWithoutADisplay();
  return ScenutilMain(argc, argv);
}
