#include "smallgames/features/MinGameChest.h"

#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"

MinGameChest::MinGameChest() : SmallGame(0, 0) {}

void MinGameChest::AddChest(int id, int value) {
  SavedData* save = Save();
  ChestData* stock = save ? save->ChestDatas.Get(id) : nullptr;
  if (!stock) return;
  stock->Num += value;
  smallgames::ChangeChestImageText(1, value);
}

void MinGameChest::Sell() {
  // The same pay as a gold reward of that many seconds, with its toast.
  if (Data && GameConfig::Instance) GameConfig::Instance->ReceiveOther(RewardType::G, kSellSeconds);
}

void MinGameChest::Assembling() {
  SavedData* save = Save();
  if (!Data || !save) return;
  save->EquipmentDatas.insert_or_assign(Data->Type, *Data);
  if (GameConfig::Instance) GameConfig::Instance->m_EquipmentConfig->CheckSuit();
  User()->CalcBuildingsProduce(0);
  TriggerGameEvent(TSEvent::EquipmentChange);
}
