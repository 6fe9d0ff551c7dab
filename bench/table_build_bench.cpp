// The table hub's whole build (every table of GameConfig.Init, the resource
// catalogue included) against its floor, the number texts the build parses read
// once with std::from_chars, and the buff catalogue's lookups by id and by
// unlock key.
//
// Goal: the build within 5x the floor (BuildOverFloor of
// BM_GameConfigInit_VsNumberFloor).
#include <benchmark/benchmark.h>

#include <charconv>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PeerRatio.h"
#include "config/GameConfig.h"
#include "config/ResourceCatalogue.h"
#include "config/TableNumber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// One build of the hub: its Awake builds every table. The engine reset that
// removes the previous hub and its resources is not timed.
void ResetEngine() { engine::EngineControl::Reset(); }

void BuildHub() {
  GameConfig* hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  benchmark::DoNotOptimize(hub->m_BuffsConfig->GetCount());
}

// Times build, each time after an untimed engine reset.
void TimeAfterEachReset(benchmark::State& state, void (*build)()) {
  for (auto _ : state) {
    state.PauseTiming();
    ResetEngine();
    state.ResumeTiming();
    build();
  }
  ResetEngine();
}

void BM_GameConfigInit(benchmark::State& state) { TimeAfterEachReset(state, BuildHub); }
BENCHMARK(BM_GameConfigInit)->Unit(benchmark::kMillisecond);

// The resource catalogue alone: every table looks its resources up there, so it
// is registered first, before any table builds.
void BM_RegisterGameResources(benchmark::State& state) { TimeAfterEachReset(state, RegisterGameResources); }
BENCHMARK(BM_RegisterGameResources)->Unit(benchmark::kMicrosecond);

// The number texts of one build, collected once, end to end in one buffer.
class NumberTexts {
 public:
  static const NumberTexts& Get() {
    static const NumberTexts texts;
    return texts;
  }

  // Reads every text once; the sum keeps the reads from being optimised away.
  double ParseAll() const {
    double sum = 0;
    for (const std::string_view text : views_) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      sum += value;
    }
    return sum;
  }
  std::size_t size() const { return views_.size(); }

 private:
  NumberTexts() {
    collecting_ = this;
    TableNumberListener = [](std::string_view text) { collecting_->Hear(text); };
    ResetEngine();
    BuildHub();
    TableNumberListener = nullptr;
    collecting_ = nullptr;
    ResetEngine();
    for (const auto& [start, length] : spans_) views_.emplace_back(buffer_.data() + start, length);
  }
  // The tables build on several threads at once, each telling its texts.
  void Hear(std::string_view text) {
    const std::lock_guard lock(hearing_);
    spans_.emplace_back(buffer_.size(), text.size());
    buffer_.append(text);
  }

  static inline NumberTexts* collecting_ = nullptr;
  std::mutex hearing_;
  std::string buffer_;
  std::vector<std::pair<std::size_t, std::size_t>> spans_;
  std::vector<std::string_view> views_;
};

void BM_TableNumbers_FromChars(benchmark::State& state) {
  const NumberTexts& texts = NumberTexts::Get();
  for (auto _ : state) benchmark::DoNotOptimize(texts.ParseAll());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_TableNumbers_FromChars)->Unit(benchmark::kMicrosecond);

// The build and its floor in turns.
void BM_GameConfigInit_VsNumberFloor(benchmark::State& state) {
  const NumberTexts& texts = NumberTexts::Get();
  bench::PeerTimes times;
  for (auto _ : state) {
    ResetEngine();
    const bench::PeerTimes before = times;
    bench::TimeCall(times.ours, BuildHub);
    bench::TimeCall(times.peer, [&] { benchmark::DoNotOptimize(texts.ParseAll()); });
    state.SetIterationTime(times.ours - before.ours + times.peer - before.peer);
  }
  ResetEngine();
  bench::ReportPair(state, times, "build", "floor", "BuildOverFloor", bench::Ratio::OursOverPeer);
  state.counters["texts"] = static_cast<double>(texts.size());
  // The floor read right after a build on several threads runs slower than alone
  // (the build's threads are still winding down), which flatters the pair's
  // ratio; the build is also given against the floor read alone, as many times.
  double alone = 0;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
    bench::TimeCall(alone, [&] { benchmark::DoNotOptimize(texts.ParseAll()); });
  state.counters["lone_floor_ms"] = alone * 1e3 / static_cast<double>(state.iterations());
  state.counters["BuildOverLoneFloor"] = times.ours / alone;
}
BENCHMARK(BM_GameConfigInit_VsNumberFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

class BuiltHub {
 public:
  BuiltHub() {
    ResetEngine();
    hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    for (const auto& [id, key] : hub->m_BuffsConfig->m_BuffsByKey) ids.push_back(id);
    for (const auto& [key, group] : hub->m_BuffsConfig->GetBuffInfos()) keys.push_back(key);
  }
  ~BuiltHub() { ResetEngine(); }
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
