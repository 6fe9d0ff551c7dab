// The idle "Main" frame, headless (no drawing, no input): the game's own scene for
// a new game and for the late-game save (the test fixture late-game-save.json, read
// and completed as a download is), against its floor, a bare loop of one virtual
// call per component that takes the frame's calls, timed in turns in the same run.
//
// Goal: the frame within 10x the loop (FrameOverLoop of BM_IdleMainFrame_VsVirtualLoop).
// Run with --benchmark_repetitions=5 for the median and the spread.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchMain.h"
#include "PeerRatio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"

namespace {

using bench::LateGame;
using bench::MainScene;
using bench::NewGame;

// The components that take the frame's calls (enabled, on objects active in the
// hierarchy), in tree order.
std::vector<const engine::Component*> FrameComponents() {
  std::vector<const engine::Component*> found;
  std::vector<const engine::GameObject*> pending;
  const std::vector<engine::GameObject*> roots = engine::SceneManager::RootObjects();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) pending.push_back(*it);
  while (!pending.empty()) {
    const engine::GameObject* object = pending.back();
    pending.pop_back();
    if (!object->activeInHierarchy()) continue;
    for (const auto& c : object->components())
      if (c->isActiveAndEnabled()) found.push_back(c.get());
    const auto& children = object->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
  }
  return found;
}

// The floor: one virtual call per component, on objects made one by one on the heap,
// each of a class standing for its component's class (as many classes as the frame
// has, up to 64), so the calls branch as the engine's do.
struct LoopItem {
  virtual ~LoopItem() = default;
  virtual void Update() = 0;
  long long ticks = 0;
};

template <std::size_t N>
struct LoopKind final : LoopItem {
  [[gnu::noinline]] void Update() override { ++ticks; }
};

constexpr std::size_t kLoopKinds = 64;
using LoopMaker = std::unique_ptr<LoopItem> (*)();

template <std::size_t... N>
constexpr std::array<LoopMaker, kLoopKinds> LoopMakers(std::index_sequence<N...>) {
  return {[]() -> std::unique_ptr<LoopItem> { return std::make_unique<LoopKind<N>>(); }...};
}

class VirtualLoop {
 public:
  explicit VirtualLoop(const std::vector<const engine::Component*>& components) {
    constexpr std::array<LoopMaker, kLoopKinds> makers = LoopMakers(std::make_index_sequence<kLoopKinds>{});
    std::map<std::uint32_t, std::size_t> classes;
    for (const engine::Component* c : components) {
      const std::size_t kind = classes.try_emplace(c->kind(), classes.size()).first->second;
      items_.push_back(makers[kind % kLoopKinds]());
    }
    classes_ = classes.size();
  }
  void Run() {
    for (const auto& item : items_) item->Update();
  }
  long long Sum() const {
    long long sum = 0;
    for (const auto& item : items_) sum += item->ticks;
    return sum;
  }
  std::size_t classes() const { return classes_; }

 private:
  std::vector<std::unique_ptr<LoopItem>> items_;
  std::size_t classes_ = 0;
};

using bench::SaveMaker;

void BM_IdleMainFrame_VsVirtualLoop(benchmark::State& state, SaveMaker makeSave) {
  MainScene scene(makeSave, 3 * 60);
  const std::vector<const engine::Component*> components = FrameComponents();
  VirtualLoop loop(components);
  bench::PeerTimes times;
  for (auto _ : state) {
    const bench::PeerTimes before = times;
    bench::TimeCall(times.ours, [&] { scene.runner.Step(); });
    bench::TimeCall(times.peer, [&] { loop.Run(); });
    state.SetIterationTime(times.ours - before.ours + times.peer - before.peer);
  }
  benchmark::DoNotOptimize(loop.Sum());
  bench::ReportPair(state, times, "frame", "loop", "FrameOverLoop", bench::Ratio::OursOverPeer);
  state.counters["components"] = static_cast<double>(components.size());
  state.counters["classes"] = static_cast<double>(loop.classes());
}
BENCHMARK_CAPTURE(BM_IdleMainFrame_VsVirtualLoop, NewGame, NewGame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleMainFrame_VsVirtualLoop, LateGame, LateGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
