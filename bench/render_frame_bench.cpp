// The window's drawing of the main screen, by SDL's software renderer off screen at the
// default window size of 540 x 960: the game's own "Main" scene for a new game (also at
// the reference size 1080 x 1920), and a screen shaped like it (a top bar, the mines
// panel's rows with icons, rich-text prices and buy buttons, the tab bar, the field with
// the hero and monsters) that the renderer's tests use. Goal: under 4 ms a frame at the
// default size, under 8 ms at the reference size; in a window at the reference size, 60
// frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchMain.h"
#include "SceneTrees.h"
#include "platform/engine/Engine.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Window.h"

namespace {

void BM_DrawMainScreen(benchmark::State& state) {
  engine::EngineControl::Reset();
  const bool goldChangesEveryFrame = state.range(0) != 0;
  rendertest::SampleScreen screen = rendertest::BuildSampleScreen();
  auto* gold = engine::GameObject::Find("UI/TopBar/Gold")->GetComponent<engine::ui::Text>();
  auto target = std::make_unique<engine::render::OffscreenRenderer>(540, 960);
  if (!target->error().empty()) {
    state.SkipWithError(target->error().c_str());
    return;
  }
  engine::Runner runner;
  runner.Step();
  target->Draw();
  long long frame = 0;
  for (auto _ : state) {
    if (goldChangesEveryFrame) gold->text = "<color=#FFD700>" + std::to_string(125000 + ++frame) + "</color> 金币";
    target->Draw();
  }
  state.SetLabel(goldChangesEveryFrame ? "the gold amount changes every frame" : "an unchanged screen");
  target.reset();
  engine::EngineControl::Reset();
}
BENCHMARK(BM_DrawMainScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each iteration runs one game frame of the scene (not timed) and then draws it.
template <class DrawFrame>
void DrawEachGameFrame(benchmark::State& state, bench::MainScene& scene, DrawFrame draw) {
  for (auto _ : state) {
    state.PauseTiming();
    scene.runner.Step();
    state.ResumeTiming();
    draw();
  }
}

// A new game's "Main" as the start-up road leaves it: the field walking, the bars and the
// mines panel, at the default window size and at the reference size 1080 x 1920 (goal
// there: under 8 ms).
void BM_DrawGameMain(benchmark::State& state) {
  bench::MainScene scene(bench::NewGame, 30);
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  auto target = std::make_unique<engine::render::OffscreenRenderer>(width, height);
  if (!target->error().empty()) {
    state.SkipWithError(target->error().c_str());
    return;
  }
  DrawEachGameFrame(state, scene, [&] { target->Draw(); });
  target.reset();
}
BENCHMARK(BM_DrawGameMain)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The same frame in a window on SDL's software renderer at the reference size, put on
// the screen each iteration (the display's own copy included, so timed by the wall
// clock); run under a virtual display at least that large, e.g.
//   xvfb-run -a -s "-screen 0 1200x2000x24" bench/render_frame_bench --benchmark_filter=Window
// Goal: 60 frames a second (FramesPerSecond), the frame's budget of 16.7 ms.
void BM_ShowGameMainInWindow(benchmark::State& state) {
  bench::MainScene scene(bench::NewGame, 30);
  engine::render::WindowOptions options;
  options.width = 1080;
  options.height = 1920;
  options.softwareRenderer = true;
  std::string error;
  auto window = engine::render::GameWindow::Open(options, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawEachGameFrame(state, scene, [&] {
    window->HandleEvents();
    window->Draw();
    window->Show();
  });
  state.counters["FramesPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  window.reset();
}
BENCHMARK(BM_ShowGameMainInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The walk of the object tree alone, without painting.
void BM_MainScreenDrawList(benchmark::State& state) {
  engine::EngineControl::Reset();
  rendertest::BuildSampleScreen();
  engine::Runner runner;
  runner.Step();
  engine::render::DrawList list;
  for (auto _ : state) {
    engine::render::DrawFrame(list);
    benchmark::DoNotOptimize(list.data());
  }
  engine::EngineControl::Reset();
}
BENCHMARK(BM_MainScreenDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
