/*
 * Keeps the info panels and the short-lived text labels placed over world positions. Awake files
 * each panel's child object in m_Dic by type, and Close walks that map. Labels stay out of the
 * map: they are direct children found again by name.
 */
#include "ui/InfomationView.h"

#include "platform/ui/RectTransform.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/UIControl.h"

namespace {

// The panels the view registers, in this order.
constexpr InfomationType kPanels[] = {
    InfomationType::MagicCoinInfo, InfomationType::WoodLogInfo,    InfomationType::ItemNameInfo,
    InfomationType::AutoBattleInfo, InfomationType::CarnivalInfo,  InfomationType::EquipmentsInfo,
    InfomationType::AngerInfo,
};

}  // namespace

void InfomationView::Awake() {
  for (InfomationType type : kPanels) Init(type, toolkit::DirectChild(gameObject(), engine::EnumToName(type)), false);
}

void InfomationView::ShowInfomation(const std::string& /*name*/, InfomationType /*type*/, engine::GameObject* /*tr*/,
                                    Direction /*dir*/) {
  toolkit::PlaySound(AudioClipType::Slidingsuspensionframe);
}

void InfomationView::Close(InfomationType /*type*/) {
  for (const auto& [type, panel] : m_Dic)
    if (panel) panel->SetActive(false);
}

// A label that is already there keeps its place and its remaining time, since pos and the
// countdown matter only when AddText makes a new one.
void InfomationView::UpdateText(engine::Vector3 pos, const std::string& name, const std::string& val) {
  if (engine::GameObject* label = toolkit::DirectChild(gameObject(), name))
    toolkit::SetText(label, val);
  else
    AddText(pos, name, val);
}

void InfomationView::AddText(engine::Vector3 pos, const std::string& name, const std::string& val) {
  engine::GameObject* original = toolkit::DirectChild(gameObject(), "MimicText");
  if (!original) return;
  engine::ui::Canvas* canvas = UIControl::Instance ? UIControl::Instance->GetCanvas() : nullptr;
  const engine::Vector2 point = ToolsManager::WorldPointToUILocalPoint(pos, canvas);
  // The copy goes directly under this view, because UpdateText and DelText search only its direct
  // children for the name.
  engine::GameObject* label = engine::Instantiate(original, &gameObject());
  if (!label) return;
  label->SetActive(true);
  label->SetName(name);
  toolkit::SetText(label, val);
  if (auto* rect = engine::ui::GetRectTransform(label)) rect->SetAnchoredPosition(point);
  engine::Destroy(label, kLabelSeconds);
}

void InfomationView::DelText(const std::string& name) {
  if (engine::GameObject* label = toolkit::DirectChild(gameObject(), name)) label->SetActive(false);
}

void InfomationView::Init(InfomationType type, engine::GameObject* go, bool /*isClose*/) {
  // A second call for a type replaces its panel, while a null go leaves an earlier entry as it
  // was.
  if (go) m_Dic.insert_or_assign(type, go->handle());
}
