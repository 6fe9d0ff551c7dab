/*
 * Turns a canvas's object tree into a flat draw list in one depth-first walk. DrawCanvas starts a
 * CanvasWalker at the canvas's own object; Visit appends an object's graphics and then its
 * children's, so list order is paint order. World rectangles and text heights pass through the
 * ScreenMapping on the way. The tree is only read, and each clip pushed on the list is matched by
 * a pop.
 */
#include "platform/render/UiDrawing.h"

#include <algorithm>
#include <vector>

#include "platform/render/PlaceholderColor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Clipping.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine::render {

namespace {

// The tint of a widget that is not interactable.
constexpr Color kDisabledTint{0.784f, 0.784f, 0.784f, 0.502f};

// Gives the first match in component order, derived types included because the test is a
// dynamic_cast, or null. The object keeps ownership.
template <class T>
const T* EnabledComponent(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* t = dynamic_cast<const T*>(c.get()); t && t->enabled() && !t->IsDestroyed()) return t;
  return nullptr;
}

class CanvasWalker {
 public:
  CanvasWalker(const ScreenMapping& mapping, DrawList& out) : mapping_(mapping), out_(out) {}

  void Visit(const GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    auto* rt = ui::GetRectTransform(&object);
    const ui::Mask* mask = EnabledComponent<ui::Mask>(object);
    if (rt) DrawGraphics(object, *rt, mask);
    bool clips = rt && ui::ClipsChildren(object);
    // Pushed after the object's own graphics, so the clip cuts just the children. A return between
    // push and pop would leave it on for the rest of the list.
    if (clips) out_.push_back(DrawCommand::PushClip(ScreenRect(*rt)));
    for (const auto& child : object.children()) Visit(*child);
    if (clips) out_.push_back(DrawCommand::PopClip());
  }

 private:
  Rect ScreenRect(const ui::RectTransform& rt) const { return mapping_.ToScreen(rt.worldRect()); }

  // Comparing targetGraphic keeps the object's other graphics undimmed. An opaque white target
  // comes out grey 0.784 with alpha 0.502.
  static Color TintOf(const GameObject& object, const ui::Graphic& graphic) {
    Color color = graphic.color;
    for (const auto& c : object.components())
      if (auto* s = dynamic_cast<const ui::Selectable*>(c.get()); s && s->enabled() && !s->interactable() &&
                                                                    s->targetGraphic() == &graphic)
        color = Multiply(color, kDisabledTint);
    return color;
  }

  void DrawGraphics(const GameObject& object, const ui::RectTransform& rt, const ui::Mask* mask) {
    for (const auto& c : object.components()) {
      auto* graphic = dynamic_cast<const ui::Graphic*>(c.get());
      if (!graphic || !graphic->enabled() || graphic->IsDestroyed()) continue;
      Color color = TintOf(object, *graphic);
      if (color.a <= 0) continue;
      if (auto* image = dynamic_cast<const ui::Image*>(graphic)) {
        if (!mask || mask->showMaskGraphic) DrawImage(object, *image, color, ScreenRect(rt));
      } else if (auto* text = dynamic_cast<const ui::Text*>(graphic)) {
        DrawText(*text, color, rt);
      }
    }
  }

  void DrawImage(const GameObject& object, const ui::Image& image, Color color, Rect rect) {
    // For a width of 200, fillAmount 0.25 gives 50 and 1.5 is held to 200.
    Rect filled = rect;
    filled.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (!image.sprite) {
      out_.push_back(DrawCommand::Shape(DrawKind::Fill, filled, color));
      return;
    }
    color = Multiply(PlaceholderColor(image.sprite->name()), color);
    DrawPlaceholder(out_, *image.sprite, rect, filled, color, !HasOwnText(object));
  }

  // Whether the image's widget (the nearest selectable at or above it, a button or a
  // bar, else the image's own object) holds a text, shown or waiting for its words:
  // the sprite's name would sit under it.
  static bool HasOwnText(const GameObject& object) {
    const GameObject* widget = &object;
    for (const GameObject* above = &object; above; above = above->parent())
      if (EnabledComponent<ui::Selectable>(*above)) {
        widget = above;
        break;
      }
    return HoldsText(*widget);
  }
  // Depth-first, stopping at the first enabled Text. An inactive object rules out its whole
  // branch.
  static bool HoldsText(const GameObject& object) {
    if (!object.activeSelf()) return false;
    if (EnabledComponent<ui::Text>(object)) return true;
    for (const auto& child : object.children())
      if (HoldsText(*child)) return true;
    return false;
  }

  void DrawText(const ui::Text& text, Color color, const ui::RectTransform& rt) {
    if (text.text.empty()) return;
    // Font size 40 at a y scale of -0.5 gives 20 world units, which the mapping turns into a
    // screen height; without fabs a flipped object would get a negative size.
    float size = mapping_.Height(static_cast<float>(text.fontSize) * std::fabs(rt.lossyScale().y));
    out_.push_back(DrawCommand::Text(ScreenRect(rt), color, text.text, size, text.alignment));
  }

  const ScreenMapping& mapping_;
  DrawList& out_;
};

}  // namespace

ScreenMapping CanvasMapping(ui::Canvas& root) {
  return ScreenMapping::Of([&](Vector3 world) { return root.WorldToScreen(world); });
}

// The temporary mapping lives until the inner call returns, as long as the walker holds its
// reference.
void DrawCanvas(ui::Canvas& root, DrawList& out) { DrawCanvas(root, CanvasMapping(root), out); }

void DrawCanvas(ui::Canvas& root, const ScreenMapping& mapping, DrawList& out) {
  CanvasWalker(mapping, out).Visit(root.gameObject());
}

}  // namespace engine::render
