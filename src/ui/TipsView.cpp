#include "ui/TipsView.h"

#include <string_view>

#include "config/AudioClipType.h"
#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "platform/ui/Text.h"

namespace {

// The templates in the order the layer registers them.
constexpr TipsType kTemplates[] = {
    TipsType::WindowBg,           TipsType::ButtonBG,     TipsType::Confirm,         TipsType::Confirm1,
    TipsType::Confirm2,           TipsType::SeeDesc,      TipsType::Information,     TipsType::Information2,
    TipsType::ConfirmInformation, TipsType::ConfirmAD,    TipsType::BuildingQuality, TipsType::DevilsEye,
    TipsType::EquipmentsInfo,     TipsType::ADInfomation, TipsType::Letter,          TipsType::RewardInfo,
    TipsType::LevelCompleted,     TipsType::LevelFailed,
};

engine::GameObject* DirectChild(const engine::GameObject& parent, std::string_view name) {
  for (const auto& child : parent.children())
    if (child->name() == name) return child.get();
  return nullptr;
}

void SetChildText(const engine::GameObject& object, std::string_view child, const std::string& text) {
  engine::GameObject* label = object.FindChild(child);
  if (auto* widget = label ? label->GetComponent<engine::ui::Text>() : nullptr) widget->text = text;
}

std::string GetText(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }

}  // namespace

void TipsView::Awake() {
  for (TipsType type : kTemplates)
    if (engine::GameObject* child = DirectChild(gameObject(), engine::EnumToName(type)))
      InitTipsManager(type, child, false);
}

engine::GameObject* TipsView::GetTipsDic(TipsType type) const {
  const auto* manager = m_TipsDic.Get(type);
  return manager ? manager->go.get() : nullptr;
}

void TipsView::InitTipsManager(TipsType type, engine::GameObject* go, bool /*isClose*/) {
  if (!go) return;
  m_TipsDic.insert_or_assign(type, TipsManager{go->handle()});
  go->SetActive(false);
}

void TipsView::ShowInformation(TextType titleType, TextType textType, float time) {
  ShowToast(TipsType::Information, titleType, GetText(textType), time);
}

void TipsView::ShowInformation(TextType titleType, const std::string& text, float time) {
  ShowToast(TipsType::Information, titleType, text, time);
}

void TipsView::ShowInformation2(TextType titleType, TextType textType, float time) {
  ShowToast(TipsType::Information2, titleType, GetText(textType), time);
}

void TipsView::ShowInformation2(TextType titleType, const std::string& text, float time) {
  ShowToast(TipsType::Information2, titleType, text, time);
}

void TipsView::ShowToast(TipsType toastTemplate, TextType titleType, const std::string& text, float time) {
  if (FeelControl::Instance)
    FeelControl::Instance->SetClickAudioSource(titleType == TextType::InformationErrorTitle
                                                   ? AudioClipType::Purchasefailed
                                                   : AudioClipType::Generalsystemmessages);
  engine::GameObject* original = GetTipsDic(toastTemplate);
  engine::GameObject* copy = original ? engine::Instantiate(original, &gameObject()) : nullptr;
  if (!copy) return;
  copy->transform().SetAsLastSibling();  // drawn over the toasts that still stand
  SetChildText(*copy, "Title", GetText(titleType));
  SetChildText(*copy, "Text", text);
  copy->SetActive(true);
  engine::Destroy(copy, time);
}
