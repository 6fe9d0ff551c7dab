#include "platform/render/WorldDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Scenes.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/PlaceholderColor.h"
#include "platform/ui/Canvas.h"

namespace engine::render {

namespace {

constexpr Color kSolidBody{0.35f, 0.95f, 0.45f, 0.9f};
constexpr Color kTrigger{0.98f, 0.85f, 0.25f, 0.9f};
constexpr Color kParticles{1.0f, 0.55f, 0.2f, 0.9f};
// World units of a marker's side.
constexpr float kMarkerSize = 0.3f;

Rect Centred(Vector3 centre, float width, float height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

class WorldWalker {
 public:
  WorldWalker(const Camera& camera, DrawList& out, std::vector<DepthItem>& items)
      : mapping_(CameraMapping(camera)), eyeZ_(camera.transform().position().z), out_(out), items_(items) {}

  void Visit(const GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyed() || object.GetComponent<ui::Canvas>()) return;
    std::size_t begin = out_.size();
    for (const auto& c : object.components())
      if (c->enabled() && !c->IsDestroyed()) Draw(object, *c);
    if (out_.size() > begin) items_.push_back({0, object.transform().position().z - eyeZ_, begin, out_.size()});
    for (const auto& child : object.children()) Visit(*child);
  }

 private:
  void Draw(const GameObject& object, const Component& c) {
    Transform& t = object.transform();
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&c)) {
      const Bounds bounds = sprite->bounds();
      Rect box = mapping_.ToScreen(Centred(bounds.center, bounds.size.x, bounds.size.y));
      Color color = sprite->sprite ? Multiply(PlaceholderColor(sprite->sprite->name()), sprite->color) : sprite->color;
      if (color.a <= 0) return;
      out_.push_back(DrawCommand::Shape(DrawKind::Fill, box, color));
      if (sprite->sprite) out_.push_back(DrawCommand::Label(box, color, sprite->sprite->name()));
    } else if (auto* collider = dynamic_cast<const Collider2D*>(&c)) {
      DrawBody(object, *collider);
    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(&c)) {
      if (particles->isPlaying()) Mark(t.position(), kParticles);
    } else if (auto* trail = dynamic_cast<const TrailRenderer*>(&c)) {
      Mark(t.position(), trail->startColor);
    }
  }

  void DrawBody(const GameObject& object, const Collider2D& collider) {
    Transform& t = object.transform();
    Vector3 scale = t.lossyScale();
    Vector2 extent;  // in world units
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider))
      extent = {std::fabs(box->size.x * scale.x), std::fabs(box->size.y * scale.y)};
    else if (auto* capsule = dynamic_cast<const CapsuleCollider2D*>(&collider))
      extent = {std::fabs(capsule->size.x * scale.x), std::fabs(capsule->size.y * scale.y)};
    else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider))
      extent = Vector2{1, 1} * (2 * std::fabs(circle->radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    else
      return;
    Vector3 centre = t.position() + Vector3{collider.offset.x * scale.x, collider.offset.y * scale.y, 0};
    Rect box = mapping_.ToScreen(Centred(centre, extent.x, extent.y));
    Color color = collider.isTrigger ? kTrigger : kSolidBody;
    out_.push_back(DrawCommand::Shape(DrawKind::Outline, box, color));
    // The name in the lower corner, clear of the sprite's in the upper one.
    out_.push_back(DrawCommand::Label(box, Color{0, 0, 0, 1}, object.name(), ui::TextAnchor::LowerLeft));
  }

  void Mark(Vector3 at, Color color) {
    out_.push_back(DrawCommand::Shape(DrawKind::Marker, mapping_.ToScreen(Centred(at, kMarkerSize, kMarkerSize)), color));
  }

  ScreenMapping mapping_;
  float eyeZ_;
  DrawList& out_;
  std::vector<DepthItem>& items_;
};

}  // namespace

ScreenMapping CameraMapping(const Camera& camera) {
  return ScreenMapping::Of([&](Vector3 world) {
    Vector3 s = camera.WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
  });
}

void DrawWorld(const Camera& camera, DrawList& out, std::vector<DepthItem>& items) {
  WorldWalker walker(camera, out, items);
  for (GameObject* root : SceneManager::RootObjects()) walker.Visit(*root);
}

}  // namespace engine::render
