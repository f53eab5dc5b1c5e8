// datakit FOLDER: writes the starter game folder into FOLDER.
// datakit --fuzz-seeds STARTER CORPUS TARGET: writes the first inputs of the
// fuzz target TARGET, made from the files of the starter folder STARTER
// (the datakit's and the starter campaign's), into the corpus folder CORPUS.
#include <cstdio>
#include <cstring>
#include <string>

#include "datakit/fuzz_seeds.h"
#include "datakit/starter_folder.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: datakit FOLDER\n"
               "writes the starter game folder into FOLDER\n"
               "usage: datakit --fuzz-seeds STARTER CORPUS TARGET\n"
               "writes the first inputs of the fuzz target TARGET, made from the starter folder STARTER, into "
               "CORPUS\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (argc == 5 && std::strcmp(argv[1], "--fuzz-seeds") == 0) {
    if (!WriteFuzzSeeds(argv[4], argv[2], argv[3], &error)) {
      std::fprintf(stderr, "datakit: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') return Usage();
  if (!WriteStarterFolder(argv[1], &error)) {
    std::fprintf(stderr, "datakit: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
