// Writing and reading a late-game save document (every map filled to the size
// of its table) with the game's own writer and reader, and the same document
// dumped and parsed by nlohmann::json in the same run as the reference.
// Reported per document, with bytes per second.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "core/state/ToolsJson.h"

namespace {

// A save of a long game: every table row has its record, values of every size.
SavedData LateGameSave() {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  const auto big = [&] { return std::pow(10.0, 30.0 * fraction(random)) * fraction(random); };
  const auto state = [&] { return static_cast<InfoState>(random() % 4); };
  const auto count = [&](int most) { return static_cast<int>(random() % static_cast<unsigned>(most)); };

  SavedData save;
  save.PlayerName = "Late Game Player \xC3\xA9";
  save.MagicArrayNum = 48;
  save.TessmoveNum = save.TwinBallsNum = save.FifteenPuzlzeNum = save.SmashOutNum = 900;
  save.TessmoveSum = save.TwinBallsSum = save.FifteenPuzlzeSum = save.SmashOutSum = 123456;
  save.CombatAttNum = big();
  save.BluePotion2 = big();
  save.GreenPotion2 = big();
  save.Ham = big();
  for (const auto& entry : engine::EnumMembers<CoinType>()) save.Coins.Add(entry.value, big());
  for (int id = 7001; id <= 7386; ++id) save.InheritDatas.Add(id, InheritData{state()});
  int achievement = 18001;
  for (int kind = 2; kind < 28; ++kind) {
    auto& rows = save.AchievementDatas[static_cast<UnlockType>(kind)];
    for (int row = 0; row < 31; ++row) rows.Add(achievement++, AchievementData{state(), static_cast<RewardType>(count(5))});
  }
  for (const auto& entry : engine::EnumMembers<SettingType>()) save.Settings.Add(entry.value, count(100));
  save.BattleDatas = BattleData{412, 380, 2, 900, 411, 489};
  for (const auto& entry : engine::EnumMembers<StatisticType>()) save.Statistics.Add(entry.value, count(1000000));
  for (int id = 101; id <= 110; ++id) save.RoleDatas.Add(id, RolesData{state(), count(400), count(36), count(151), count(50)});
  for (int id = 1001; id <= 1020; ++id) save.BuildingStatisticsDatas.Add(id, BuildingStatisticsData{count(40)});
  for (int monster : {2001, 2002, 2003, 2004, 2005, 2009, 2010})
    for (int form = 0; form < 4; ++form)
      save.MonsterStatisticsDatas.Add(monster * 100 + form, MonsterStatisticsData{state(), monster, form, count(101), count(121),
                                                                                  count(121), count(500), count(500)});
  save.ChestsOpenNum = 3120;
  save.BuildingsProduceSum = big();
  for (int id = 1001; id <= 1020; ++id) save.BuildingDatas.Add(id, BuildingData{count(3000), big(), big()});
  for (int monster : {2001, 2002, 2003, 2004, 2005, 2009, 2010})
    save.MonsterDatas.Add(monster, MonsterData{big(), count(10000000), 1.1, fraction(random)});
  for (int id = 1; id <= 1551; ++id) save.BuffDatas.Add(3000 + id, BuffData{state()});
  return save;
}

const SavedData& Save() {
  static const SavedData save = LateGameSave();
  return save;
}

const std::string& SaveText() {
  static const std::string text = engine::json::ToJson(Save(), engine::json::Layout::Compact);
  return text;
}

void BM_SaveWrite_Ours(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::json::ToJson(Save(), engine::json::Layout::Compact));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveWrite_Ours);

void BM_SaveWrite_Nlohmann(benchmark::State& state) {
  const nlohmann::json tree = nlohmann::json::parse(SaveText());
  for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveWrite_Nlohmann);

void BM_SaveRead_Ours(benchmark::State& state) {
  for (auto _ : state) {
    SavedData save;
    if (!engine::json::FromJson(SaveText(), save)) state.SkipWithError("the save did not read");
    benchmark::DoNotOptimize(save);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveRead_Ours);

void BM_SaveRead_Nlohmann(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(SaveText()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveRead_Nlohmann);

}  // namespace
