// Air transports, landings and drops.
#pragma once

// Stand-in: stages nothing; transports stay where they were bought.
void StageAirTransports();
