/*
 * Holds the in-game help as string constants and turns each into an in-memory file for the game's
 * text folder. HelpTextFiles lists the constants by topic number, makes a path from each number
 * and has TextFile pair that path with the text's bytes; nothing is written to disk here. The
 * pieces of a constant are joined by the compiler with nothing between them, so the space that
 * ends a piece is what keeps two words apart. The asterisks are part of the text and go into the
 * file unchanged, and the texts contain no line feeds, so each file is one long line.
 */
#include "datakit/help_texts.h"

#include <cstdio>
#include <cstring>

namespace {

// Topic 0: the start menu.
const char kMainHelp[] =
    "WELCOME TO QXZUV**"
    "QXZUV is a game of ground combat from 1946 on, fought turn by turn on a map of hexes. Each side "
    "buys its forces from the order of battle of its nation, places them on its half of the map and "
    "then gives orders to every unit, turn after turn, until the battle ends.**"
    "The start menu: pick a battle type (an assault, an advance, a meeting engagement or a delay), "
    "a campaign or a saved game. The set-up screens let you choose the nations, the date, the map "
    "and who commands each side: a human player or the computer.**"
    "Purchase: your points buy formations and single units. The unit lists show the types your nation "
    "fields at the battle date; the Encyclopaedia shows every type of any nation with its data sheet.**"
    "Deployment: place your units on your side of the map, or let the computer do it.**"
    "Battle: each turn you move and fire with your units, then the other side does the same, and "
    "units that are not moving may fire at enemies that move in their sight. Victory hexes give "
    "points to the side that holds them at the end of the battle.**"
    "Preferences: the preferences screen turns sound, animation and the realism rules on and off, "
    "and sets the strength of each player. In a game between two human players only the general "
    "preferences may change once the battle has begun.**"
    "The help screens of the game, of deployment, of e-mail games, of the scenario editor and of "
    "the map generator are reached with the buttons on the right of this screen.";

// Topic 1: games played by e-mail.
const char kPbemHelp[] =
    "PLAYING BY E-MAIL**"
    "Two players can fight a battle without sitting at the same computer. Each plays his own side's "
    "turn, saves the game into a slot and sends the saved file to the other player, who copies it "
    "into his own game folder and loads it to play his turn.**"
    "Passwords: each player may give his side a password when the game starts. The game then asks "
    "for it before that side's turn is shown, so that neither player can look at the other's forces.**"
    "Fair play: the saved game carries the order of battle files and the preferences it was started "
    "with. A game whose files were changed on the way is refused with a message naming what "
    "differs.**"
    "Keep the same version of the game and of its data on both computers.";

// Topic 2: the orders map.
const char kGameHelp[] =
    "PLAYING A TURN**"
    "The map shows your units and every enemy unit your side can see. Click a unit to make it the "
    "current unit; its details are shown in the panel under the map.**"
    "Moving: with a unit selected, click a hex to move it there. The path is drawn as it goes, and "
    "the move stops when the unit runs out of movement or meets an enemy. Units that move may be "
    "fired upon by enemies that see them.**"
    "Firing: pick a target with the target button, or click an enemy unit with the fire button. "
    "Each weapon has its own range, rounds and chance to hit; a unit that has fired may not be able "
    "to move far afterwards.**"
    "Headquarters: units out of contact with their headquarters act late and rally less often. The "
    "formation screen shows who commands whom.**"
    "The buttons of the right panel: next and previous unit, find the current unit, zoom, the "
    "rally point, the unit roster, the preferences, this help, and the end of the turn.";

// Topic 4: the scenario editor's map edit screen.
const char kEditorHelp[] =
    "THE SCENARIO EDITOR**"
    "The editor builds battles for others to play. Place the units of both sides on the map, set "
    "the victory hexes and their values, and choose the length of the battle in turns.**"
    "Units can be edited one by one: their weapons, rounds, experience and morale. Leaders can be "
    "given a name, a rank and ratings.**"
    "The map itself is changed with the map edit screen: pick a kind of ground or an object and "
    "click the hexes it should cover. The map generator makes a new map from a few numbers.**"
    "Save the scenario into a slot; it is then offered among the scenarios of the start menu.";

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

// Builds one file from a path and a zero-terminated text. The text is taken as plain data and is
// never used as a format string, so a percent sign in a help text would need no doubling. Neither
// pointer may be null: the text goes straight to strlen, which has to read it.
DataFile TextFile(const char* name, const char* text) {
  DataFile f{name, {}};
  // The range ends just before the terminating zero, so the file holds the characters alone: a
  // text "AB" gives two bytes, not three. An empty text would give a file of no bytes. A zero
  // inside a text would end the file there, because strlen stops at the first one.
  f.bytes.assign(text, text + std::strlen(text));
  return f;
}

}  // namespace

// Returns the files in topic order, so a file's position in the result is also the number in its
// name: element 3 is help003.txt. The list is built afresh on every call and belongs to the
// caller, who may change it without touching the constants or a later call's result.
std::vector<DataFile> HelpTextFiles() {
  // The position in this array is the topic number, and nothing else ties a text to its file. The
  // order differs from that of the definitions above, where the deployment text comes last
  // although it is topic 3. Swapping two entries would still compile but would put each text under
  // the other's number, so a new topic belongs at the end, where it leaves the existing numbers
  // alone.
  const char* const texts[] = {kMainHelp, kPbemHelp, kGameHelp, kDeploymentHelp, kEditorHelp, kMapGeneratorHelp};
  std::vector<DataFile> files;
  // The bound is written out and has to match the number of entries in the array. With a smaller
  // one the last topics would get no file, and with a larger one the loop would read past the end
  // of the array. Adding a seventh text therefore means changing the bound to 7 as well.
  for (int topic = 0; topic < 6; ++topic) {
    // A finished path takes 26 characters and its terminating zero, 27 of the 40 bytes. A longer
    // folder name has to stay within the rest, since snprintf cuts what does not fit instead of
    // overrunning the buffer, and a cut path would lose its ending.
    char name[40];
    // The precision in %.3d pads the number with zeros to at least three digits, so topic 0 gives
    // "game data/text/help000.txt" and topic 5 "game data/text/help005.txt". The path is relative
    // and uses forward slashes; putting it under a real folder is left to whoever takes the list.
    std::snprintf(name, sizeof name, "game data/text/help%.3d.txt", topic);
    files.push_back(TextFile(name, texts[topic]));
  }
  return files;
}
