#pragma once
// Every unit's op-fire filter back to "fire at anything".
void ResetAllOpFireFilters();
