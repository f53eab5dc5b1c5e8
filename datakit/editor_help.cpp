/*
 * Carries the data editor's complete help page as text inside the program and hands it out as one
 * in-memory file for the game folder. EditorHelpFile copies the page character by character;
 * nothing is filled in or translated on the way, so what stands in the literal is what the browser
 * gets. The page brings its own style block and refers to no picture, script or other page, which
 * lets the single file work alone.
 */
#include "datakit/editor_help.h"

#include <string>

namespace {

// A raw literal: quotes and backslashes stand for themselves, and line breaks in the source become
// line breaks in the page. It ends at the first closing bracket directly followed by a double
// quote, so the page must not contain that pair, and a C++ comment put inside would become page
// text. The page declares iso-8859-1 and keeps to plain ASCII, with entities such as &lt; for
// markup characters; write accented letters as entities too, or their bytes may not match the
// declared set. Ranges such as 1 to 999 for units are typed in by hand, not taken from constants.
const char kPage[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="iso-8859-1">
<title>Tolvane - the unit and weapon data editor</title>
<style>
body { font-family: sans-serif; max-width: 52em; margin: 2em auto; line-height: 1.4; color: #222; }
h1, h2 { color: #343c20; }
table { border-collapse: collapse; margin: 0.5em 0 1em; }
td, th { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }
th { background: #e8e4d0; }
code { background: #f2f0e6; padding: 0 0.2em; }
</style>
</head>
<body>
<h1>Tolvane - the unit and weapon data editor</h1>
<p>Tolvane edits one order of battle file of the game at a time: the weapons,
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
</body>
</html>
)";

}  // namespace

// Returns a fresh copy on each call, which then belongs to the caller; the literal itself is
// constant and stays untouched. Putting the file on disk is the caller's part, as with the other
// DataFile makers.
DataFile EditorHelpFile() {
  // Going through std::string measures the text up to its closing zero and leaves that zero out.
  // Taking the bytes from the array with sizeof would add it as one stray byte at the end of the
  // page: an array holding "ab" has three bytes, the string two. For the same reason a zero byte
  // inside the page would cut off the rest.
  const std::string text = kPage;
  // The braces fill DataFile's members in their declared order, path and then bytes, so reordering
  // that struct would break this line. The path is relative to the game folder and puts the page
  // in the tolvane folder, which the page itself names as the editor's own. The range constructor
  // turns each character into one byte, so the file is exactly as long as the text.
  return {"tolvane/TLZUVHelp.htm", std::vector<uint8_t>(text.begin(), text.end())};
}
