#include "platform/render/WindowLoop.h"

#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/render/FramePacer.h"

namespace engine::render {

namespace {

int TargetFrameRate() { return Application::State().targetFrameRate; }

}  // namespace

bool RunInWindow(GameWindow& window, const WindowRun& run, std::string& error) {
  using Clock = FramePacer::Clock;
  Runner runner;
  Clock::time_point last = Clock::now();
  FramePacer pacer(last);
  double elapsed = 0;
  // The first frame lasts one frame at the target rate, as if a frame had gone before it.
  double frameTime = std::chrono::duration<double>(FramePacer::FrameLength(TargetFrameRate())).count();
  while (!Application::State().quitRequested) {
    window.HandleEvents();
    const int loads = SceneManager::LoadCount();
    runner.Step(frameTime);
    elapsed += frameTime;
    // The frame that loads a scene is not drawn (the old picture stays a frame longer):
    // a scene's first drawn frame follows its objects' first frame, whose set-up (what
    // they hide, where they stand) belongs to how it looks.
    if (SceneManager::LoadCount() == loads) {
      window.Draw();
      if (!run.screenshotFile.empty() && elapsed >= run.screenshotAfter)
        return window.Capture().SavePng(run.screenshotFile, error);
      window.Show();
    }
    std::this_thread::sleep_until(pacer.Next(Clock::now(), TargetFrameRate()));
    Clock::time_point now = Clock::now();
    frameTime = std::chrono::duration<double>(now - last).count();
    last = now;
  }
  if (run.screenshotFile.empty()) return true;
  error = "the app quit before the screenshot was taken";
  return false;
}

}  // namespace engine::render
