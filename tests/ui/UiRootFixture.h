#pragma once
// A UI root "UIControl" whose tips layer carries the toast template, built in one
// go as a scene builds it (every object wakes when the build ends).

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

inline engine::GameObject* BuildToastTemplate(engine::GameObject* parent) {
  engine::GameObject* toast = engine::ui::CreateUIObject("Information", parent);
  engine::ui::CreateUIObject("Title", toast)->AddComponent<engine::ui::Text>();
  engine::ui::CreateUIObject("Text", toast)->AddComponent<engine::ui::Text>();
  return toast;
}

inline UIControl* CreateUIRoot() {
  engine::GameObject* root = engine::Instantiate([](engine::GameObject*) {
    engine::GameObject* canvas = engine::ui::CreateCanvas("UIControl");
    engine::GameObject* tips = engine::ui::CreateUIObject("TipsView", canvas);
    engine::Instantiate(BuildToastTemplate, tips);
    tips->AddComponent<TipsView>();
    canvas->AddComponent<UIControl>();
    return canvas;
  });
  return root->GetComponent<UIControl>();
}

struct Toast {
  std::string title;
  std::string text;
  friend bool operator==(const Toast&, const Toast&) = default;
};

// The toasts standing now, the newest last.
inline std::vector<Toast> StandingToasts() {
  std::vector<Toast> toasts;
  if (!UIControl::Instance || !UIControl::Instance->GetTipsView()) return toasts;
  auto read = [](const engine::GameObject& toast, const char* child) {
    return toast.FindChild(child)->GetComponent<engine::ui::Text>()->text;
  };
  for (const auto& child : UIControl::Instance->GetTipsView()->gameObject().children())
    if (child->name() == "Information" && child->activeSelf() && !child->IsDestroyed())
      toasts.push_back({read(*child, "Title"), read(*child, "Text")});
  return toasts;
}
