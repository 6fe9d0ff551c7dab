/*
 * Fills the magic store's prepared rows from the store config and sends a tap on to the game core.
 * Show walks the config, FillRow resets each matching row and then adjusts it to what the save
 * holds, and ButtonBuy asks for the purchase without redrawing. The page catches up through the
 * CurrencyChange event given to its base class.
 */
#include "smallgames/features/GameCurrencyView.h"

#include <string>

#include "config/CurrencyConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace {

constexpr const char* kRows = "Scroll View/Viewport/Content/Button";

// What the save holds of what a row sells: no record, locked or owned.
enum class Holding { NoRecord, Locked, Owned };

// Heroes are looked up by the item's Value; any other kind is looked up as a monster form with
// second key 0. Either record counts as locked while its state is N.
Holding HoldingOf(UserControl& user, const StoreInfo& item) {
  auto held = [](bool owned) { return owned ? Holding::Owned : Holding::Locked; };
  if (item.commodityType == CommodityType::Role) {
    const RolesData* hero = user.GetRoleDatasByID(item.Value);
    return hero ? held(hero->State != InfoState::N) : Holding::NoRecord;
  }
  const MonsterStatisticsData* form = user.GetMonsterStatisticsDataByID(item.Value, 0);
  return form ? held(form->S != InfoState::N) : Holding::NoRecord;
}

void SetUsable(engine::GameObject* button, bool usable) {
  if (auto* widget = button ? button->GetComponent<engine::ui::Button>() : nullptr) widget->SetInteractable(usable);
}

// Negative numbers bring their own minus sign, so only positive ones need a sign added: 5 gives
// "+5", -5 gives "-5" and 0 gives "0".
std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

}  // namespace

GameCurrencyView::GameCurrencyView() : FollowingPage({TSEvent::CurrencyChange}) {}

void GameCurrencyView::Awake() {
  engine::GameObject& page = gameObject();
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::ButtonCurrency));
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
}

void GameCurrencyView::Show() {
  smallgames::UpdateTaskDatas(TaskType::SelectCurrency, 0, 1);
  int position = 0;
  for (const auto& [id, item] : GameConfig::Instance->m_CurrencyConfig->GetStoreInfos()) {
    // Counted before the filter, because rows are named by place in the whole list: if the second
    // entry is of another kind, the third still fills Button3.
    ++position;
    if (item.storeType != StoreType::Store1) continue;
    if (engine::GameObject* row = gameObject().FindChild(kRows + std::to_string(position))) FillRow(row, item);
  }
}

void GameCurrencyView::FillRow(engine::GameObject* row, const StoreInfo& item) {
  // The row may have been hidden or marked as owned by an earlier draw, so visibility, button and
  // marker are all reset before the save is consulted.
  row->SetActive(true);
  toolkit::SetChildText(row, "Name", item.GetName());
  engine::GameObject* button = row->FindChild("Button");
  toolkit::SetChildText(button, "Num/Reward/Text", Signed(item.MagicBottle));
  ToolsManager::OnClickAddListener(
      button, [this](int id) { ButtonBuy(id); }, item.ID, AudioClipType::Minepurchase);
  SetUsable(button, true);
  toolkit::SetChildActive(row, "Buy", false);
  toolkit::SetChildSprite(row, "Image", item.Icon);
  UserControl* user = UserControl::Instance;
  // Coins have no record of being owned, so their row stays buyable.
  if (item.commodityType == CommodityType::Coin || !user) return;
  switch (HoldingOf(*user, item)) {
    case Holding::NoRecord: row->SetActive(false); break;
    case Holding::Owned:
      toolkit::SetChildActive(row, "Buy", true);
      SetUsable(button, false);
      break;
    case Holding::Locked: break;
  }
}

// The price is not checked here; the game core receives just the row id.
void GameCurrencyView::ButtonBuy(int id) {
  UserControl* user = UserControl::Instance;
  if (!user || user->m_ClickDelayManager.Check("GameCurrencyViewButtonBuy", 2)) return;
  user->UseMagicBottle(id);
}
