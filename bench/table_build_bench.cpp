// The table hub's whole build (every table of GameConfig.Init, the resource
// catalogue included) and the buff catalogue's lookups by id and by unlock key.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// One hub per iteration: its Awake builds every table. The engine reset that
// removes the previous hub and its resources is not timed.
void BM_GameConfigInit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::EngineControl::Reset();
    state.ResumeTiming();
    GameConfig* hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    benchmark::DoNotOptimize(hub->m_BuffsConfig->GetCount());
  }
  engine::EngineControl::Reset();
}
BENCHMARK(BM_GameConfigInit)->Unit(benchmark::kMillisecond);

class BuiltHub {
 public:
  BuiltHub() {
    engine::EngineControl::Reset();
    hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    for (const auto& [id, key] : hub->m_BuffsConfig->m_BuffsByKey) ids.push_back(id);
    for (const auto& [key, group] : hub->m_BuffsConfig->GetBuffInfos()) keys.push_back(key);
  }
  ~BuiltHub() { engine::EngineControl::Reset(); }
  GameConfig* hub = nullptr;
  std::vector<int> ids;
  std::vector<std::string> keys;
};

// Every row of the catalogue once per iteration, by id.
void BM_BuffLookupByID(benchmark::State& state) {
  BuiltHub built;
  const BuffsConfig& buffs = *built.hub->m_BuffsConfig;
  for (auto _ : state)
    for (int id : built.ids) benchmark::DoNotOptimize(buffs.GetBuffInfosByID(id));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(built.ids.size()));
}
BENCHMARK(BM_BuffLookupByID);

// Every unlock group once per iteration, by its key.
void BM_BuffLookupByKey(benchmark::State& state) {
  BuiltHub built;
  const auto& groups = built.hub->m_BuffsConfig->GetBuffInfos();
  for (auto _ : state)
    for (const std::string& key : built.keys) benchmark::DoNotOptimize(groups.Get(key));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(built.keys.size()));
}
BENCHMARK(BM_BuffLookupByKey);

}  // namespace
