/*
 * Turns a built-in table of English texts into in-memory data files, one per table row. Each row
 * pairs a bare file name with a text; the single public function walks the rows in order, builds a
 * path from the name and copies the characters of the text into a byte vector. The table is
 * constant and nothing else is kept between calls, so there is no set-up and no order of calls to
 * respect. Nothing is written to disk here: the caller receives the paths and bytes.
 */
#include "datakit/outcome_texts.h"

#include <string>

namespace {

// One row of the table. Both pointers refer to character arrays that live as long as the program,
// so a row owns nothing and needs no clean-up. Neither may be null, since both are read as
// zero-terminated strings.
struct OutcomeText {
  // The file name without folder or extension, which are added when the file is built: "spec01"
  // becomes "scenarios/spec01.txt".
  const char* name;
  // The "*" marks are kept as ordinary characters and go into the file unchanged. Two in a row end
  // a line and then an empty one, which is how headings and paragraphs are set apart.
  const char* text;
};

// The debriefing of a decisive victory lists what the force did well, line
// by line, so it is longer than one page.
const char kDecisiveVictory[] =
    "DECISIVE VICTORY**"
    "The enemy force is broken and its survivors are falling back in disorder. Your objectives are "
    "held and the ground between them is yours.**"
    "From the divisional debriefing:*"
    "- the reconnaissance screen found the enemy's main body before it found ours;*"
    "- the artillery fire plan landed on the assembly areas while the enemy was still mounting up;*"
    "- the armour moved from cover to cover and fired from the halt;*"
    "- the infantry cleared the villages house by house and did not leave them to the tanks;*"
    "- the anti-tank teams waited for the flank shots and did not give away their positions early;*"
    "- the engineers opened the minefield lanes in time and marked them well;*"
    "- the mortars laid smoke where the advance crossed open ground;*"
    "- the headquarters kept in touch with every company through the whole battle;*"
    "- the reserve was held back until the enemy had committed his own, then sent in at once;*"
    "- casualties were brought back and the wounded reached the aid posts;*"
    "- ammunition and fuel came forward before the units ran short;*"
    "- prisoners were sent to the rear under guard and questioned quickly.**"
    "What the enemy did:*"
    "- he attacked on too wide a front and could not mass his armour;*"
    "- his artillery fired on the old positions after we had moved;*"
    "- his infantry dismounted too late and too far from their objectives;*"
    "- his reserve arrived piecemeal and was beaten one company at a time.**"
    "Losses on both sides have been counted. Units that fought well will be named in the report, and "
    "the leaders who led them can expect promotion.**"
    "Lessons for the next battle:*"
    "- keep the reconnaissance going after first contact;*"
    "- move the guns forward with the advance;*"
    "- dig in as soon as an objective is taken: the counter-attack always comes;*"
    "- watch the flanks: a victory is lost quickly to a force that nobody saw coming.**"
    "What the companies report:*"
    "- the lead tank company took the crossroads in the first hour and held it all day;*"
    "- the second company fought off three counter-attacks on the ridge;*"
    "- the mechanised infantry cleared the wood line under fire;*"
    "- the reconnaissance troop stayed behind the enemy lines and called down the guns;*"
    "- the anti-tank platoon knocked out the enemy's leading vehicles at the bridge;*"
    "- the mortar platoon fired its whole load and came back for more;*"
    "- the engineers blew the culvert before the enemy armour could use it;*"
    "- the air defence section drove off the attack helicopters over the river;*"
    "- the signals detachment kept the radio net open through the jamming;*"
    "- the supply column drove through the night with ammunition and fuel;*"
    "- the medical company treated every wounded man brought to it;*"
    "- the military police kept the roads to the front clear of traffic.**"
    "Well done. The force stands ready for its next task.";

// Row order is the order of the returned files. Names must differ, because nothing checks for two
// rows that give the same path. Adjacent literals are joined with nothing between them, so a piece
// that breaks off in mid-sentence needs its own trailing space, or two words run together.
const OutcomeText kTexts[] = {
    {"scendd",
     "DECISIVE DEFEAT**"
     "Your force has been broken. Its survivors are streaming back from the battlefield, and the "
     "enemy holds every objective.**"
     "Regroup, count what is left, and think about where the battle was lost: the ground you chose, "
     "the moment the reserve went in, or the fire that never came."},
    {"scenmd",
     "MARGINAL DEFEAT**"
     "The enemy has the better of the day. Your force falls back in order, but the objectives are "
     "his.**"
     "The losses on both sides were heavy. With a little more weight at the decisive point the "
     "result might have gone the other way."},
    {"scendrw",
     "DRAW**"
     "Neither side could force a decision. Both forces hold what they held, and both have paid for "
     "it.**"
     "The front settles down for the night; patrols go out, and the staff begin to plan the next "
     "attempt."},
    {"scenmv",
     "MARGINAL VICTORY**"
     "Your force has the better of the day. The enemy falls back and most of the objectives are "
     "yours.**"
     "The victory was hard won: the enemy is not beaten yet, and he will be back once he has brought "
     "up his reserves."},
    {"scendv", kDecisiveVictory},
    // The interludes of the campaigns' special battles.
    {"spec01",
     "ENEMY ADVANCE**"
     "Before your force could rest and refit, the enemy has struck. His columns are already moving "
     "up the roads towards your positions.**"
     "There is no time to bring up replacements. Hold him off with what you have, give ground only "
     "when you must, and make him pay for every hex."},
    {"spec02",
     "A CHANCE TO STRIKE**"
     "Reconnaissance reports the enemy falling back, his rear guard thin and his units out of "
     "order.**"
     "If you attack now, before he can dig in, you may catch him off balance. But your own force has "
     "not been refitted, and its losses are not yet made good.**"
     "Attack at once, or refit your forces and fight the next battle at full strength?"},
    {"spec99",
     "COMMANDER LOST**"
     "Your force commander has fallen. Without him the force cannot go on: the campaign is over.**"
     "The survivors are withdrawn from the front, and the staff will count what was won and what "
     "was lost."},
};

}  // namespace

// Builds a fresh list on every call and hands it over by value, so a caller may change or move the
// files without touching the table.
std::vector<DataFile> OutcomeTextFiles() {
  std::vector<DataFile> files;
  for (const OutcomeText& t : kTexts) {
    // The length is found by scanning to the terminating zero, so a zero character inside a text
    // would cut the file short there.
    const std::string text(t.text);
    // The folder is made a std::string first because two plain character pointers cannot be joined
    // with +. The byte vector takes exactly the characters of the text, without the terminating
    // zero: "DRAW**" at the head of "scendrw" gives six bytes, the last two both "*".
    files.push_back({std::string("scenarios/") + t.name + ".txt", std::vector<uint8_t>(text.begin(), text.end())});
  }
  return files;
}
