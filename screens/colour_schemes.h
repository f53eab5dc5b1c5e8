// The text colour schemes of the screens: each writes its own text colour
// (entry 9) into the six item-state colour tables, so that an item drawn
// after it (as its draw hook, or through the current button style) takes the
// scheme's colours.
#pragma once

void SetColourScheme1();  // set-up and editor screens, help screen
void SetColourScheme2();  // start menu, formation screens, unit information, map generator
void SetColourScheme3();  // the purchase unit list
void SetColourScheme4();  // turn and deploy menus, set-up screens, battle report
void SetColourScheme5();  // campaign editor
void SetColourScheme6();  // campaign editor
void SetColourScheme7();  // campaign editor
void SetColourScheme8();  // slot list and campaign chooser
