#pragma once
// Layers: every object stands on one of 32 layers (0, "Default", unless set). The
// project names them: the engine's own names are fixed, the game names the others
// (8 to 31) once at start, and the names outlive the engine's reset as the project's
// settings do. A camera draws the layers of its culling mask, one bit per layer.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kFirstUserLayer = 8;
  static constexpr int kEverything = -1;

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The layer's name, "" for an unnamed or impossible layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; names no layer has add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < kLayerCount && (mask >> layer & 1) != 0; }
  // Names a user layer (8 to 31); false, with an error, for another layer or a name
  // another layer has.
  static bool SetLayerName(int layer, const std::string& name);
};

// Puts the object and its direct children on the layer.
void SetLayerWithChildren(GameObject& object, int layer);

}  // namespace engine
