#include "ui/EquipmentsInfo.h"

#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace {

// The slot a name stands for; Empty for a name that is no slot.
EquipmentType SlotOf(const std::string& name) {
  for (EquipmentType slot : {EquipmentType::Weapons, EquipmentType::Shield, EquipmentType::Helmet,
                             EquipmentType::Armor, EquipmentType::Belt, EquipmentType::Boots})
    if (name == engine::EnumToName(slot)) return slot;
  return EquipmentType::Empty;
}

}  // namespace

void EquipmentsInfo::Awake() {
  ToolsManager::OnClickAddListener(toolkit::ChildAt(&gameObject(), "ButtonX"), [this] { Close(); },
                                   AudioClipType::DefaultButton);
}

bool EquipmentsInfo::Show(const std::string& name) {
  gameObject().SetActive(true);
  const EquipmentType slot = SlotOf(name);
  const SavedData* save = UserControl::Instance ? UserControl::Instance->SData.get() : nullptr;
  const EquipmentData* data = save && slot != EquipmentType::Empty ? save->EquipmentDatas.Get(slot) : nullptr;
  if (!data || data->ID.empty()) return false;
  // A piece from a save the tables do not know is shown as nothing, like an empty slot.
  const EquipmentInfo* info = GameConfig::Instance->m_EquipmentConfig->GetEquipmentInfosByID(data->ID);
  if (!info) return false;
  const engine::GameObject* panel = &gameObject();
  toolkit::SetChildSprite(panel, "Item", toolkit::GetIcon("100_" + std::string(engine::EnumToName(data->QualityType))));
  toolkit::SetChildSprite(panel, "Item/Image", toolkit::GetIcon("101_" + std::to_string(info->Level)));
  toolkit::SetChildSprite(panel, "Item/Item", info->Icon);
  toolkit::SetChildText(panel, "Desc/Name", info->GetName(data->QualityType));
  const double* value = data->Attributes.Get(1);
  toolkit::SetChildText(panel, "Desc/Att1", info->GetAtt1(value ? *value : 0));
  toolkit::SetChildText(panel, "Desc/Att2", info->GetAtt2(*data, false));
  toolkit::SetChildText(panel, "Title/Text", toolkit::GetText(TextType::Text23));
  return true;
}

void EquipmentsInfo::Close() { gameObject().SetActive(false); }
