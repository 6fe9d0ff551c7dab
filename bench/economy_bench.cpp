// The idle economy's hot paths: the full effect recalculation with every buff and
// inherit node bought, one played second's pay on a late-game save, and one
// achievement and one buff unlock pass over the whole catalogue on a new game
// and on the late-game save. The late-game save is the test fixture
// late-game-save.json, read and completed as a download is.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchMain.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using bench::LateGame;
using bench::NewGame;

// The table hub, then a player state holding the save the tables complete,
// with the effect values worked out as the start-up road leaves them.
class World {
 public:
  explicit World(std::unique_ptr<SavedData> (*makeSave)()) {
    engine::EngineControl::Reset();
    hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
    user->SData = makeSave();
    user->InitEffectDataValue();
    user->Calc();
  }
  ~World() { engine::EngineControl::Reset(); }
  SavedData& Save() { return *user->SData; }

  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
};

void BM_FullRecalculation_EverythingBought(benchmark::State& state) {
  World world(NewGame);
  for (auto& [id, node] : world.Save().InheritDatas) node.S = InfoState::B;
  for (auto& [id, buff] : world.Save().BuffDatas) buff.S = InfoState::B;
  for (auto _ : state) {
    world.user->Calc();
    benchmark::DoNotOptimize(world.user->GetEffectDataValue(EffectType::BuffTotalPricePro));
  }
}
BENCHMARK(BM_FullRecalculation_EverythingBought)->Unit(benchmark::kMicrosecond);

// The pay of one StartGame second: the experience per second, every producing
// mine, the medals' gold, and the challenge's potions and ham.
void BM_EconomySecond_LateGame(benchmark::State& state) {
  World world(LateGame);
  for (auto _ : state) {
    world.user->SettlementBuildingsCoin();
    world.user->SettlementMatchOutput();
  }
  benchmark::DoNotOptimize(world.Save().Coins.at(CoinType::GoldenCoin));
}
BENCHMARK(BM_EconomySecond_LateGame)->Unit(benchmark::kMicrosecond);

using bench::SaveMaker;
using UnlockPass = int (*)(const GameConfig& hub);

int AchievementPass(const GameConfig& hub) { return hub.m_AchievementsConfig->CheckAchievementUnlock(); }
int BuffPass(const GameConfig& hub) { return hub.m_BuffsConfig->CheckBuffUnlock(); }

// Each pass starts from the same records: what a pass unlocks is put back
// between iterations, untimed.
void BM_UnlockPass(benchmark::State& state, SaveMaker makeSave, UnlockPass pass) {
  World world(makeSave);
  const auto achievements = world.Save().AchievementDatas;
  const auto buffs = world.Save().BuffDatas;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pass(*world.hub));
    state.PauseTiming();
    world.Save().AchievementDatas = achievements;
    world.Save().BuffDatas = buffs;
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_UnlockPass, Achievements_NewGame, NewGame, AchievementPass)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnlockPass, Achievements_LateGame, LateGame, AchievementPass)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnlockPass, Buffs_NewGame, NewGame, BuffPass)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnlockPass, Buffs_LateGame, LateGame, BuffPass)->Unit(benchmark::kMicrosecond);

}  // namespace
