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

// Gold per cubed magic coin.
constexpr double kGoldPerCoinCube = 1e12;
// Each magic coin paid out speeds the mines by one percent.
constexpr double kCoinsPerMultiple = 100;

double Cube(double x) { return x * x * x; }

}  // namespace

GameMagicCoinView::Progress GameMagicCoinView::ProgressOf(double sum) {
  const double whole = std::floor(sum);
  return {std::floor(kGoldPerCoinCube * (Cube(sum) - Cube(whole))),
          std::floor(kGoldPerCoinCube * (Cube(whole + 1) - Cube(whole)))};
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
  if (!user || !user->SData || !block) return;
  const SavedData& save = *user->SData;
  const TextConfig& texts = toolkit::Texts();
  const double round = user->GetCoins(CoinType::MagicCoinRound);
  const Progress progress = ProgressOf(user->GetSumMagicCoin());
  auto format = [](double value) { return ToolsManager::NumFormat(value); };
  toolkit::SetChildText(block, "Coin/Reward/Text", format(round));
  toolkit::SetChildText(block, "Coin/Reward/Text1", texts.GetText(TextType::Text26));
  toolkit::SetChildText(block, "Text", texts.GetText(TextType::Config64));
  toolkit::SetChildText(block, "Num", format(progress.earned) + " / " + format(progress.needed));
  toolkit::SetChildText(block, "Text22", texts.GetText(TextType::Config66));
  toolkit::SetChildText(block, "Text23", texts.GetText(TextType::Config73, format(save.MagicCoinCurrent), format(round)));
  toolkit::SetChildText(block, "Text24",
                        texts.GetText(TextType::Config74, format(save.MagicCoinHistory / kCoinsPerMultiple + 1),
                                      format(round / kCoinsPerMultiple)));
  toolkit::SetChildText(block, "Text3",
                        texts.GetText(TextType::Config69,
                                      ToolsManager::SecondToHour2(user->GetTime() - save.MagicArrayNumUpTimer)));
}

void GameMagicCoinView::CallBakcMagicBook() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr)
    layer->ShowView(FullViewType::InheritsView, true);
}
