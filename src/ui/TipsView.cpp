/*
 * Keeps the layer's dialog templates and shows, answers or copies them. Awake enters the templates
 * it finds in m_TipsDic; a dialog shows its template itself through ShowTemplate, while a toast
 * works on a temporary copy. Bound controls pass through Answer, which closes the dialogs and then
 * calls back. Awake has to run first, since GetTipsDic knows only registered templates.
 */
#include "ui/TipsView.h"

#include "platform/ui/Button.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/PlayerStateReads.h"

namespace {

// The templates in the order the layer registers them.
constexpr TipsType kTemplates[] = {
    TipsType::WindowBg,           TipsType::ButtonBG,     TipsType::Confirm,         TipsType::Confirm1,
    TipsType::Confirm2,           TipsType::SeeDesc,      TipsType::Information,     TipsType::Information2,
    TipsType::ConfirmInformation, TipsType::ConfirmAD,    TipsType::BuildingQuality, TipsType::DevilsEye,
    TipsType::EquipmentsInfo,     TipsType::ADInfomation, TipsType::Letter,          TipsType::RewardInfo,
    TipsType::LevelCompleted,     TipsType::LevelFailed,
};

}  // namespace

// Children are matched by the enum member's name, so renaming either side breaks the link. A
// missing child is skipped, and GetTipsDic then returns null for its type.
void TipsView::Awake() {
  for (TipsType type : kTemplates)
    if (engine::GameObject* child = toolkit::DirectChild(gameObject(), engine::EnumToName(type)))
      InitTipsManager(type, child, false);
  // The ad-progress panel's collect button keeps its label; it claims the ads'
  // reward, which pays only once enough ads are watched.
  ToolsManager::OnClickAddListener(
      toolkit::ChildAt(GetTipsDic(TipsType::ADInfomation), "Button"),
      [] {
        // The counter is fetched at each press, not when the button is bound, and may be null.
        if (MinGameAD* ads = views::AdCounter()) ads->Receive();
        // The listener is bound with the Empty clip and plays its sound here, after the claim.
        toolkit::PlaySound(AudioClipType::DefaultButton);
      },
      AudioClipType::Empty);
}

void TipsView::Close() {
  for (const auto& [type, manager] : m_TipsDic)
    if (manager.go) manager.go->SetActive(false);
}

// Null for a type never registered and also for a template destroyed since, as the handle then
// gives null.
engine::GameObject* TipsView::GetTipsDic(TipsType type) const {
  const auto* manager = m_TipsDic.Get(type);
  return manager ? manager->go.get() : nullptr;
}

// Registering a type again replaces its template and leaves the former object as it is; a null go
// keeps the earlier entry.
void TipsView::InitTipsManager(TipsType type, engine::GameObject* go, bool /*isClose*/) {
  if (!go) return;
  m_TipsDic.insert_or_assign(type, TipsManager{go->handle()});
  go->SetActive(false);
}

engine::GameObject* TipsView::ShowTemplate(TipsType type) {
  engine::GameObject* dialog = GetTipsDic(type);
  if (dialog) dialog->SetActive(true);
  return dialog;
}

void TipsView::ShowWindowBg() {
  toolkit::SetChildText(ShowTemplate(TipsType::WindowBg), "Name", toolkit::GetText(TextType::Text1));
}

void TipsView::ShowButtonBG(CallbackFun1 call, int value, bool isClose) {
  engine::GameObject* backdrop = ShowTemplate(TipsType::ButtonBG);
  if (!backdrop) return;
  if (engine::GameObject* hint = backdrop->FindChild("Text")) {
    hint->SetActive(isClose);
    toolkit::SetText(hint, toolkit::GetText(TextType::Text28));
  }
  // Rebound before isClose is tested, so that an inert backdrop does not keep the answer of an
  // earlier dialog.
  engine::ui::Button* button = ToolsManager::OnClickAddListener1(backdrop, TextType::Empty);
  if (!button || !isClose) return;
  button->onClick.AddListener([this, call = std::move(call), value] { Answer(call, CallbackType::Cancel, value); });
}

void TipsView::ShowInformation(TextType titleType, TextType textType, float time) {
  ShowToast(TipsType::Information, titleType, toolkit::GetText(textType), time);
}

void TipsView::ShowInformation(TextType titleType, const std::string& text, float time) {
  ShowToast(TipsType::Information, titleType, text, time);
}

void TipsView::ShowInformation2(TextType titleType, TextType textType, float time) {
  ShowToast(TipsType::Information2, titleType, toolkit::GetText(textType), time);
}

void TipsView::ShowInformation2(TextType titleType, const std::string& text, float time) {
  ShowToast(TipsType::Information2, titleType, text, time);
}

// The sound comes first, so it plays even when the toast template is missing.
void TipsView::ShowToast(TipsType toastTemplate, TextType titleType, const std::string& text, float time) {
  toolkit::PlaySound(titleType == TextType::InformationErrorTitle ? AudioClipType::Purchasefailed
                                                                  : AudioClipType::Generalsystemmessages);
  engine::GameObject* original = GetTipsDic(toastTemplate);
  // The template stays hidden and only the copy is filled. The copy is not entered in m_TipsDic,
  // which is why Close does not reach it.
  engine::GameObject* copy = original ? engine::Instantiate(original, &gameObject()) : nullptr;
  if (!copy) return;
  copy->transform().SetAsLastSibling();  // drawn over the toasts that still stand
  toolkit::SetChildText(copy, "Title", toolkit::GetText(titleType));
  toolkit::SetChildText(copy, "Text", text);
  // Activated once both texts are set, so the template's own texts are not seen.
  copy->SetActive(true);
  engine::Destroy(copy, time);
}

void TipsView::BindAnswer(engine::GameObject* dialog, const char* path, TextType label, const CallbackFun1& call,
                          CallbackType answer, int value) {
  engine::ui::Button* button = ToolsManager::OnClickAddListener1(toolkit::ChildAt(dialog, path), label);
  // call is captured by value because the reference would not outlive this method, while the
  // listener runs at a later tap.
  if (button) button->onClick.AddListener([this, call, answer, value] { Answer(call, answer, value); });
}

void TipsView::Answer(const CallbackFun1& call, CallbackType answer, int value, AudioClipType sound) {
  // A copy: the callback may open a dialog that rebinds the control that answers.
  const CallbackFun1 answerTo = call;
  Close();
  // An empty callback is allowed: the dialogs still close and the sound still plays.
  if (answerTo) answerTo(answer, value);
  toolkit::PlaySound(sound);
}
