/*
 * Builds the HTML pages opened from the launcher and the data editor as in-memory files. The page
 * bodies are constant raw strings, and LauncherPageFiles pairs each with a path and a title and
 * passes it through Page, which adds the shared head, style sheet and main heading. There is no
 * shared mutable state and no required order of calls. The bodies quote paths, limits and button
 * names as plain prose that nothing here checks, so a change to one of those has to be carried
 * into the text by hand.
 */
#include "datakit/launcher_pages.h"

#include <string>

namespace {

// Wraps a body fragment into a complete document. The title is used twice, in the title element
// and as the h1, so bodies start their own headings at h2. Neither title nor body is escaped: a
// literal "<", ">" or "&" must arrive as an entity, as the "&lt;&lt; Back" button does in the
// editor help. The style is inline and covers table cells too, so the bodies can use bare td and
// th tags and the page needs no other file to display properly.
DataFile Page(const char* path, const std::string& title, const std::string& body) {
  // The adjacent literals are joined by the compiler before any "+" is applied. Each "+" therefore
  // has a std::string on one side; putting one between two bare literals would not compile.
  const std::string text = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                           "</title>\n<style>body { font-family: sans-serif; max-width: 46em; margin: 2em auto;"
                           " line-height: 1.45; color: #1b2418; } h1, h2 { color: #3b4a2a; }"
                           " td, th { padding: 0.2em 0.8em; text-align: left; vertical-align: top; }</style>\n"
                           "</head>\n<body>\n<h1>" +
                           title + "</h1>\n" + body + "</body>\n</html>\n";
  // Copies exactly the characters of the text, with no terminating zero. They are written out
  // unconverted, so anything beyond ASCII in a title or body has to be UTF-8 already to match the
  // charset declared in the head.
  return {path, std::vector<uint8_t>(text.begin(), text.end())};
}

// The game manual, as a body fragment for Page. In a raw string, line breaks and backslashes reach
// the page as typed, and a C++ comment placed inside would be shown to the reader. A closing
// parenthesis directly followed by a double quote would end the literal early, which is easy to do
// with an attribute value that ends in a parenthesis. The Help row of the tabs table counts the
// pages that LauncherPageFiles returns, so adding or dropping one there means rewording that row.
const char* const kGuide = R"(<p>The Varn Workshop is a turn-based tactical wargame of ground combat from 1946 on,
fought on a hex map. Two sides, each played by a person or by the computer, buy their forces from the
orders of battle of their nations, deploy them and fight a battle of up to 99 turns.</p>

<h2>Starting</h2>
<p>Start the launcher <b>Prefdeck</b> in the game folder. Its <b>Play WinQXZUV</b> button starts the game
and closes the launcher; the game reads its settings from <code>game data/Varngame.ini</code>, which
only the launcher writes. Every change in the launcher is written at once.</p>

<h2>The launcher's tabs</h2>
<table>
<tr><th>Main</th><td>The introduction on or off, full screen or a window, the screen or window size,
the two nations of the default battle and its date.</td></tr>
<tr><th>Misc</th><td>The width of the map edge zone in which the mouse scrolls the map, the scroll delay,
unit and formation numbers, the unit of most ranges (yards, metres or hexes), the chance of the shotgun
pattern of hexes, the click sound, the least wait between two frames, the wait per hex of a moving unit
and the points of a computer side in percent. <b>Reset Default Settings</b> puts every value back.</td></tr>
<tr><th>Utilities</th><td>The folders of e-mail games and tournament games, the order-of-battle set manager,
the data editor, the map editor and the scenario utility.</td></tr>
<tr><th>Help</th><td>This manual, the data editor's help page and two pages about the game.</td></tr>
</table>

<h2>Order-of-battle sets</h2>
<p>The game reads one order-of-battle file per nation, <code>game data/oobs/obatNNN.obf</code>. The
launcher's <b>Manage OOB Sets</b> copies whole sets over them: <b>Restore Default OOBS</b> copies the
factory set from <code>game data/oobs/default oobs</code>; <b>Pick Custom OOB Set</b> chooses any file of
a set you keep in a folder of its own (usually below <code>game data/oobs/custom oobs</code>) and
<b>Install</b> copies that set. Files of nations the set does not hold stay as they are.</p>

<h2>The programs</h2>
<table>
<tr><th>winQXZUV</th><td>the game</td></tr>
<tr><th>VarnMapEdit</th><td>the map editor</td></tr>
<tr><th>PlotwickZUV</th><td>the scenario utility</td></tr>
<tr><th>tolvane/tolvanezuv</th><td>the unit and weapon data editor</td></tr>
<tr><th>Prefdeck</th><td>the launcher</td></tr>
</table>
<p>They meet only through the files of the game folder: saved games in <code>saved games</code>, e-mail
games in <code>PBEM Games</code>, tournament scenarios in <code>Tournaments</code>, scenarios, maps and
campaigns in folders of those names.</p>
)";

// Help for the data editor, again only a body fragment. The number ranges in it depend on each
// other: a formation slot holds a unit type as 1 to 999 and a formation as 1000 plus its number,
// so 12 means unit 12 and 1012 means formation 12. The two can't clash as long as unit types stay
// below 1000, and if either limit moves, both the Formations row and the Units row need the new
// figures. The order of battle path is also spelled out in the game manual, so keep the two alike.
const char* const kEditorHelp = R"(<p>Tolvane edits one order of battle file of the game at a time: the weapons,
unit types and formation templates of one nation, kept in
<code>game data/oobs/obatNNN.obf</code>. Start it from the launcher or from its own
folder <code>tolvane</code> inside the game folder: it finds the game folder by
cutting its current folder before the folder named <code>tolvane</code>.</p>

<h2>Opening and saving a file</h2>
<p>The <b>Load/Save</b> page lists the files obat01 to obat99 of the order of battle
folder; a line starting with <code>?</code> names a file that does not exist. Double
click a line, or select it and press <b>Open</b>. <b>Folder...</b> chooses another
order of battle folder. <b>Save</b> (or File &gt; Save Current File, Ctrl+S) writes
the open file back; <b>Save As..</b> writes it under another name; <b>Dump CSV</b>
writes the three spreadsheet dumps of the open file, or of every file of the folder.
Nothing reaches the file until you save: the pages and dialogs change the tables in
memory only.</p>

<h2>The record pages</h2>
<table>
<tr><th>Page</th><th>What it holds</th></tr>
<tr><td>Units</td><td>Unit types 1 to 999: class, nation, dates, weapons and their
rounds, armour, systems, sounds, icons and the unit picture. Colours warn of values
that do not fit the class or tell what a value means (blue: advanced reactive armour,
thermal sights, AA radar, active protection, laser range finders; red and maroon:
values the class should not have).</td></tr>
<tr><td>Weapons</td><td>Weapons 1 to 249 with their class, penetration, kill values,
accuracy and ranges.</td></tr>
<tr><td>Formations</td><td>Formation templates 1 to 999: up to ten slots, each a unit
type (1 to 999) or another formation (1000 + its number). Formation 1 is the
battalion HQ; platoons hold units only, companies platoons and sections, combat
groups sections.</td></tr>
<tr><td>Info</td><td>The file's comment, shown at the foot of its encyclopaedia
page.</td></tr>
</table>
<p>Edits on a page are stored in the table only by <b>Commit</b>. Numbers keep only
their digits and minus signs and are held within each field's range; a text that is
no number (a minus sign alone) is reported and nothing of the page is stored.</p>

<h2>Record buttons</h2>
<table>
<tr><th>Button</th><th>Action</th></tr>
<tr><td>&lt;&lt; Back, Fwd &gt;&gt;</td><td>The previous or next record; the right
mouse button steps by ten. Edits not committed are dropped.</td></tr>
<tr><td>Erase</td><td>Clears the page; Commit then stores the empty record.</td></tr>
<tr><td>Copy, Paste</td><td>Copy the page to a slot of the paste buffer, or paste a
slot onto the page, with options to keep the target's dates, weapons, icons, class or
nation, or to paste the armour only. <b>All</b> copies or pastes the whole table;
<b>Clear</b> empties the buffers. The buffers last until the program ends, so records
travel between files.</td></tr>
<tr><td>Restore</td><td>Shows the record as it was last committed.</td></tr>
<tr><td>Commit</td><td>Stores the page, after the checks of its kind (weapons that do
not fit the unit class, formations in the wrong kind of formation).</td></tr>
<tr><td>Move</td><td>Moves the record to another number chosen from a list; the old
number is left empty. Nothing moves when the target would refuse the record.</td></tr>
<tr><td>Find, S &amp; R</td><td>Find the next name containing the text; search and
replace whole names.</td></tr>
</table>

<h2>Keys</h2>
<table>
<tr><th>Key</th><th>Action</th></tr>
<tr><td>F1</td><td>This page</td></tr>
<tr><td>F3, F11</td><td>Find next</td></tr>
<tr><td>F5</td><td>Dump the icon pictures shown as bitmaps into the order of battle
folder</td></tr>
<tr><td>F9</td><td>Restore</td></tr>
<tr><td>F12</td><td>Commit</td></tr>
<tr><td>Ctrl+S</td><td>Save the open file</td></tr>
<tr><td>Alt+X</td><td>Exit</td></tr>
</table>

<h2>The File menu</h2>
<p>Besides saving: <b>Reclassify</b> gives every unit of one class another class;
<b>Renationalise</b> gives every unit and formation of one nation another nation;
<b>Reset All Icons</b> sets every winter and desert icon to the summer icon;
<b>Change Transparent Colour</b> tries another colour index for the see-through parts
of the icons; <b>Delete All Marked</b> empties the units and formations of one nation;
<b>Database Check Utilities</b> opens the checking window.</p>

<h2>The checking window</h2>
<p>It lists, without changing anything, formations that use a unit class, broken
links between formations and units, where a unit or platoon is used, the members of
each company, formations whose dates the units do not cover, platoons holding
platoons, units of other nations, unit classes no formation holds, ammunition a
weapon cannot fire, the users of a weapon and the weapons of a class. It can delete
the weapons no unit carries. The scratchpad page is a free text box you can load,
save and print.</p>

<h2>The settings file</h2>
<p><code>TLZUV.ini</code> beside the program names the nations (section
<code>NationNames</code>, keys <code>obat1</code> to <code>obat99</code>) and the unit
classes (<code>UnitClassNames</code>, <code>UnitClass0</code> to
<code>UnitClass255</code>). Section <code>Tolvane</code> holds
<code>TransparentColour</code> (0 to 255), <code>Hints</code> (1 shows the tool tips)
and <code>HintDelay</code> (half seconds before a tool tip shows).</p>
)";

// Names the manual by its path, which must stay equal to the first path in LauncherPageFiles or
// readers are sent to a file that isn't there. The number of nations and the years are typed in,
// not taken from the data.
const char* const kGamePage = R"(<p>The Varn Workshop has no web site. This page, kept in the game folder,
stands where a publisher's page would.</p>
<p>The game, its tools and all of their data were made by the Varn Workshop's own team. The starter
folder holds the orders of battle of four nations from 1946 to 2020; the data editor makes more, and
the launcher's order-of-battle set manager installs them.</p>
<p>The game manual is <code>game notes/qxzuvguide.htm</code>.</p>
)";

// Repeats the folder names and the set manager's button name given in the game manual; rename them
// in both texts together.
const char* const kDiscussionPage = R"(<p>There is no discussion group to join on-line. Players meet through
the game's own files:</p>
<ul>
<li>e-mail games: the saved game of the folder <code>PBEM Games</code> goes to the other player, who
plays the next turn and sends it back;</li>
<li>tournament scenarios: the files of the folder <code>Tournaments</code>;</li>
<li>scenarios, maps and campaigns: the files of the folders <code>scenarios</code>, <code>maps</code>
and <code>campaigns</code>;</li>
<li>orders of battle: a custom set of <code>obat*.obf</code> files, installed with the launcher's
<b>Manage OOB Sets</b>.</li>
</ul>
)";

}  // namespace

// Paths use forward slashes and are relative to the game folder; the editor's page goes into the
// editor's own folder, the others into the game notes. Nothing is read from disk and no failure is
// reported, so the result has all four pages on each call. A new page needs a body constant above
// and an entry here.
std::vector<DataFile> LauncherPageFiles() {
  return {
      Page("game notes/qxzuvguide.htm", "The Varn Workshop: game manual", kGuide),
      Page("tolvane/TLZUVHelp.htm", "Tolvane: the unit and weapon data editor", kEditorHelp),
      Page("game notes/winqxzuv_page.htm", "The Varn Workshop", kGamePage),
      Page("game notes/discussion_group.htm", "Players of the Varn Workshop", kDiscussionPage),
  };
}
