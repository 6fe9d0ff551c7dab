/*
 * Resolves a slash path to an object by searching from the roots, then keeps it in a handle so
 * that later calls only recheck names up the parent chain and search again when that check fails.
 */
#include "platform/engine/FoundObject.h"

#include "platform/engine/Scenes.h"

namespace engine {

FoundObject::FoundObject(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) belowRoot_ = path.substr(slash + 1);
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    // For the last segment slash is npos, and substr cuts the oversized count at the end of the
    // path.
    segments_.emplace_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
}

GameObject* FoundObject::Active() {
  GameObject* object = kept_.get();
  if (!object || !StandsAtPath(*object)) {
    object = Lookup();
    kept_ = object ? object->handle() : Handle<GameObject>{};
  }
  return object && object->activeInHierarchy() ? object : nullptr;
}

bool FoundObject::StandsAtPath(const GameObject& object) const {
  const GameObject* at = &object;
  for (auto segment = segments_.rbegin(); segment != segments_.rend(); ++segment, at = at->parent())
    if (!at || at->IsDestroyed() || at->name() != *segment) return false;
  // Running out of names must coincide with passing a root; an object still left above means the
  // kept one sits deeper than the path says.
  return at == nullptr;
}

// The first object the path names, active or not (it may be switched on later).
GameObject* FoundObject::Lookup() const {
  for (GameObject* root : SceneManager::RootObjects()) {
    if (root->name() != segments_.front()) continue;
    if (belowRoot_.empty()) return root;
    if (GameObject* found = root->FindChild(belowRoot_)) return found;
  }
  return nullptr;
}

}  // namespace engine
