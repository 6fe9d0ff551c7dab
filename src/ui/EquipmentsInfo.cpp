#include "ui/EquipmentsInfo.h"

#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/EquipmentPiece.h"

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
  // A piece from a save the tables do not know is shown as nothing, like an empty slot.
  const EquipmentData* data = slot != EquipmentType::Empty ? views::WornPiece(slot) : nullptr;
  if (!data) return false;
  views::FillEquipmentPiece(&gameObject(), *data, *views::PieceRow(*data), false);
  toolkit::SetChildText(&gameObject(), "Title/Text", toolkit::GetText(TextType::Text23));
  return true;
}

void EquipmentsInfo::Close() { gameObject().SetActive(false); }
