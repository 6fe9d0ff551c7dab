#include "ui/BuffItem.h"

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Image.h"
#include "toolkit/Widgets.h"

namespace {

// Buffs not bought are drawn at 120/255.
constexpr float kDimmed = 120.0f / 255;

const BuffsConfig& Catalogue() { return *GameConfig::Instance->m_BuffsConfig; }

}  // namespace

int BuffItem::ItemCount() const { return Catalogue().GetCount(); }

void BuffItem::OnEnable() {
  ListRow::OnEnable();
  if (IsBound()) updateItem();
}

void BuffItem::updateItem() {
  const BuffInfo* row = IsBound() ? Catalogue().GetBuffsByIdx(dataIndex) : nullptr;
  if (!row) return;
  const bool bought = UserControl::Instance && UserControl::Instance->CheckBuffBuy(row->ID);
  toolkit::SetSprite(Icon.get(), row->Icon);
  if (auto* image = Icon ? Icon->GetComponent<engine::ui::Image>() : nullptr)
    image->color = {1, 1, 1, bought ? 1.0f : kDimmed};
  toolkit::SetText(Name.get(), row->GetName());
  toolkit::SetText(Desc.get(), row->GetDesc());
}
