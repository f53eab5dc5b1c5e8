#include "datakit/help_texts.h"

#include <cstring>

namespace {

// Topic 5: the map generator screen.
const char kMapGeneratorHelp[] =
    "THE MAP GENERATOR**"
    "The generator builds a new battle map from the numbers listed down the right of the screen. "
    "They start as the values of the current battle location. Click a number to type a new one, "
    "then press the generate button [g] to see what the numbers give. Every run draws afresh, "
    "so two maps made with the same numbers still differ.**"
    "Urbanisation: 0 no buildings, 1 to 3 farms and hamlets, 4 villages, 5 a town, 6 and above a city. "
    "Large maps get a little more.*"
    "Hill Density: how many ridges of hills are raised. Max Hill Height (0 to 15) is the top level of "
    "the highest hill, Hill Base Size how many hexes a hill takes to fall by one level: small values "
    "make steep hills, large values broad ones.*"
    "Streams/Marsh: how many streams cross the map, and how much marsh they leave along their banks.*"
    "Tree Level and Orchard Level: woods and orchards. Grass Level: long grass and open ground. "
    "Field Level: how many fields and crops. Rough Level: the chance of rough and broken ground.*"
    "Mud Level: patches of mud, or of bare earth on a desert map.*"
    "River Trees, River Marsh, River Mud and River Rough: what grows along streams and rivers. "
    "A River Rough above 100 may dry the streams up altogether.*"
    "Road Code: 0 plain roads, 1 hedgerows along the roads, 2 trees along them, 3 to 5 trees and rough "
    "ground, 255 never anything.*"
    "Ter Mod Code: 0 nothing, 1 hedged fields with banks, 2 banked fields, 3 and 4 trees and rough "
    "round the fields, 5 roads on embankments, 6 now and then bordered fields, 7 a battlefield "
    "already fought over.*"
    "Lakes and Marsh: lakes and stretches of marsh. Arid and Savannah give dry or grassland ground; "
    "only one of the two can be on, and neither in winter.*"
    "Season: 0 desert, 1 summer (you are asked whether the summer is a jungle one), 2 winter.**"
    "The zoom buttons [+] and [-] change the scale of the map, the save button [s] keeps the map in "
    "a map slot, and the quit button [q] goes back with the map as it stands.";

}  // namespace

std::vector<DataFile> HelpTextFiles() {
  DataFile f{"game data/text/help005.txt", {}};
  f.bytes.assign(kMapGeneratorHelp, kMapGeneratorHelp + std::strlen(kMapGeneratorHelp));
  return {f};
}
