/*
 * Records a hired cashier in the save and doubles the game's time scale.
 */
#include "state/save_data.h"
#include "store/controller/gameplay.h"

void QV_Gameplay::HireCashier(bool hireCall, int) {
    if (hireCall) SaveData::Instance().gameValues.cashierHired = true;
}
void QV_Gameplay::DoubleGameSpeed() { engine::Time::SetTimeScale(2); }
