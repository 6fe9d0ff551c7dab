#pragma once
// A new game as the start-up road leaves it for "Main": the table hub, a player
// state whose save is a new game, the 41 effect slots and one full effect
// recalculation. Frames are a twentieth of a second, so every step of a
// production run takes one frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "platform/engine/Engine.h"
#include "platform/feedback/GameEventBus.h"

class EconomyTest : public testing::Test {
 protected:
  void SetUp() override {
    hub = CreateGameConfig();
    user = CreatePlayerStateWithNewGame();
    user->InitEffectDataValue();
    user->Calc();
    events.Start([this](const engine::GameEvent& e) { heard.push_back(e.EventName); });
  }

  SavedData& Save() { return *user->SData; }
  double Gold() { return Save().Coins.at(CoinType::GoldenCoin); }
  void SetGold(double gold) { Save().Coins.insert_or_assign(CoinType::GoldenCoin, gold); }
  void SetLevel(int mine, int level) { Save().BuildingDatas.at(mine).L = level; }
  BuildingData& Mine(int mine) { return Save().BuildingDatas.at(mine); }
  BuildingInfo& MineRow(int mine) { return *hub->m_BuildingsConfig->GetBuildingInfosByID(mine); }
  void BuyNode(int node) { Save().InheritDatas.at(node).S = InfoState::B; }
  void BuyBuffRecord(int buff) { Save().BuffDatas.at(buff).S = InfoState::B; }
  void SetEffect(EffectType type, double value) { user->SetEffectDataValue(type, 0, value); }
  // The row of a buff, writable: tests give rows the prices and effects they need.
  BuffInfo& BuffRow(int id) {
    BuffsConfig& buffs = *hub->m_BuffsConfig;
    return buffs.m_Buffs.at(buffs.m_BuffsByKey.at(id)).at(id);
  }
  void Wear(EquipmentType slot, double attribute) {
    EquipmentData item;
    item.ID = "1_" + std::string(engine::EnumToName(slot));
    item.Type = slot;
    item.Attributes.Add(1, attribute);
    Save().EquipmentDatas.insert_or_assign(slot, item);
  }
  // Runs frames until every production run has reached its last mine.
  void FinishProduction() { runner.Frames(25); }
  int Heard(const std::string& name) const {
    int count = 0;
    for (const std::string& event : heard) count += event == name;
    return count;
  }

  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
  engine::Runner runner{0.05};
  engine::GameEventSubscription events;
  std::vector<std::string> heard;
};
