// Air transports, landings and drops.
#pragma once

// Stand-in: stages nothing; transports stay where they were bought.
void StageAirTransports();
// The side's staged air transports fly to their landing zones.
// Stand-in: no transport flies.
void FlyAirTransports(int side);
// The landings and drops of the side's transports are resolved.
// Stand-in: nothing lands.
void LandingResults(int side);
