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

// Topic 3: the deploy map screen.
const char kDeploymentHelp[] =
    "DEPLOYING YOUR FORCE**"
    "Your units start in a column along your own edge of the map. Move them into your deployment "
    "zone before the battle begins: the darkened column of hexes is the deployment line, and units "
    "may only be placed on your side of it. Attacking and advancing forces start further back than "
    "defenders.**"
    "Click an empty hex to place the current unit there; the next unit of the formation then becomes "
    "current. Click one of your units to make it current. Hold Shift to place a unit on a hex that "
    "other units already hold. Vehicles cannot be placed in buildings, and only units that swim may be "
    "placed on water (on a beach landing the attacker may use the water too).*"
    "Right-click a hex to turn the current unit to face it.**"
    "Deploy Entire Formation [a] places the whole formation of the current unit around the cursor hex. "
    "Next and Previous Unit [n] [p], Next Formation [g] and Find [f] move through your units; "
    "the Roster [h] and the unit roster [j] list them.*"
    "Load [l] puts a unit into a vehicle, and the load all button [d] mounts or dismounts the whole "
    "force. Entrench [e] digs every unit in, and the build button [x] lays minefields, wire, trenches "
    "and dragon's teeth while build points last.*"
    "Bombardments, airborne drops and spotter flights can be planned before the battle [b]. "
    "Fire Range [y] and Op-Fire filtering [0] decide how far and at what your units fire when the enemy "
    "moves. Rally Hex sets the point a formation falls back to.*"
    "Victory hexes [o], hex sides and the dark hexes of a sight check [v] [c] can be shown or hidden; "
    "[+] and [-] zoom the map.**"
    "Quit [q] ends the deployment and returns to the deployment menu.";

DataFile TextFile(const char* name, const char* text) {
  DataFile f{name, {}};
  f.bytes.assign(text, text + std::strlen(text));
  return f;
}

}  // namespace

std::vector<DataFile> HelpTextFiles() {
  return {TextFile("game data/text/help003.txt", kDeploymentHelp),
          TextFile("game data/text/help005.txt", kMapGeneratorHelp)};
}
