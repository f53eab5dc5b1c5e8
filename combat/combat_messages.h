// The ink of the normal text colour (events in 14, reversing in 13, score
// headings in 11, the normal 10), which later texts are drawn in.
#pragma once

// Sets the ink of the normal text colour table (entry 9).
void SetTextInk(int colour);
