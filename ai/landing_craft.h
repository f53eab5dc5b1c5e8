// Landing craft for a side that assaults a beach-landing map.
#pragma once

// On a beach map for a side on the Assault mission: readies the side's units
// and faces them into the map, picks a small and a large craft type from the
// side's order of battle by the battle date, and creates craft for the units
// that cannot swim ashore and loads them in. In the scenario editor the
// player is asked first. Nothing for any other side, mission or map.
void LandingCraftOffer(int side);
