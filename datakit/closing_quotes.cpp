/*
 * Turns a fixed table of closing lines into one small in-memory file each. ClosingQuoteFiles walks
 * the table in order, derives the numbered path from the position in the table and copies the
 * characters unchanged into the file's bytes. Nothing is written to disk here: the caller receives
 * the list and decides what becomes of it. The table's order is therefore the numbering of the
 * files, and moving a line moves it to another file name.
 */
#include "datakit/closing_quotes.h"

#include <cstdio>
#include <string>

namespace {

// Our own lines, one per file. A "*" ends a line where the text viewer's
// own break would leave a line as wide as the closing screen's box at 640
// (centred, it would stand out of the box by a pixel).
const char* const kQuotes[kClosingQuotes] = {
    "A plan survives until the first hedgerow. After that it is a guess with a map attached.",
    "The hill you did not take will watch you all afternoon.",
    "Ammunition is counted twice: once in the morning and once when it is too late.",
    "An empty road is the loudest warning on the battlefield.",
    "Every river looks narrow from the staff car.",
    "Smoke hides you from the enemy and from your own guns alike.",
    "The tank that fires first is usually the tank that fires again.",
    "Reserves are courage kept in a box. Open the box in time.",
    "Mud has won more battles than any general, and it never asks for a medal.",
    "The radio is silent exactly when you need it to speak.",
    "A good position is one you can leave when you must.",
    "Infantry take ground. Everything else only borrows it.",
    "The enemy also has a plan, and he is studying yours.",
    "Night does not stop the war. It only makes it harder to count the cost.",
    "Dig first, then argue about where to dig.",
    "A village is a fortress that nobody built on purpose.",
    "Every minute the artillery waits is a minute the enemy moves.",
    "Maps are flat. The ground never is.",
    "Victory belongs to the side that makes the last mistake.",
    "No unit is ever at full strength except on paper.",
    "The best ambush is the one the enemy walks into willingly.",
    "Fuel is the blood of an armoured column. Watch it bleed.",
    "Courage is common. Good judgement under fire is rare.",
    "The bridge you need is always the one that was blown.",
    "A commander who cannot see the field*must trust those who can.",
    "Silence along the line is not peace. It is the enemy thinking.",
    "Speed is armour that weighs nothing.",
    "The worst weather always arrives on the day of the attack.",
    "Do not reinforce failure. Reinforce the crack that is already opening.",
    "A soldier carries his own weight and the weight of every order.",
    "Wire does not stop an attack. It only tells you where the attack will be.",
    "The flank is where battles are decided and where they are forgotten.",
    "What the scouts did not report is what the enemy brought.",
    "A ridge line is a promise: whoever holds it sees tomorrow first.",
    "Mines are patient. They will wait years for the wrong footstep.",
    "Rest is a weapon too. Tired men make tired decisions.",
    "A feint that is not believed is only a waste of good men.",
    "Hold the crossroads and the enemy must come to you.",
    "The sun rises on the side that kept its nerve through the night.",
    "There is no such thing as a quiet sector,*only a sector that is waiting.",
    "Counter-battery fire is a conversation nobody wants to finish second.",
    "An attack without supply lines is a long walk toward surrender.",
    "Woods swallow armies. Send infantry first.",
    "The first report is always wrong. The second report is wrong in a new way.",
    "Every hex you leave behind must be taken again by someone.",
    "A broken unit can still be rallied. A broken plan rarely can.",
    "Never assume the enemy has the same map you do.",
    "The gun you hid is worth three you left in the open.",
    "Some victories cost more than defeat.",
    "Ground taken at dusk is ground defended at dawn.",
    "Air superiority is a loan, and the interest is paid in fuel.",
    "The dead know every mistake of the living. They simply cannot tell anyone.",
    "An order that cannot be understood will be followed anyway, badly.",
    "Every battle is fought twice: once on the field and once in the retelling.",
    "When the enemy retreats in good order, he is choosing his next battlefield.",
    "The shortest route across the map is the one the enemy expects.",
    "Armour is only as strong as the infantry walking beside it.",
    "A commander who never rests makes the same mistake twice.",
    "Fields of fire are drawn in peace and tested in war.",
    "The town that shelters you also hides whoever comes for you.",
    "Keep something back. The battle always lasts longer than you think.",
    "A tired gunner misses. A frightened one misses faster.",
    "The road behind you is as important as the road ahead.",
    "Terrain does not take sides, but it does keep score.",
    "If the plan is perfect, check the date on the intelligence.",
    "Nobody remembers the unit that held the line, until the line breaks.",
    "A single machine gun in the right place can stop a company.",
    "Surprise is the cheapest weapon and the hardest to buy.",
    "The enemy's mistakes are gifts. Do not refuse them out of caution.",
    "Command is the art of being less confused than everyone else.",
    "There is always one more tree line.",
    "The sky can be an ally or an informer. Learn which before you move.",
    "Shells fall where the map says. Men stand where the ground allows.",
    "A position without an exit is not a position. It is a trap you built yourself.",
    "Fear spreads faster than any order.",
    "The weakest point of an attack is the moment it succeeds.",
    "A valley is a corridor for those who move and a coffin for those who stop.",
    "Patience is a form of firepower.",
    "The scout who comes back is worth more than the one who went furthest.",
    "Victory points are counted at the end. Casualties are counted all along.",
    "When in doubt, look at the ground again.",
    "No battle ends when the shooting stops. It ends when the wounded are home.",
    "Every crossing point is watched by somebody.",
    "A defender who never moves has already lost half the battle.",
    "The clock is an enemy that nobody can outflank.",
    "Confidence is a fine thing in a soldier*and a dangerous one in a plan.",
    "The best reconnaissance is done before the first shot is fired.",
    "Heavy guns win arguments. Light feet win battles.",
    "The enemy you cannot see is the one you must prepare for.",
    "Morale is the reserve that never appears on the order of battle.",
    "A good retreat is harder than a good attack, and far less celebrated.",
    "When the artillery lifts, the real battle begins.",
    "Each turn is a chance to be right, or to be wrong more slowly.",
    "A flag on a hill is a target before it is a trophy.",
    "The commander who learns from yesterday has already won part of today.",
    "There are no empty hexes,*only hexes you have not searched yet.",
    "Tanks are kings on open ground and beggars in the streets.",
    "Victory is a habit built one careful turn at a time.",
    "Move as if the enemy is watching. He usually is.",
    "The war goes on without you. Rest now, commander. The maps will wait.",
};

}  // namespace

// Builds the whole list anew on each call and hands it over by value, so the caller may change or
// move it freely. The element at index i belongs to file number i + 1. The table is sized by
// kClosingQuotes: one line too many does not compile, but one too few does, and leaves a null
// pointer at the end that std::string must not be built from. Change the constant and the table
// together.
std::vector<DataFile> ClosingQuoteFiles() {
  std::vector<DataFile> files;
  // The index counts from 0 and the file names from 1. At i = 17 the path ends in endquote18.txt
  // and the bytes are the 35 characters of the line about maps being flat; the last pass, i = 99,
  // makes endquote100.txt.
  for (int i = 0; i < kClosingQuotes; ++i) {
    // The longest path made here, the one numbered 100, takes 30 characters and the closing zero,
    // so 48 leaves room. A longer folder name must still fit, because snprintf would cut the path
    // short without any error seen here.
    char path[48];
    std::snprintf(path, sizeof path, "game data/text/endquote%d.txt", i + 1);
    // A named string gives the vector below its begin and end from one and the same object; two
    // separate temporaries would give iterators that do not belong together. It also finds the
    // length, which the bare pointer does not carry.
    const std::string text = kQuotes[i];
    // The path is copied out of the buffer into the DataFile's own string, so the next pass can
    // reuse the name without touching earlier entries. The bytes hold the text alone, with neither
    // a closing zero nor a line end added. A "*" goes through as an ordinary character: file 25
    // keeps the one between "field" and "must", and breaking the line there is left to the viewer.
    files.push_back({path, std::vector<uint8_t>(text.begin(), text.end())});
  }
  return files;
}
