/*
 * Keeps the layer names in one process-wide table, where a layer's number is its index, and turns
 * names into numbers and bit masks by searching that table in order.
 */
#include "platform/engine/Layers.h"

#include <array>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast", "",
                                                                "Water",   "UI"};
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this check an empty name would find layer 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // "Default" and "UI" are layers 0 and 5, so together they give 1 | 32 = 33.
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  return mask;
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < kFirstUserLayer || layer >= kLayerCount) {
    Debug::LogError("layer " + std::to_string(layer) + " is not a user layer (8 to 31)");
    return false;
  }
  // Giving a layer its present name again passes, and an empty name has no holder, so several
  // layers can be unnamed.
  const int holder = NameToLayer(name);
  if (holder >= 0 && holder != layer) {
    Debug::LogError("layer " + std::to_string(holder) + " is already called '" + name + "'");
    return false;
  }
  Names()[static_cast<std::size_t>(layer)] = name;
  return true;
}

void SetLayerWithChildren(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.children()) child->SetLayer(layer);
}

}  // namespace engine
