#pragma once
// A row of the buff shop: the buff at position dataIndex of the shop's list, with
// its name, icon, tier label, description, listed price and buy button.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/ListRow.h"

struct ContentItem;

class UpgradeItem : public ListRow {
 public:
  // Draws the entry; nothing when the position names none or the buff is no
  // longer for sale.
  void updateItem() override;
  // The buy button: ButtonBuyOne.
  void onClick();
  // Buys the row's buff; after a purchase "BuffsStateBuy" is raised. The shop
  // sound plays either way.
  void ButtonBuyOne();
  // Buys the buff the row shows at the moment of the tap; true when bought.
  bool ButtonBuy();

  // Set by the row template.
  engine::Handle<engine::GameObject> m_ButtonTr;
  engine::Handle<engine::GameObject> Name;
  engine::Handle<engine::GameObject> ItemIcon;
  engine::Handle<engine::GameObject> Label2;
  engine::Handle<engine::GameObject> Label2Text;
  engine::Handle<engine::GameObject> Label2Text2;
  engine::Handle<engine::GameObject> Label2Image;
  engine::Handle<engine::GameObject> Desc;
  engine::Handle<engine::GameObject> TextBuyCoin;

 protected:
  int ItemCount() const override;
  void BindButtons() override;
  void UnbindButtons() override;

 private:
  const ContentItem* Entry() const;
};
