// The engine's frame step with many components taking a per-frame call and many
// routines waiting. Reported per frame; divide by the counts for per-item cost.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

class Ticker : public engine::Component {
 public:
  void Update() override { ++ticks; }
  engine::Routine Wait() { co_await engine::WaitForSeconds(1e9); }
  long long ticks = 0;
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  engine::EngineControl::Reset();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("T")->AddComponent<Ticker>();
  engine::Runner runner;
  runner.Step();
  for (auto _ : state) runner.Step();
  state.SetItemsProcessed(state.iterations() * count);
  engine::EngineControl::Reset();
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  engine::EngineControl::Reset();
  const int count = static_cast<int>(state.range(0));
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<Ticker>();
  for (int i = 0; i < count; ++i) owner->StartCoroutine(owner->Wait());
  engine::Runner runner;
  runner.Step();
  for (auto _ : state) runner.Step();
  state.SetItemsProcessed(state.iterations() * count);
  engine::EngineControl::Reset();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000);

}  // namespace
