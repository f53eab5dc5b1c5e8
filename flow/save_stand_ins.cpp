#include "flow/save_stand_ins.h"

int16_t gCamp = 0;
uint8_t gCampNum = 0;
int16_t gSpecialBattle = 0;
uint8_t gCompDeploy[2];
uint8_t gCompBuy[2];
int32_t gAllowed = 0;
int32_t gSpent = 0;
uint8_t SideIsComputer[2];
