/*
 * Joins a saved piece with its table row and draws the two into a box of named children. WornPiece
 * passes on only pieces that PieceRow can resolve.
 */
#include "ui/EquipmentPiece.h"

#include <string>

#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/Widgets.h"

namespace views {

const EquipmentInfo* PieceRow(const EquipmentData& data) {
  if (data.ID.empty() || !GameConfig::Instance) return nullptr;
  return GameConfig::Instance->m_EquipmentConfig->GetEquipmentInfosByID(data.ID);
}

const EquipmentData* WornPiece(EquipmentType slot) {
  // A non-null result guarantees that PieceRow finds a row, so callers may dereference that row
  // unchecked.
  const SavedData* save = UserControl::Instance ? UserControl::Instance->SData.get() : nullptr;
  const EquipmentData* data = save ? save->EquipmentDatas.Get(slot) : nullptr;
  return data && PieceRow(*data) ? data : nullptr;
}

void FillEquipmentPiece(const engine::GameObject* box, const EquipmentData& data, const EquipmentInfo& info,
                        bool suitShown) {
  // Picture names are built from the data: a piece of level 3 takes the badge "101_3".
  toolkit::SetChildSprite(box, "Item", toolkit::GetIcon("100_" + std::string(engine::EnumToName(data.QualityType))));
  toolkit::SetChildSprite(box, "Item/Image", toolkit::GetIcon("101_" + std::to_string(data.Level)));
  toolkit::SetChildSprite(box, "Item/Item", info.Icon);
  toolkit::SetChildText(box, "Desc/Name", info.GetName(data.QualityType));
  // A piece without attribute 1 is drawn with the value 0.
  const double* value = data.Attributes.Get(1);
  toolkit::SetChildText(box, "Desc/Att1", info.GetAtt1(value ? *value : 0));
  toolkit::SetChildText(box, "Desc/Att2", info.GetAtt2(data, suitShown));
}

}  // namespace views
