/*
 * Types a letter out over a fixed time to the sound of typing and brings in the button that closes
 * the full-screen layer when the typing ends.
 */
#include "ui/NoviceGuideEndView.h"

#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/StoryTyping.h"
#include "ui/UIControl.h"

void NoviceGuideEndView::Awake() {
  engine::GameObject* button = toolkit::ChildAt(&gameObject(), "View/Button");
  ToolsManager::OnClickAddListener(button, TextType::Text3, [this] { Close(); }, AudioClipType::DefaultButton);
  if (button) button->SetActive(false);
}

void NoviceGuideEndView::Show() {
  ToolsManager::AddMusicAudioSource(&gameObject(), AudioClipType::Typingsoundeffect);
  // The callback keeps a handle instead of a bare pointer: if the button is destroyed while the
  // letter is still being typed, get() gives null and nothing is touched.
  views::TypeText(toolkit::ChildAt(&gameObject(), "View/Desc"), toolkit::GetText(TextType::Config201), kTypingSeconds,
                  [button = engine::MakeHandle(toolkit::ChildAt(&gameObject(), "View/Button"))] {
                    if (engine::GameObject* shown = button.get()) shown->SetActive(true);
                  });
}

void NoviceGuideEndView::Close() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}
