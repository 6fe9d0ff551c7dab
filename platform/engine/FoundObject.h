#pragma once
// An object looked up by its path from a scene root ("UIControl/SettingsView/Button")
// once and then kept by a handle, for callers that look at the same object in every
// frame (the headless player's hand): the path is walked again only when the kept
// object is gone. The kept object stands while it lives and its name and those of
// its parents still spell the path up to a root, so an object renamed or moved
// elsewhere is looked up again; like GameObject::Find, it answers only while the
// object is active in the hierarchy.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace engine {

class FoundObject {
 public:
  explicit FoundObject(std::string_view path);

  // The object at the path while it is active in the hierarchy, else null.
  GameObject* Active();

 private:
  bool StandsAtPath(const GameObject& object) const;
  GameObject* Lookup() const;

  std::vector<std::string> segments_;  // from the root down
  std::string belowRoot_;              // the path after the root's name
  Handle<GameObject> kept_;
};

}  // namespace engine
