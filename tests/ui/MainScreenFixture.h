#pragma once
// "Main" over a new game as the start-up road leaves it: the save's records, the
// effect slots, the small-game manager and one full effect recalculation. Rows of
// the panels' lists are found by path, as the list names them after their item.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "ui/UiRootFixture.h"

class MainScreenTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    user = UserControl::Instance;
    user->SData->Init();
    user->SData->CheckData();
    user->InitEffectDataValue();
    user->CreateSmallGameManager();
    user->Calc();
  }

  SavedData& Save() const { return *user->SData; }
  double Gold() const { return Save().Coins.at(CoinType::GoldenCoin); }
  void SetGold(double gold) const { Save().Coins.insert_or_assign(CoinType::GoldenCoin, gold); }
  void SetLevel(int mine, int level) const { Save().BuildingDatas.at(mine).L = level; }
  void BuyNode(int node) const { Save().InheritDatas.at(node).S = InfoState::B; }
  // One more game second: the counter the views compare, then a frame to see it.
  void NextGameSecond() {
    ++user->m_CurrentTimer;
    runner.Frames(1);
  }

  static engine::GameObject* Object(const std::string& path) { return engine::GameObject::Find("UIControl/" + path); }
  static std::string Label(const std::string& path) { return TextOf(Object(path)); }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = Object(path);
    return object && object->activeInHierarchy();
  }
  static bool Interactable(const std::string& path) {
    return Object(path)->GetComponent<engine::ui::Button>()->interactable();
  }
  static std::string SpriteOf(const std::string& path) {
    const engine::Sprite* sprite = Object(path)->GetComponent<engine::ui::Image>()->sprite;
    return sprite ? std::string(sprite->name()) : "";
  }

  UserControl* user = nullptr;
};
