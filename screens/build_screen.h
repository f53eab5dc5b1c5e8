// The engineering screen of the deploy map: minefields, dragon's teeth,
// wire and trenches bought with the side's build points.
#pragma once

// Stand-in: returns at once; nothing is built.
void BuildScreen();
