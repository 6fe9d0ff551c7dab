/*
 * Draws a kind's current achievement and runs its claim. GetBuy picks the achievement from the
 * player's records, and updateItem draws it and decides whether the button reacts. A click goes
 * through AchievementsButton, which marks the id on the panel, asks for the reward and commits the
 * claim in the callback. The record's state S is what both halves share, so a committed claim
 * makes the next redraw move on to the following achievement.
 */
#include "ui/AchievementItem.h"

#include <string>

#include "config/AchievementsConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/AchievementsView.h"
#include "ui/UIControl.h"

namespace {

const AchievementsConfig& Table() { return *GameConfig::Instance->m_AchievementsConfig; }

AchievementsView* Panel() { return UIControl::Instance ? UIControl::Instance->GetAchievementsView() : nullptr; }

std::string RewardText(const AchievementInfo& row) {
  const TextConfig& texts = toolkit::Texts();
  switch (row.rewardType) {
    case RewardType::G: return texts.GetText(TextType::GoldDesc, row.Value);
    case RewardType::M: return texts.GetText(TextType::ManaPotionDesc, row.Value);
    case RewardType::C: return texts.GetText(TextType::ChestDesc, row.Value);
    // A reward type without a text here leaves the reward line empty.
    default: return {};
  }
}

void SetBar(engine::GameObject* bar, double value) {
  if (auto* slider = bar ? bar->GetComponent<engine::ui::Slider>() : nullptr) slider->SetValue(static_cast<float>(value));
}

// The achievement's record is claimed: the novice task hears of it.
void CommitClaim(UnlockType kind, int id) {
  // Looked up again by id, because the callback may run long after the click and must not rely on
  // a record pointer from that time.
  AchievementData* record = UserControl::Instance ? UserControl::Instance->GetAchievementDatasByID(kind, id) : nullptr;
  if (!record) return;
  record->S = InfoState::B;
  smallgames::UpdateTaskDatas(TaskType::ReceiveAchievementID, id, 1);
}

}  // namespace

int AchievementItem::ItemCount() const { return static_cast<int>(Table().GetAch().size()); }

UnlockType AchievementItem::Kind() const { return IsBound() ? Table().GetAchTypeByIdx(dataIndex) : UnlockType::Empty; }

void AchievementItem::BindButtons() {
  ToolsManager::OnClickAddListener(m_ButtonTr.get(), [this] { onClick(); }, AudioClipType::DefaultButton);
}

void AchievementItem::UnbindButtons() { ToolsManager::OnRemoveAllListeners(m_ButtonTr.get()); }

int AchievementItem::GetBuy() const {
  const AchievementsConfig::Group* group = Table().GetAchievementInfos(Kind());
  const UserControl* user = UserControl::Instance;
  // The same -1 as for all claimed: with a group but no player state, updateItem draws the last
  // achievement as "MAX".
  if (!group || !user) return -1;
  int position = 0;
  for (const auto& [id, row] : *group) {
    const AchievementData* record = user->GetAchievementDatasByID(Kind(), id);
    // A missing record ends the search like an unclaimed one. With the states B, B, U the result
    // is 2.
    if (!record || record->S != InfoState::B) return position;
    ++position;
  }
  return -1;
}

void AchievementItem::updateItem() {
  const AchievementsConfig::Group* group = Table().GetAchievementInfos(Kind());
  // Rules out an empty group, for which the last index below would be -1.
  if (!group || group->empty()) return;
  const int p = GetBuy();
  const AchievementInfo& row = p < 0 ? group->AtIndex(static_cast<int>(group->size()) - 1)->second
                                     : group->AtIndex(p)->second;
  toolkit::SetText(Name.get(), row.GetName());
  toolkit::SetSprite(ItemIcon.get(), row.Icon);
  toolkit::SetText(Desc1.get(), row.GetDesc());
  toolkit::SetText(Desc2.get(), RewardText(row));
  if (p < 0) {
    ToolsUI::SetButtonInteractable(m_ButtonTr.get(), false, "Blue");
    SetBar(Bar.get(), 1);
    toolkit::SetText(BarText.get(), "MAX");
    return;
  }
  // Progress is measured against Primary2: a value of 50 with Primary2 at 200 fills the bar to
  // 0.25 and leaves the button off, and from 200 on the button reacts.
  const double v = GameConfig::Instance->GetUnlockTypeValue(row.unlockType, row.ID, row.Primary1, row.Primary2);
  ToolsUI::SetButtonInteractable(m_ButtonTr.get(), v >= row.Primary2, "Blue");
  SetBar(Bar.get(), v / row.Primary2);
  toolkit::SetText(BarText.get(), toolkit::Texts().GetText(TextType::WPText29, ToolsManager::NumFormat(v),
                                                           ToolsManager::NumFormat(row.Primary2)));
}

void AchievementItem::onClick() {
  if (!IsBound()) return;
  // The redraw below covers the state right after the click; when the payment is answered later,
  // the callback redraws the row once more.
  AchievementsButton(Kind());
  toolkit::PlaySound(AudioClipType::Shoppurchase);
  updateItem();
}

void AchievementItem::AchievementsButton(UnlockType type) {
  AchievementsView* panel = Panel();
  auto* records = UserControl::Instance ? UserControl::Instance->GetAchievementDatasByType(type) : nullptr;
  if (records)
    for (const auto& [id, record] : *records) {
      if (record.S == InfoState::B) continue;
      // Claimed records are skipped, and the first one that is neither claimed nor in state U
      // stops the walk, so later achievements of the kind cannot be claimed ahead of it.
      if (record.S != InfoState::U) break;
      const AchievementInfo* row = Table().GetAchievementInfosByID(type, id);
      // While the panel holds this id as claiming, another click must not request the same reward
      // again.
      if (!row || (panel && panel->IsClaiming(id))) break;
      // Set before the request, since the callback clears the mark; set afterwards, it would stay
      // for good if the callback ran at once.
      if (panel) panel->SetClaiming(id, true);
      // The claim is the save's once the reward is paid, also when the panel or this
      // row is gone by the time the server answers.
      GameConfig::Instance->ReceiveOther(
          row->rewardType, row->Value,
          [type, id = id, view = engine::MakeHandle(panel), item = engine::MakeHandle(this)](bool paid) {
            // Committed first, because the red dot and the redraw below both read the record's
            // state.
            if (paid) CommitClaim(type, id);
            if (view) {
              // Cleared after a failed payment as well, so the player can try again.
              view->SetClaiming(id, false);
              if (paid) view->CheckRedDot();
            }
            if (paid && item) item->updateItem();
          });
      // One click requests at most one reward.
      break;
    }
  if (panel) panel->CheckRedDot();
}
