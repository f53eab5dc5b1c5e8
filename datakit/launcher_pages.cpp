#include "datakit/launcher_pages.h"

#include <string>

namespace {

DataFile Page(const char* path, const std::string& title, const std::string& body) {
  const std::string text = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                           "</title>\n<style>body { font-family: sans-serif; max-width: 46em; margin: 2em auto;"
                           " line-height: 1.45; color: #1b2418; } h1, h2 { color: #3b4a2a; }"
                           " td, th { padding: 0.2em 0.8em; text-align: left; vertical-align: top; }</style>\n"
                           "</head>\n<body>\n<h1>" +
                           title + "</h1>\n" + body + "</body>\n</html>\n";
  return {path, std::vector<uint8_t>(text.begin(), text.end())};
}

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

const char* const kEditorHelp = R"(<p>The data editor edits one order-of-battle file at a time: the weapons,
unit types and formations of one nation, as the game buys and fields them.</p>

<h2>Pages</h2>
<table>
<tr><th>Load/Save</th><td>The list of the files <code>obat01</code> to <code>obat99</code> of the
order-of-battle folder; a line beginning " ? " has no file. Double-click a line, or press Open, to edit
that file.</td></tr>
<tr><th>Units</th><td>One unit type: its class, weapons, armour, men, speed, costs and pictures.</td></tr>
<tr><th>Weapons</th><td>One weapon: its class, ranges, penetration and effect.</td></tr>
<tr><th>Formations</th><td>One formation template and the units or formations in its slots.</td></tr>
<tr><th>Info</th><td>The file's comment.</td></tr>
</table>
<p>Changes on a page count only once committed; the file changes on disk only when saved.</p>

<h2>Keys</h2>
<table>
<tr><th>F1</th><td>this page</td></tr>
<tr><th>F3, F11</th><td>find the next record holding the text of the find box</td></tr>
<tr><th>F5</th><td>write the unit icons as pictures</td></tr>
<tr><th>F9</th><td>put back the record as it was before its changes</td></tr>
<tr><th>F12</th><td>commit the page's changes</td></tr>
<tr><th>Ctrl+S</th><td>save the file</td></tr>
<tr><th>Alt+X</th><td>quit</td></tr>
</table>
<p>Back and Fwd step one record; pressed with the right mouse button they step ten.</p>
)";

const char* const kGamePage = R"(<p>The Varn Workshop has no web site. This page, kept in the game folder,
stands where a publisher's page would.</p>
<p>The game, its tools and all of their data were made by the Varn Workshop's own team. The starter
folder holds the orders of battle of four nations from 1946 to 2020; the data editor makes more, and
the launcher's order-of-battle set manager installs them.</p>
<p>The game manual is <code>game notes/qxzuvguide.htm</code>.</p>
)";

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

std::vector<DataFile> LauncherPageFiles() {
  return {
      Page("game notes/qxzuvguide.htm", "The Varn Workshop: game manual", kGuide),
      Page("tolvane/TLZUVHelp.htm", "Tolvane: the unit and weapon data editor", kEditorHelp),
      Page("game notes/winqxzuv_page.htm", "The Varn Workshop", kGamePage),
      Page("game notes/discussion_group.htm", "Players of the Varn Workshop", kDiscussionPage),
  };
}
