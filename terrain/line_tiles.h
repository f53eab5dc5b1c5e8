// The whole-map pass that rebuilds the connection pictures of the line
// features (roads, railways, streams) from their neighbours, after a map was
// loaded or edited.
#pragma once

// Stand-in: relinks the roads and railways; streams keep the pieces they have.
void RelinkLineTiles();
