#pragma once
// Scenes are code: a builder registered under a name creates the scene's objects.
// Loading is single mode and happens at the end of the frame: every object of the
// old scene is destroyed except those marked to survive loads.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

using SceneBuilder = std::function<void()>;

struct SceneManager {
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);
  // Schedules the load for the end of this frame. An unknown name is refused with
  // an error on the log, returns false and changes nothing.
  static bool LoadScene(const std::string& name);
  // The scene that is loaded now ("" before the first load).
  static const std::string& GetActiveSceneName();
  static bool IsLoadPending();
  // How many scenes were loaded so far: it changes in the frame that loads one.
  static int LoadCount();
  // Every root object now, those that survive loads included, in sibling order.
  static std::vector<GameObject*> RootObjects();
};

}  // namespace engine
