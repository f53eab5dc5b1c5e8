// The pages the launcher opens: the game manual "game notes/qxzuvguide.htm",
// the data editor's help page "tolvane/TLZUVHelp.htm" and the two local
// pages behind the launcher's web buttons, "game notes/winqxzuv_page.htm"
// and "game notes/discussion_group.htm" (we have no web site).
#pragma once

#include <vector>

#include "datakit/data_file.h"

std::vector<DataFile> LauncherPageFiles();
