#pragma once
// The app's frames in the window. Each frame: the window's events, one engine frame of
// the real time since the last one, the drawing, then a wait until the next frame is due
// by the app's target frame rate. It ends when the app quits (through its quit path:
// the close button asks, see Application::RequestQuit) or once a screenshot is written.

#include <string>

#include "platform/render/Window.h"

namespace engine::render {

struct WindowRun {
  std::string screenshotFile;  // none when empty
  double screenshotAfter = 3;  // seconds of frames before the screenshot is taken
};

// False when the screenshot could not be written, or the app quit before it (error says why).
bool RunInWindow(GameWindow& window, const WindowRun& run, std::string& error);

}  // namespace engine::render
