// The art of the shot effects: the projectiles in flight
// ("game data/graphics/anim0000.shp": frame 0 shell, 1 tracer, 2 guided
// missile, each pointing east with its origin at the centre) and the
// explosion runs of the icon files 15 and 64, drawn from fixed seeds as
// fireballs and smoke puffs that grow and fade.
//
// An explosion code c is drawn from icon file c / 100, frames c % 100 on:
// 1500 smoke burst and collapse, 1513 small shell, 1526 big shell, 1548
// medium shell and mines, 1561 machine-gun and small-arms hits, 1574 flame
// (13 frames each), 6400 napalm (13) and 6415 close-in defence and
// submunitions (30). Both icon files hold 100 frames; every frame outside a
// run is a single clear pixel. Colours are art colours 16..127 and the
// bright inks 244..249; the key colour 255 never appears.
#pragma once

#include <vector>

#include "datakit/data_file.h"
#include "datakit/shape_writer.h"

constexpr int kEffectFileFrames = 100;

struct EffectRun {
  int code;    // icon file * 100 + first frame
  int frames;  // frames drawn from the first one
};
// Every run the two icon files hold, in code order.
extern const EffectRun kEffectRuns[8];

std::vector<ShapeFrame> BuildProjectileFrames();
// The 100 frames of icon file 15 or 64; empty for any other file.
std::vector<ShapeFrame> BuildEffectIconFile(int file);

// anim0000.shp, icon0015.shp and icon0064.shp, under "game data/graphics/".
std::vector<DataFile> EffectsArtFiles();
