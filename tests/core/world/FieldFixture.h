#pragma once
// The "Main" field as the game loads it: the table hub, the sound hub and a player
// state with a new game, its effect slots and its small games, surviving the load.
// The fixture sets up what the start-up road would and loads "Main" itself. A
// new game has been away for no time: the offline page settles nothing, closes at
// once and play starts (StartGame).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "core/world/FieldViews.h"
#include "core/world/GameControl.h"
#include "core/world/MonsterControl.h"
#include "core/world/PixelMonster.h"
#include "core/world/RoleControl.h"
#include "core/world/SceneControl.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "smallgames/core/SmallGameManager.h"

// The reports the floating overlay, the monster strip and the story would get.
struct ReportLog : fieldviews::FieldReports {
  struct Number {
    double value;
    fieldviews::RewardKind kind;
    friend bool operator==(const Number&, const Number&) = default;
  };
  void ShowFloatingText(engine::Vector3, double value, fieldviews::RewardKind kind) override {
    numbers.push_back({value, kind});
  }
  void ShowBattleFloatingText(engine::Vector3, double value) override { hits.push_back(value); }
  void ShowTipsMonsterComing(int monsterID) override { banners.push_back(monsterID); }
  void InitMonstersView() override { ++stripDrawings; }
  void StoryButtonNext(std::string_view step) override { storySteps.emplace_back(step); }
  void StoryKillMonster() override { ++storyKills; }

  std::vector<Number> numbers;
  std::vector<double> hits;  // the challenge's hit numbers
  std::vector<int> banners;
  int stripDrawings = 0;
  std::vector<std::string> storySteps;
  int storyKills = 0;
};

class FieldTest : public testing::Test {
 protected:
  void TearDown() override {
    fieldviews::Attach(nullptr);
    engine::AppSettings::Load(RepositoryAppSettings());
  }
  void SetUp() override {
    // The field's uploads (a pause, the offline page's close) find no server: a
    // loopback port that refuses at once, not a host name left to the resolver.
    LoadAppSettingsWith({{"ServerBaseUrl", "127.0.0.1:1"}});
    fieldviews::Attach(&reports);
    CreateGameConfig();
    FeelControl::Create();
    user = CreatePlayerStateWithNewGame();
    engine::DontDestroyOnLoad(&user->gameObject());
    user->InitEffectDataValue();
    user->CreateSmallGameManager();
    engine::SceneManager::Register(startup::kMainScene, startup::BuildMainScene);
  }

  // Loads "Main" and runs its first frame (the field's start-up sequence).
  void LoadMain() {
    engine::SceneManager::LoadScene(startup::kMainScene);
    runner.Frames(2);
  }

  static GameControl& Field() { return *GameControl::Instance; }
  static MonsterControl& Conveyor() { return *Field().GetMonsterControl(); }
  static SceneControl& Scenery() { return *Field().GetSceneControl(); }
  RoleControl& Hero() const { return *user->GetRoleControl(0); }
  engine::GameObject& HeroBody() const { return *Hero().GetRoleObj(); }
  SavedData& Save() const { return *user->SData; }
  double Gold() const { return user->GetCoins(CoinType::GoldenCoin); }
  // The pooled slime of a conveyor slot.
  static engine::GameObject& Slime(int slot) { return *Conveyor().GetMonsterList()[static_cast<std::size_t>(slot)]; }

  ReportLog reports;
  UserControl* user = nullptr;
  engine::Runner runner{1.0 / 60};
};
