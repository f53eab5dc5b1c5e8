// datakit FOLDER: writes the starter game folder into FOLDER.
#include <cstdio>
#include <string>

#include "datakit/starter_folder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: datakit FOLDER\nwrites the starter game folder into FOLDER\n");
    return 2;
  }
  std::string error;
  if (!WriteStarterFolder(argv[1], &error)) {
    std::fprintf(stderr, "datakit: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
