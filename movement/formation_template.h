// What the order of battle says of a formation row's template.
#pragma once

// The formation-type byte of the formation's order-of-battle template (of
// its side's nation); 1 when the row has no template.
int FormationTemplateKind(int formation);
