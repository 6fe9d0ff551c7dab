#pragma once
// App-wide settings and services of the engine: frame rate, logging, screen sleep,
// background running and loading, vertical sync, texture upload settings, links,
// vibration and quitting. Everything set here is recorded so tests can read it back.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ThreadPriority { Low, BelowNormal, Normal, High };

struct AppSettingsState {
  int targetFrameRate = -1;
  bool logEnabled = true;
  int sleepTimeout = -2;  // -2: system setting, -1: never sleep
  bool runInBackground = false;
  ThreadPriority backgroundLoadingPriority = ThreadPriority::Normal;
  int vSyncCount = 1;
  int asyncUploadTimeSlice = 2;
  int asyncUploadBufferSize = 16;
  bool quitRequested = false;
  std::vector<std::function<bool()>> quitChecks;  // asked when the player closes the app
  std::vector<std::string> openedUrls;
  int vibrations = 0;  // times the device was asked to vibrate
  std::vector<std::string> log;  // lines logged while logging was on
};

struct Application {
  static AppSettingsState& State();
  static void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
  static void SetRunInBackground(bool value) { State().runInBackground = value; }
  static void SetBackgroundLoadingPriority(ThreadPriority p) { State().backgroundLoadingPriority = p; }
  static void Quit() { State().quitRequested = true; }
  // The player closing the app (the window's close button): the app quits unless a quit
  // check refuses. A check that refuses (to finish a save upload first, say) quits the
  // app itself later through Quit.
  static void RequestQuit();
  static void AddQuitCheck(std::function<bool()> check) { State().quitChecks.push_back(std::move(check)); }
  static void OpenURL(const std::string& url) { State().openedUrls.push_back(url); }
  // The app's version text: the setting "Version" of the app's settings file.
  static std::string version();
};

// The device's vibration motor; every buzz is counted.
struct Handheld {
  static void Vibrate() { ++Application::State().vibrations; }
};

struct Screen {
  static constexpr int NeverSleep = -1;
  // The device's screen in pixels: the portrait reference screen the cameras and the
  // canvases cover (Camera::kDefaultScreenSize).
  static int width() { return 1080; }
  static int height() { return 1920; }
  static void SetSleepTimeout(int value) { Application::State().sleepTimeout = value; }
};

struct QualitySettings {
  static void SetVSyncCount(int count) { Application::State().vSyncCount = count; }
  static void SetAsyncUploadTimeSlice(int ms) { Application::State().asyncUploadTimeSlice = ms; }
  static void SetAsyncUploadBufferSize(int mb) { Application::State().asyncUploadBufferSize = mb; }
};

struct Debug {
  static void SetLogEnabled(bool value) { Application::State().logEnabled = value; }
  // Logs a trace line (kept in the state and written to stderr) while logging is on.
  static void Log(const std::string& line);
  // Errors are always logged: they are the engine's refusals.
  static void LogError(const std::string& line);
};

}  // namespace engine
