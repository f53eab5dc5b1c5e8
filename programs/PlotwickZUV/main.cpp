// PlotwickZUV, the scenario utility.
#include "scenutil/forms/scenutil_app.h"

int main(int argc, char** argv) { return ScenutilMain(argc, argv); }
