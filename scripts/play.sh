#!/usr/bin/env bash
# Installs, builds the release programs, writes the starter game folder, puts
# the game, the map editor, the launcher, the scenario utility and the data editor in it and
# starts the game. The build runs as many compilers at once as
# CMAKE_BUILD_PARALLEL_LEVEL or a -j of MAKEFLAGS says, else one a core.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARN_TESTS=OFF -DVARN_BENCH=OFF >/dev/null
ninja -C build/release -j "$(build_jobs)" winQXZUV VarnMapEdit Prefdeck tolvanezuv PlotwickZUV datakit starter_campaign starter_scenarios
GAME_FOLDER="${VARN_GAME_FOLDER:-$PWD/play}"
build/release/datakit "$GAME_FOLDER"
build/release/starter_campaign "$GAME_FOLDER"
build/release/starter_scenarios "$GAME_FOLDER"
cp build/release/winQXZUV build/release/VarnMapEdit build/release/Prefdeck build/release/PlotwickZUV "$GAME_FOLDER/"
# The data editor lives in its own folder, from which it finds the game folder.
cp build/release/tolvanezuv "$GAME_FOLDER/tolvane/"
echo "The game folder is $GAME_FOLDER"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  # An input script to start from: it plays as if a person typed it.
  cat >"$GAME_FOLDER/example-script.txt" <<'SCRIPT'
# An example input script (README.md, "Running headless and scripted input"):
# it ends the splash picture, waits for the start menu, keeps a picture of it
# in start-menu.png and quits.
key Esc
wait 1000
snapshot start-menu.png
quit
SCRIPT
  cat <<MSG
There is no display here, so the game cannot open its window.
To run it without one, with the example input script written into the game
folder (see README.md); the start menu is then in start-menu.png there:
  cd "$GAME_FOLDER" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VARN_SCRIPT=example-script.txt ./winQXZUV
MSG
  exit 0
fi
cd "$GAME_FOLDER" && exec ./winQXZUV
