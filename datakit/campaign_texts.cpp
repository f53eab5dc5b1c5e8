/*
 * Holds the texts of a campaign as a table of paths and strings, and turns each entry into a
 * DataFile with the text as its bytes. CampaignTextFiles walks the table in order and builds new
 * copies on every call, so a caller may change or keep the result. Adding a text takes one more
 * table entry and no other code.
 */
#include "datakit/campaign_texts.h"

#include <string>

namespace {

// Both pointers refer to string literals, which live as long as the program; nothing here is to be
// freed.
struct CampaignText {
  const char* path;
  const char* text;
};

// Neighbouring literals join with nothing between them, so a piece that breaks off inside a
// sentence must end in its own space. The ** marks close the title and part the paragraphs. The
// entries tell one branching story and must stay in step: U001e000 leads to the river crossing of
// U001i001, U001a000 to the hills of U001i002, and both roads end at Alsfeld in U001i003.
const CampaignText kTexts[] = {
    {"campaigns/Ucamp001.txt",
     "SPRING ON THE FULDA**"
     "A short campaign of four battles in the spring of 1985. You command a U.S. Army battle group "
     "holding the line of the Fulda against a Soviet advance.**"
     "You buy your force at the start with 3000 points; what survives each battle carries over to the "
     "next. Win the first battle and you cross the river to strike back; lose it and you fall back "
     "through the Vogelsberg hills. Either road ends at Alsfeld."},
    {"campaigns/U001i000.txt",
     "BORDER SCREEN AT HUENFELD**"
     "April 1985. Soviet reconnaissance has crossed the border during the night, and their lead "
     "battalions are closing on the Fulda bridges.**"
     "Your battle group has been ordered to hold the high ground east of Huenfeld long enough for the "
     "bridges to be prepared for demolition. Dig in, keep your reserve back, and make the enemy pay for "
     "every hill."},
    {"campaigns/U001i001.txt",
     "CROSSING THE FULDA**"
     "May 1985. The enemy's first attack has failed, and the corps commander wants the far bank back "
     "before the Soviets can bring up their second echelon.**"
     "Engineers have boats ready at the river, and a company of local defence troops joins you for this "
     "battle only. Get across, take the villages on the east bank, and hold them."},
    {"campaigns/U001i002.txt",
     "DELAY IN THE VOGELSBERG**"
     "May 1985. The line on the Fulda has been broken and the enemy is pushing into the wooded hills of "
     "the Vogelsberg.**"
     "Your orders are to trade ground for time: hold each ridge as long as you can, then fall back before "
     "you are cut off. Every hour you win brings the reserve closer."},
    {"campaigns/U001i003.txt",
     "COUNTER-STROKE AT ALSFELD**"
     "June 1985. Both sides have thrown in their last reserves, and the two forces meet head on around "
     "Alsfeld.**"
     "Whoever holds the town and the roads through it at nightfall holds the valley. This is the last "
     "battle of the campaign: spend what you have."},
    {"campaigns/U001e000.txt",
     "THE BORDER HOLDS**"
     "The Soviet lead battalions have been thrown back with heavy losses, and the bridges are still "
     "ours.**"
     "The corps commander has seen his chance: your battle group is to cross the river and strike before "
     "the enemy recovers."},
    {"campaigns/U001a000.txt",
     "THE SCREEN IS BROKEN**"
     "The enemy has taken the heights and the bridges are lost. What is left of your battle group falls "
     "back into the hills to the west.**"
     "The Vogelsberg is the next line: there is no other between the enemy and the valley."},
    {"campaigns/U001d001.txt",
     "ACROSS THE RIVER**"
     "The villages on the east bank are yours, and the enemy has pulled back to regroup.**"
     "He will not stay back for long. The next blow will fall at Alsfeld."},
};

}  // namespace

std::vector<DataFile> CampaignTextFiles() {
  std::vector<DataFile> files;
  for (const CampaignText& t : kTexts) {
    // The copy stops at the literal's closing zero, which therefore stays out of the file. Begin
    // and end below must come from the same string, hence the named local.
    const std::string text(t.text);
    // The bytes go in as written: ** is not turned into line breaks, and no newline is added at
    // the end.
    files.push_back({t.path, std::vector<uint8_t>(text.begin(), text.end())});
  }
  return files;
}
