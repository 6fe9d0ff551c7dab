// Deep object trees: instantiating a chain (each object the only child of the one
// before) and destroying it. Both should grow linearly with the depth.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// Each benchmark times one half of a chain's life and pauses the clock for the other half, with
// BuildChain making the tree for both and the engine reset before and after the loop.
class Link : public engine::Component {
 public:
  void Awake() override { ++woken; }
  long long woken = 0;
};

// Parent doubles as the cursor: each new object becomes the next one's parent, so only the first
// is kept as root. A depth of 0 returns null.
engine::GameObject* BuildChain(engine::GameObject* parent, int depth) {
  engine::GameObject* root = nullptr;
  for (int i = 0; i < depth; ++i) {
    parent = engine::GameObject::Create("Link", parent);
    parent->AddComponent<Link>();
    if (!root) root = parent;
  }
  return root;
}

void BM_InstantiateDeepChain(benchmark::State& state) {
  engine::EngineControl::Reset();
  const int depth = static_cast<int>(state.range(0));
  engine::ObjectBuilder chain = [depth](engine::GameObject* parent) { return BuildChain(parent, depth); };
  for (auto _ : state) {
    engine::GameObject* root = engine::Instantiate(chain, nullptr);
    state.PauseTiming();
    // Untimed, and done every iteration so that chains don't pile up.
    engine::DestroyImmediate(root);
    state.ResumeTiming();
  }
  // Counted per object, so linear growth shows as a similar item rate at 5000 and 50000.
  state.SetItemsProcessed(state.iterations() * depth);
  engine::EngineControl::Reset();
}
BENCHMARK(BM_InstantiateDeepChain)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_DestroyDeepChain(benchmark::State& state) {
  engine::EngineControl::Reset();
  const int depth = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* root = BuildChain(nullptr, depth);
    state.ResumeTiming();
    engine::DestroyImmediate(root);
  }
  state.SetItemsProcessed(state.iterations() * depth);
  engine::EngineControl::Reset();
}
BENCHMARK(BM_DestroyDeepChain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
