// Included once by a fuzz target whose readers are driven through files the
// game's own writers replace: a target writes and reads its files thousands
// of times a second and throws them away, so the writers' wait for the disk
// (fsync) is taken out of the program.
#pragma once

#include <unistd.h>

extern "C" int fsync(int) { return 0; }
