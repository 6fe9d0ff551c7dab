/*
 * Builds each tween from two small closures, one that reads the current value and one that writes
 * a new one. The transform and component helpers wrap these in handles that notice a destroyed
 * target, then ValueTween puts them into a Tweener and Start registers it. The start value is read
 * when the tween first moves, not when it is created, so a delayed or appended tween begins
 * wherever its target is by then.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Handle.h"
#include "platform/tween/TweenCore.h"
#include "platform/ui/RichText.h"

namespace engine::tween {

namespace {

// Exact at both ends, so a finished tween holds its end value to the bit. Shares
// beyond 0..1 (the back and elastic eases) overshoot the ends.
template <class V>
V Lerp(V from, V to, double share) {
  if (share == 0) return from;
  if (share == 1) return to;
  // From 2 to 6, a share of 0.25 gives 3 and an overshooting 1.5 gives 8.
  return from + (to - from) * static_cast<float>(share);
}

// The returned handle is weak, so it is the registration that keeps the core alive once this
// returns.
Tween Start(std::shared_ptr<detail::Tweener> core) {
  detail::Register(core);
  return Tween(core);
}

// A tween of a value read by get and written by set on a live target.
template <class V, class Get, class Set>
Tween ValueTween(detail::TargetKey key, std::function<bool()> alive, Get get, Set set, V end, double duration) {
  auto core = std::make_shared<detail::Tweener>();
  // Shared by the two closures below: startup fills it once, before the first apply reads it.
  auto from = std::make_shared<V>();
  core->target = key;
  // A negative duration becomes 0, which puts the tween at its end on the first step after its
  // delay.
  core->duration = std::max(0.0, duration);
  core->alive = std::move(alive);
  core->startup = [get, from] { *from = get(); };
  core->apply = [set, from, end](double share) { set(Lerp(*from, end, share)); };
  return Start(std::move(core));
}

// A tween of some value of a transform, reached through its object while it lives.
template <class V, class Get, class Set>
Tween TransformTween(Transform& target, Get get, Set set, V end, double duration) {
  Handle<GameObject> object = target.gameObject().handle();
  return ValueTween<V>(
      detail::KeyOf(target), [object] { return static_cast<bool>(object); },
      [object, get] { return object ? get(object->transform()) : V{}; },
      [object, set](V v) {
        // The runner checks the target only before a step, and a callback within a sequence's step
        // can run before this write, so the handle is tested again.
        if (object) set(object->transform(), v);
      },
      end, duration);
}

template <class C, class V, class Get, class Set>
Tween ComponentTween(C& target, Get get, Set set, V end, double duration) {
  Handle<C> component = MakeHandle(&target);
  // The key is the address of the Component base, the same one Complete and Kill compute, since a
  // derived object's own address may differ from that of its base.
  return ValueTween<V>(
      detail::KeyOf(static_cast<const Component&>(target)), [component] { return static_cast<bool>(component); },
      [component, get] { return component ? get(*component) : V{}; },
      [component, set](V v) {
        if (component) set(*component, v);
      },
      end, duration);
}

// Returns a reference into v, so it serves for reading and writing; any axis other than 0 or 1
// means z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Tween LocalMoveAxis(Transform& target, int axis, float end, double duration) {
  // Each step writes a single coordinate, so tweens on different axes of one transform can run
  // side by side.
  return TransformTween<float>(
      target, [axis](Transform& t) { return Axis(t.localPosition, axis); },
      [axis](Transform& t, float v) { Axis(t.localPosition, axis) = v; }, end, duration);
}

Tween MoveAxis(Transform& target, int axis, float end, double duration) {
  return TransformTween<float>(
      target, [axis](Transform& t) { Vector3 p = t.position(); return Axis(p, axis); },
      [axis](Transform& t, float v) {
        // The position is read afresh at each step so that changes made to the other two axes in
        // the meantime are kept.
        Vector3 p = t.position();
        Axis(p, axis) = v;
        t.SetPosition(p);
      },
      end, duration);
}

}  // namespace

Tween LocalMove(Transform& target, Vector3 end, double duration) {
  return TransformTween<Vector3>(
      target, [](Transform& t) { return t.localPosition; }, [](Transform& t, Vector3 v) { t.localPosition = v; },
      end, duration);
}

Tween LocalMoveX(Transform& target, float end, double duration) { return LocalMoveAxis(target, 0, end, duration); }
Tween LocalMoveY(Transform& target, float end, double duration) { return LocalMoveAxis(target, 1, end, duration); }
Tween LocalMoveZ(Transform& target, float end, double duration) { return LocalMoveAxis(target, 2, end, duration); }

Tween Move(Transform& target, Vector3 end, double duration) {
  return TransformTween<Vector3>(
      target, [](Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); }, end,
      duration);
}

Tween MoveX(Transform& target, float end, double duration) { return MoveAxis(target, 0, end, duration); }
Tween MoveY(Transform& target, float end, double duration) { return MoveAxis(target, 1, end, duration); }
Tween MoveZ(Transform& target, float end, double duration) { return MoveAxis(target, 2, end, duration); }

Tween Scale(Transform& target, Vector3 end, double duration) {
  return TransformTween<Vector3>(
      target, [](Transform& t) { return t.localScale; }, [](Transform& t, Vector3 v) { t.localScale = v; }, end,
      duration);
}

// Each axis starts from its own scale: from (1, 2, 1) to 3, a share of 0.5 gives (2, 2.5, 2).
Tween Scale(Transform& target, float end, double duration) { return Scale(target, Vector3{end, end, end}, duration); }

// Only alpha is read and written, so the colour's other channels can change during the fade.
Tween Fade(ui::Graphic& target, float alpha, double duration) {
  return ComponentTween<ui::Graphic, float>(
      target, [](ui::Graphic& g) { return g.color.a; }, [](ui::Graphic& g, float a) { g.color.a = a; }, alpha,
      duration);
}

Tween SliderValue(ui::Slider& target, float end, double duration) {
  return ComponentTween<ui::Slider, float>(
      target, [](ui::Slider& s) { return s.value(); }, [](ui::Slider& s, float v) { s.SetValue(v); }, end, duration);
}

// Sets up its own Tweener because what it animates is a count of visible characters, from which
// the label's whole text is rebuilt.
Tween Typewriter(ui::Text& target, std::string text, double duration) {
  Handle<ui::Text> label = MakeHandle(&target);
  auto core = std::make_shared<detail::Tweener>();
  auto before = std::make_shared<std::string>();
  std::size_t visible = ui::VisibleLength(text);
  core->target = detail::KeyOf(static_cast<const Component&>(target));
  core->duration = std::max(0.0, duration);
  core->ease = Ease::Linear;
  core->alive = [label] { return static_cast<bool>(label); };
  core->startup = [label, before] {
    // Later writes put the typed prefix after this text, so a restarted loop types again from here
    // instead of adding to the previous loop's result.
    if (label) *before = label->text;
  };
  // What the last frame wrote: while the label still shows it and as many letters
  // are due, the label is left as it is (the prefix is not cut again every frame).
  auto written = std::make_shared<std::pair<std::size_t, std::string>>(SIZE_MAX, std::string());
  // SIZE_MAX matches no real count, so the first call writes the label. The visible length was
  // counted earlier because text is moved away here.
  core->apply = [label, before, written, text = std::move(text), visible](double share) {
    if (!label) return;
    // An ease that overshoots types nothing below 0 and everything above 1.
    auto shown = static_cast<std::size_t>(std::lround(std::clamp(share, 0.0, 1.0) * static_cast<double>(visible)));
    // With 10 visible characters, a share of 0.26 rounds to 3, and further shares that round to 3
    // write nothing. If other code has changed the label, the comparison fails and its change is
    // overwritten.
    if (shown == written->first && label->text == written->second) return;
    label->text = *before + ui::VisiblePrefix(text, shown);
    *written = {shown, label->text};
  };
  return Start(std::move(core));
}

}  // namespace engine::tween
