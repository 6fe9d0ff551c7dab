/*
 * Turns lifetime gold into the progress towards the next magic coin and shows it with the
 * ascension's numbers. Update lets Refresh through once per game second, and Refresh reads the
 * save and UserControl anew each time, so the page keeps no figures of its own. ProgressOf relies
 * on MagicCoinsWorth and GoldOfMagicCoins being inverses of each other.
 */
#include "smallgames/features/GameMagicCoinView.h"

#include <cmath>

#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

namespace {

// Each magic coin paid out speeds the mines by one percent.
constexpr double kCoinsPerMultiple = 100;

}  // namespace

// Say 3 coins stand for 2700 gold and 4 for 6400: a lifetime of 4000 is worth 3 whole coins, so
// 1300 is earned of the 3700 that the next coin takes.
GameMagicCoinView::Progress GameMagicCoinView::ProgressOf(double lifetimeGold) {
  const double whole = std::floor(UserControl::MagicCoinsWorth(lifetimeGold));
  // Gold beyond the range of a double would turn the subtractions below into NaN, so the progress
  // reads 0 / 0 instead.
  if (!std::isfinite(whole)) return {0, 0};
  const double reached = UserControl::GoldOfMagicCoins(whole);
  return {std::floor(lifetimeGold - reached), std::floor(UserControl::GoldOfMagicCoins(whole + 1) - reached)};
}

void GameMagicCoinView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->MinMagicCoin.get();
  engine::GameObject& page = gameObject();
  m_MagicCoin = engine::MakeHandle(page.FindChild("MagicCoin"));
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonMagicBook"), TextType::WPText16, [this] { CallBakcMagicBook(); },
      AudioClipType::Openthemagicarraypage);
}

void GameMagicCoinView::Update() {
  if (IsNewSecond()) Refresh();
}

void GameMagicCoinView::Refresh() {
  const UserControl* user = UserControl::Instance;
  engine::GameObject* block = m_MagicCoin.get();
  // The block is empty when the page has no "MagicCoin" node; there is nothing to write to then.
  if (!user || !user->SData || !block) return;
  const SavedData& save = *user->SData;
  const TextConfig& texts = toolkit::Texts();
  const double round = user->GetCoins(CoinType::MagicCoinRound);
  const Progress progress = ProgressOf(save.GoldenCoinHistory);
  auto format = [](double value) { return ToolsManager::NumFormat(value); };
  toolkit::SetChildText(block, "Coin/Reward/Text", format(round));
  toolkit::SetChildText(block, "Coin/Reward/Text1", texts.GetText(TextType::Text26));
  toolkit::SetChildText(block, "Text", texts.GetText(TextType::Config64));
  toolkit::SetChildText(block, "Num", format(progress.earned) + " / " + format(progress.needed));
  toolkit::SetChildText(block, "Text22", texts.GetText(TextType::Config66));
  toolkit::SetChildText(block, "Text23", texts.GetText(TextType::Config73, format(save.MagicCoinCurrent), format(round)));
  // The 1 is the base speed: 250 coins in the history give a multiplier of 3.5, and 50 coins from
  // this round would add 0.5.
  toolkit::SetChildText(block, "Text24",
                        texts.GetText(TextType::Config74, format(save.MagicCoinHistory / kCoinsPerMultiple + 1),
                                      format(round / kCoinsPerMultiple)));
  // Counts up from the time stamp in the save to the current game time.
  toolkit::SetChildText(block, "Text3",
                        texts.GetText(TextType::Config69,
                                      ToolsManager::SecondToHour2(user->GetTime() - save.MagicArrayNumUpTimer)));
}

void GameMagicCoinView::CallBakcMagicBook() {
  // Without a UIControl or its full view the tap does nothing.
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr)
    layer->ShowView(FullViewType::InheritsView, true);
}
