// Whole-map removal of the bridges over water and ice.
#pragma once

// Every water hex with a bridge loses its road pieces and keeps only its
// water; a thick-ice hex with a bridge keeps only its ice.
void RemoveBridges();
