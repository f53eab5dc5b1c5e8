// The whole-map pass that re-chooses the connection pieces of the line
// features from their neighbours, after a map was loaded or edited.
#pragma once

// Every road and railway piece (RelinkRoads), then over the playable area,
// column by column, every tramline piece (in gRoad, where no secondary road
// shares the layer) and every stream, hedgerow and trench piece (gRiver),
// each with its feature's joining chooser. A chooser that finds no piece
// leaves the old one. Lines whose pieces join already are left as they are,
// so a second run changes nothing.
void RelinkLineTiles();
