// The data editor's help page "tolvane/TLZUVHelp.htm": our own page on its
// pages, commands and keys, opened by the editor's Help button and by the
// launcher.
#pragma once

#include "datakit/data_file.h"

DataFile EditorHelpFile();
