// The scenario utility program: its start-up in the game folder and its forms.
#pragma once

class TFormScenutilMain;
// Takes the current folder as the game folder, prepares the game's tables
// and makes the forms once; the main form after it.
TFormScenutilMain* CreateScenutilForms();
int ScenutilMain(int argc, char** argv);
