#pragma once
// A row of the mines panel: one mine's icon, name, quality badge, progress to the
// next milestone, gold per second, the gain and price of the panel's buy amount,
// and the buy button. Its icon opens the mine-quality question (not for the first
// mine, which has no quality). dataIndex is the mine's position in the mines table.

#include "core/ads/CallbackType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/ListRow.h"

class BuildingItem : public ListRow {
 public:
  void updateItem() override;
  // The levels a buy of mine id at level buys under the panel's amount choice: up
  // to the next milestone (AI), what the gold buys at the base price (MAX), or the
  // amount itself.
  int GetHotNumByNum(int id, int level) const;
  void ButtonBuyLevel();
  void CallbackButtonItemIcon();
  // The quality question's answer: a confirm buys the next quality level with
  // magic bottles. The row redraws at once, whatever the answer, and again when
  // the server answers the purchase.
  void ButtonBuyQuality(CallbackType type, double id);

  // Set by the row template.
  engine::Handle<engine::GameObject> m_ButtonTr;
  engine::Handle<engine::GameObject> TextNum;
  engine::Handle<engine::GameObject> TextTimeProduce;
  engine::Handle<engine::GameObject> TextBuyCoin;
  engine::Handle<engine::GameObject> ItemIconButtonTr;
  engine::Handle<engine::GameObject> ItemIconImage;
  engine::Handle<engine::GameObject> Name;
  engine::Handle<engine::GameObject> ItemIconQuality;
  engine::Handle<engine::GameObject> ItemIconQualityText;
  engine::Handle<engine::GameObject> TimeProduce;
  engine::Handle<engine::GameObject> ItemIconBar;
  engine::Handle<engine::GameObject> ItemIconBarText;

 protected:
  int ItemCount() const override;
  void BindButtons() override;
  void UnbindButtons() override;
};
