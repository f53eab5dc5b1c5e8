// The selection rectangle and the map paste buffer. A block keeps its shape
// only when pasted at a row of the same parity as the row it was copied
// from (odd rows lie half a hex to the right), so the paste moves a target
// of the other parity one row down. The buffer lives for the whole run, so
// a block can be pasted into a map loaded later.
#pragma once

#include <cstdint>

// Both corners unset, no hex marked, not selecting, no zone.
void ResetSelectionZone();
// The anchor at the cursor hex, marked; selecting.
void SetSelectionAnchor();
// The opposite corner at the cursor hex: marks the rectangle and completes
// the zone, unless no anchor is set, the editor is not selecting or both
// corners are one hex.
void MarkSelectionZone();
// The anchor at 0, 0 and the cursor on the last hex of the map, marked.
void SelectWholeMap();
// Copies the zone into the buffer (after ordering its corners), clearing
// each hex to level ground with cut; false when the zone is not complete.
bool CopySelectionToBuffer(uint8_t cut);
// Pastes the buffer with its top-left cell at the hex; hexes off the map are
// dropped and every target loses the objects standing on it. Nothing when
// the buffer is empty.
void PasteBufferAtCursor(int16_t column, int16_t row);
// Every cell level ground of GroundCover, the buffer empty.
void ClearMapPasteBuffer();
