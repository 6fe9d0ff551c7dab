/*
 * Paints a finished widget tree in one walk from the root down. For each object, Dresser first
 * gives a slider its missing parts, then takes the look listed for the object's path or, failing
 * that, the rule's look, applies it, and stretches a label that was given no place. The rule
 * judges by the components an object carries, by names and by ancestors up to the root, so the
 * tree must be complete beforehand; objects added later stay unpainted.
 */
#include "ui/WidgetLooks.h"

#include <optional>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace views {

namespace {

using engine::Color;
using engine::ui::TextAnchor;

struct Paint {
  Color color;
  int fontSize = 0;  // 0: not a label's look
  // Used only together with a font size above 0.
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

// Looks for pictures give a colour alone. Body, Paragraph and Line differ only in alignment, as do
// Caption and Note, so a change of colour or size belongs in all of a group.
Paint PaintOf(Look look) {
  switch (look) {
    case Look::Backdrop:
      return {{0, 0, 0, 0.65f}};
    case Look::Page:
      return {{0.11f, 0.13f, 0.18f, 1}};
    case Look::Frame:
      return {{0.18f, 0.21f, 0.28f, 0.98f}};
    case Look::Toast:
      return {{0.22f, 0.25f, 0.34f, 0.96f}};
    case Look::Inset:
      return {{0.26f, 0.3f, 0.39f, 1}};
    case Look::Action:
      return {{0.26f, 0.6f, 0.37f, 1}};
    case Look::Quiet:
      return {{0.42f, 0.46f, 0.55f, 1}};
    case Look::Alert:
      return {{0.9f, 0.22f, 0.2f, 1}};
    case Look::Title:
      return {{1, 0.85f, 0.45f, 1}, 56};
    case Look::Body:
      return {{0.94f, 0.94f, 0.96f, 1}, 42};
    case Look::Paragraph:
      return {{0.94f, 0.94f, 0.96f, 1}, 42, TextAnchor::UpperLeft};
    case Look::Line:
      return {{0.94f, 0.94f, 0.96f, 1}, 42, TextAnchor::MiddleLeft};
    case Look::Caption:
      return {{0.72f, 0.76f, 0.82f, 1}, 34};
    case Look::Note:
      return {{0.72f, 0.76f, 0.82f, 1}, 34, TextAnchor::MiddleLeft};
    case Look::ButtonLabel:
      return {{1, 1, 1, 1}, 44};
  }
  // Reached only by a value that is none of the enumerators. With no default case, a compiler can
  // warn when a new Look is not handled above.
  return {};
}

// The sliders' parts, drawn as a track and its filled share.
constexpr Color kTrack{0.1f, 0.11f, 0.15f, 1};
constexpr Color kFill{0.93f, 0.62f, 0.22f, 1};

template <class T>
bool Carries(const engine::GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

// Sliders do not count, as they serve as meters here.
bool IsTappable(const engine::GameObject& object) {
  return Carries<engine::ui::Button>(object) || Carries<engine::ui::Toggle>(object);
}

bool IsPlainGroup(const engine::GameObject& object) {
  return !Carries<engine::ui::Image>(object) && !Carries<engine::ui::Text>(object) &&
         !Carries<engine::ui::Slider>(object) && !IsTappable(object);
}

// Starts at the parent, so the object itself does not count, and includes the root: in a dialog
// whose root is a button, each label below it is under a tappable. A root without a parent ends
// the walk at null.
bool UnderTappable(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::GameObject* at = object.parent(); at && at != root.parent(); at = at->parent())
    if (IsTappable(*at)) return true;
  return false;
}

// Unlike UnderTappable, this counts the object itself and leaves out the root. "Title/Text" passes
// through its parent's name.
bool UnderTitle(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::GameObject* at = &object; at && at != &root; at = at->parent())
    if (at->name() == "Title") return true;
  return false;
}

// "ButtonX" must match whole, while "Cancel" may stand anywhere in the name; both are
// case-sensitive.
bool IsQuietButtonName(std::string_view name) {
  return name == "ButtonX" || name.find("Cancel") != std::string_view::npos;
}

// The order decides: a label named "Title" on a button is a ButtonLabel, since the tappable test
// comes first.
Look RuleFor(const engine::GameObject& object, const engine::GameObject& root) {
  if (Carries<engine::ui::Text>(object)) {
    if (UnderTappable(object, root)) return Look::ButtonLabel;
    return UnderTitle(object, root) ? Look::Title : Look::Body;
  }
  if (Carries<engine::ui::Button>(object)) return IsQuietButtonName(object.name()) ? Look::Quiet : Look::Action;
  if (Carries<engine::ui::Toggle>(object)) return Look::Inset;
  return Look::Frame;  // a picture; only the root's is painted by rule
}

// Whether the object stands where it was made: no piece gave it a box.
bool IsUnplaced(const engine::GameObject& object) {
  // A new rectangle: 100 x 100 on its parent's centre.
  constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kMadeSize{100, 100};
  const engine::ui::RectTransform* rect = engine::ui::GetRectTransform(&object);
  // All four values must match, so a label centred on purpose with a 100 x 100 box counts as
  // unplaced too.
  return rect && rect->anchorMin() == kCentre && rect->anchorMax() == kCentre && rect->sizeDelta() == kMadeSize &&
         rect->anchoredPosition() == engine::Vector2{0, 0};
}

// An unplaced label "Text" that is its button's or slider's words, or a plain group's only content.
bool CoversParent(const engine::GameObject& label, const engine::GameObject& root) {
  // "ButtonCancel/Text" covers its button. "Reward/Text" covers its group when alone there, but
  // not beside an "Image". A toggle's label is never stretched, since a toggle is neither listed
  // here nor a plain group.
  const engine::GameObject* parent = label.parent();
  if (label.name() != "Text" || &label == &root || !parent || !IsUnplaced(label)) return false;
  if (Carries<engine::ui::Button>(*parent) || Carries<engine::ui::Slider>(*parent)) return true;
  return parent != &root && IsPlainGroup(*parent) && parent->children().size() == 1;
}

// Both parts are added only where missing, so dressing a tree twice makes no second track or fill.
void DressSlider(engine::GameObject& object, engine::ui::Slider& slider) {
  if (!Carries<engine::ui::Image>(object)) {
    auto* track = object.AddComponent<engine::ui::Image>();
    track->color = kTrack;
    track->raycastTarget = false;  // a meter, not a control
  }
  if (slider.fillRect()) return;
  engine::GameObject* fill = engine::ui::CreateUIObject("Fill", &object);
  fill->transform().SetSiblingIndex(0);  // under the slider's label
  Stretch(fill);                         // the slider moves its right edge
  auto* image = fill->AddComponent<engine::ui::Image>();
  image->color = kFill;
  image->raycastTarget = false;
  // Comes after Stretch, which would otherwise undo an edge the slider had set.
  slider.SetFillRect(fill);
}

// A label's look goes to its text even if the object also has a picture; an object with neither
// stays as it is.
void Apply(engine::GameObject& object, Look look) {
  const Paint paint = PaintOf(look);
  if (auto* label = object.GetComponent<engine::ui::Text>()) {
    label->color = paint.color;
    if (paint.fontSize > 0) {
      label->fontSize = paint.fontSize;
      label->alignment = paint.alignment;
    }
    // Lets a tap on the words reach the button beneath them.
    label->raycastTarget = false;
  } else if (auto* image = object.GetComponent<engine::ui::Image>()) {
    image->color = paint.color;
    if (look == Look::Toast) image->raycastTarget = false;
  }
}

// Keeps references only, which is enough because it lives no longer than the call to Dress.
class Dresser {
 public:
  Dresser(engine::GameObject& root, const std::vector<LookAt>& exceptions) : root_(root), exceptions_(exceptions) {}

  // The path grows on the way down, from "" at the root to "ButtonConfirm" and
  // "ButtonConfirm/Text", in the form the exceptions use.
  void Visit(engine::GameObject& object, const std::string& path) {
    // The children as built: a slider's fill, made below, is painted already.
    std::vector<engine::GameObject*> children;
    // Copying also keeps the loop below off the live list, which DressSlider may extend.
    for (const auto& child : object.children()) children.push_back(child.get());
    // Comes before the look, so that an exception for the slider's path can recolour the new
    // track.
    if (auto* slider = object.GetComponent<engine::ui::Slider>()) DressSlider(object, *slider);
    if (std::optional<Look> look = LookOf(object, path)) Apply(object, *look);
    if (Carries<engine::ui::Text>(object) && CoversParent(object, root_)) Stretch(&object);
    for (engine::GameObject* child : children)
      Visit(*child, path.empty() ? child->name() : path + "/" + child->name());
  }

 private:
  // The first exception with the exact path wins, and it also reaches pictures the rule would
  // skip. A path that matches no object has no effect.
  std::optional<Look> LookOf(const engine::GameObject& object, const std::string& path) const {
    for (const LookAt& exception : exceptions_)
      if (exception.path == path) return exception.look;
    // Pictures below the root and plain groups get no look, which leaves icons in their own
    // colours.
    const bool painted = Carries<engine::ui::Text>(object) || IsTappable(object) ||
                         (&object == &root_ && Carries<engine::ui::Image>(object));
    if (!painted) return std::nullopt;
    return RuleFor(object, root_);
  }

  engine::GameObject& root_;
  const std::vector<LookAt>& exceptions_;
};

}  // namespace

// A null root is ignored.
void Dress(engine::GameObject* root, const std::vector<LookAt>& exceptions) {
  if (root) Dresser(*root, exceptions).Visit(*root, "");
}

}  // namespace views
