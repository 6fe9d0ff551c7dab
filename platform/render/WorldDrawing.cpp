/*
 * Draws sprites, colliders, particle systems and trails as flat shapes and labels for one camera.
 * DrawWorld sends a WorldWalker through the scene's root objects; Visit lets Draw pick a shape for
 * each live component, then records the commands the object added as one DepthItem. Items refer to
 * the draw list by index, so commands must not be inserted or removed before them afterwards.
 * Items are left in tree order, with no sorting here.
 */
#include "platform/render/WorldDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Scenes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Shapes3D.h"
#include "platform/render/PlaceholderColor.h"
#include "platform/ui/Canvas.h"

namespace engine::render {

namespace {

constexpr Color kSolidBody{0.35f, 0.95f, 0.45f, 0.9f};
constexpr Color kTrigger{0.98f, 0.85f, 0.25f, 0.9f};
constexpr Color kParticles{1.0f, 0.55f, 0.2f, 0.9f};
// World units of a marker's side.
constexpr float kMarkerSize = 0.3f;

// Drops z and moves from the centre to the lower corner: centre (2, 3) with size 4 by 2 gives x 0,
// y 2, width 4, height 2.
Rect Centred(Vector3 centre, float width, float height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Positive when the path o, a, b turns left, negative when it turns right, zero when the three lie
// on one line: (0,0), (1,0), (1,1) gives 1.
float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of the points, counter-clockwise (the monotone chain).
std::vector<Vector2> Hull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Fewer than three points enclose nothing and come back merely sorted; this also keeps size() -
  // 1 below from wrapping on an empty list.
  if (points.size() < 3) return points;
  std::vector<Vector2> hull(points.size() * 2);
  std::size_t k = 0;
  // The lower chain, left to right. A point that makes no left turn is popped, and the <= drops
  // repeated and in-line points too: a box seen face on projects its eight corners onto four
  // places and ends as four points.
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain, right to left, starting at the last point but one because the last already
  // ends the lower chain. The bound lower = k + 1 keeps the popping from eating into that finished
  // chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain ends on the starting point again, so the final entry is cut off.
  hull.resize(k - 1);
  return hull;
}

class WorldWalker {
 public:
  WorldWalker(const Camera& camera, DrawList& out, std::vector<DepthItem>& items)
      : camera_(camera), mapping_(CameraMapping(camera)), out_(out), items_(items) {}

  void Visit(const GameObject& object) {
    // Returning here leaves out the whole branch, children included, whereas a layer the camera
    // does not see leaves out just the object itself.
    if (!object.activeSelf() || object.IsDestroyed() || object.GetComponent<ui::Canvas>()) return;
    std::size_t begin = out_.size();
    if (camera_.Sees(object.layer()))
      for (const auto& c : object.components())
        if (c->enabled() && !c->IsDestroyed()) Draw(object, *c);
    // The range is half-open, [begin, end). It is closed before the children are visited, so
    // theirs never overlap it; an object that drew nothing gets no item.
    if (out_.size() > begin)
      items_.push_back({0, camera_.WorldToScreenPoint(object.transform().position()).z, begin, out_.size()});
    for (const auto& child : object.children()) Visit(*child);
  }

 private:
  void Draw(const GameObject& object, const Component& c) {
    Transform& t = object.transform();
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&c)) {
      const Bounds bounds = sprite->bounds();
      Rect box = mapping_.ToScreen(Centred(bounds.center, bounds.size.x, bounds.size.y));
      Color color = sprite->sprite ? Multiply(PlaceholderColor(sprite->sprite->name()), sprite->color) : sprite->color;
      // Leaves before the label as well, so a fully transparent sprite shows no name either.
      if (color.a <= 0) return;
      out_.push_back(DrawCommand::Shape(DrawKind::Fill, box, color));
      if (sprite->sprite) out_.push_back(DrawCommand::Label(box, color, sprite->sprite->name()));
    } else if (auto* collider = dynamic_cast<const Collider2D*>(&c)) {
      DrawBody(object, *collider);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
      DrawSphere(object, *sphere);
    } else if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
      DrawBox(object, *box);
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
    // Sizes take the absolute scale so that a mirrored object keeps a positive extent. A circle
    // stays round by using the larger axis: radius 0.5 under scale (2, -3) is 3 across. Other
    // collider types draw nothing.
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider))
      extent = {std::fabs(box->size.x * scale.x), std::fabs(box->size.y * scale.y)};
    else if (auto* capsule = dynamic_cast<const CapsuleCollider2D*>(&collider))
      extent = {std::fabs(capsule->size.x * scale.x), std::fabs(capsule->size.y * scale.y)};
    else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider))
      extent = Vector2{1, 1} * (2 * std::fabs(circle->radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    else
      return;
    // The offset keeps the sign of the scale, unlike the extent, so a mirrored object's collider
    // lands on the mirrored side.
    Vector3 centre = t.position() + Vector3{collider.offset.x * scale.x, collider.offset.y * scale.y, 0};
    Rect box = mapping_.ToScreen(Centred(centre, extent.x, extent.y));
    Color color = collider.isTrigger ? kTrigger : kSolidBody;
    out_.push_back(DrawCommand::Shape(DrawKind::Outline, box, color));
    // The name in the lower corner, clear of the sprite's in the upper one.
    out_.push_back(DrawCommand::Label(box, Color{0, 0, 0, 1}, object.name(), ui::TextAnchor::LowerLeft));
  }

  // A sphere shows the camera a circle of its radius around its centre.
  void DrawSphere(const GameObject& object, const SphereCollider& sphere) {
    SphereShape shape = WorldShape(sphere);
    Rect box = mapping_.ToScreen(Centred(shape.center, 2 * shape.radius, 2 * shape.radius));
    Color color = sphere.isTrigger ? kTrigger : kSolidBody;
    out_.push_back(DrawCommand::Shape(DrawKind::Ellipse, box, color));
    out_.push_back(DrawCommand::Label(box, Color{0, 0, 0, 1}, object.name(), ui::TextAnchor::LowerLeft));
  }

  // A box shows the camera the outline of its eight corners.
  void DrawBox(const GameObject& object, const BoxCollider& collider) {
    BoxShape shape = WorldShape(collider);
    std::vector<Vector2> corners;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
          // Each sign triple picks one corner: from the centre, half the box's size forward or
          // back along each of its own axes, which carry its turn.
          Vector3 corner = shape.center + shape.axes[0] * (sx * shape.half.x) + shape.axes[1] * (sy * shape.half.y) +
                           shape.axes[2] * (sz * shape.half.z);
          Vector3 screen = camera_.WorldToScreenPoint(corner);
          corners.push_back({screen.x, screen.y});
        }
    DrawCommand outline = DrawCommand::Outline(Hull(std::move(corners)), collider.isTrigger ? kTrigger : kSolidBody);
    out_.push_back(outline);
    out_.push_back(DrawCommand::Label(outline.rect, Color{0, 0, 0, 1}, object.name(), ui::TextAnchor::LowerLeft));
  }

  void Mark(Vector3 at, Color color) {
    out_.push_back(DrawCommand::Shape(DrawKind::Marker, mapping_.ToScreen(Centred(at, kMarkerSize, kMarkerSize)), color));
  }

  const Camera& camera_;
  // Computed once in the constructor, so a walker fits the camera as it stood then; DrawWorld
  // makes a new one per call.
  ScreenMapping mapping_;
  DrawList& out_;
  std::vector<DepthItem>& items_;
};

}  // namespace

// Keeps only the screen x and y; Visit asks the camera for the depth separately.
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
