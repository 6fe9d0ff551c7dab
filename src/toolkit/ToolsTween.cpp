/*
 * Starts the shared animations and returns at once, leaving the tween engine to play them. Moves
 * and scales run on an object's transform, fades on its image or text, which is why completing the
 * transform's tweens leaves fades alone. TweenMove links the two kinds: its fades are started by
 * the end of its move.
 */
#include "toolkit/ToolsTween.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tw = engine::tween;

namespace {

// The fade begins only when the rise is over, so a floating number takes the sum of both, 2 s, to
// vanish.
constexpr double kRiseSeconds = 1;
constexpr double kFadeSeconds = 1;

// Accepts null, so an object may lack the image, the text or both.
void FadeOut(engine::ui::Graphic* graphic) {
  if (graphic) tw::Fade(*graphic, 0, kFadeSeconds);
}

}  // namespace

void ToolsTween::TweenMove(engine::GameObject* go, engine::Vector3 startPos, engine::Vector3 endPos) {
  if (!go) return;
  engine::Transform& transform = go->transform();
  // Set before the tweens are created, so that the bounce grows from nothing and the move begins
  // at startPos.
  transform.localScale = {0, 0, 0};
  transform.localPosition = startPos;
  // The completion runs about a second later, when the object may already have been removed; a raw
  // pointer would dangle by then.
  engine::Handle<engine::GameObject> target = go->handle();
  tw::LocalMove(transform, endPos, kRiseSeconds).SetEase(tw::Ease::OutExpo).OnComplete([target] {
    engine::GameObject* object = target.get();
    if (!object) return;
    FadeOut(object->GetComponent<engine::ui::Image>());
    if (engine::GameObject* text = object->FindChild("Text")) FadeOut(text->GetComponent<engine::ui::Text>());
  });
  // Runs alongside the move and for the same time, so the number reaches full size as it arrives.
  tw::Scale(transform, 1.0f, kRiseSeconds).SetEase(tw::Ease::OutBounce);
}

void ToolsTween::TweenScale(engine::GameObject* go, engine::Vector3 startScale, engine::Vector3 endScale, int loops,
                            float timer) {
  if (!go) return;
  go->transform().localScale = startScale;
  tw::Scale(go->transform(), endScale, timer).SetEase(tw::Ease::InOutCubic).SetLoops(loops);
}

void ToolsTween::TweenFade(engine::GameObject* go, float startFade, float endFade, int loops, float timer) {
  auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr;
  if (!image) return;
  // The appended fades run one after the other: a timer of 0.5 makes each pair last 1 s. No
  // starting alpha is set, so the first fade sets out from what the image shows now.
  tw::NewSequence().Append(tw::Fade(*image, startFade, timer)).Append(tw::Fade(*image, endFade, timer)).SetLoops(loops);
}

void ToolsTween::TweenKill(engine::GameObject* go) {
  if (go) tw::Complete(go->transform());
}
