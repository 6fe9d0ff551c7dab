#pragma once
// A row of the achievements panel: the kind at position dataIndex of the table's
// kinds, showing the first achievement of that kind not claimed yet (its name,
// icon, description, reward, progress bar and claim button), or the kind's last
// achievement with "MAX" once every one is claimed.

#include "config/UnlockType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/ListRow.h"

class AchievementItem : public ListRow {
 public:
  void updateItem() override;
  // The position, among the kind's achievements in table order, of the first one
  // not claimed; -1 when all are claimed or the row is unbound.
  int GetBuy() const;
  // The claim button: claims, plays the shop sound and redraws the row.
  void onClick();
  // Claims the kind's first reached achievement: its reward is paid, and once it is
  // paid the achievement is claimed, the novice task hears of it and the row
  // redraws. Nothing when the first unclaimed one is not reached yet or its claim
  // waits for the server. Ends with the panel's red dot either way.
  void AchievementsButton(UnlockType type);

  // Set by the row template.
  engine::Handle<engine::GameObject> m_ButtonTr;
  engine::Handle<engine::GameObject> Name;
  engine::Handle<engine::GameObject> ItemIcon;
  engine::Handle<engine::GameObject> Desc1;
  engine::Handle<engine::GameObject> Desc2;
  engine::Handle<engine::GameObject> Bar;
  engine::Handle<engine::GameObject> BarText;

 protected:
  int ItemCount() const override;
  void BindButtons() override;
  void UnbindButtons() override;

 private:
  UnlockType Kind() const;
};
