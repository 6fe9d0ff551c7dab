/*
 * Works out what the time away earned, shows it once a second and pays it at most once per
 * opening. OnEnable starts an opening, CalcOffLineProduce either closes the page unpaid or sets
 * the potion factor, and Show refreshes the figures. ButtonEnd fixes the amounts in the m_ members
 * through ComputeRewards, then goes to CallbackButtonEnd directly or by way of an ad.
 * CallbackButtonEnd credits those stored amounts, saves and starts play. m_Settled closes an
 * opening, and m_Opening tells its ad answer from that of another.
 */
#include "smallgames/core/GameOffLineView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/Balances.h"
#include "toolkit/Rounding.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// Potion and ham factor steps of the inherit nodes.
constexpr std::pair<int, double> kRewardNodes[] = {{7185, 0.05}, {7186, 0.05}, {7187, 0.1}};
// Gold credited by a small game comes from no mine or monster.
constexpr int kGoldSource = 99;
// The share of the full rate paid after the best window, in hundredths.
constexpr double kLowRatePercent = 10;

// User and Save dereference without a test, so an entry point must first check both Instance and
// SData, as Show and ButtonEnd do.
UserControl& User() { return *UserControl::Instance; }
SavedData& Save() { return *UserControl::Instance->SData; }
std::string Format(TextType type, std::string_view value) { return toolkit::Texts().GetText(type, value); }

// The best-income window in seconds; never negative.
double BestWindow() {
  return std::max(0.0, UserControl::Instance->GetEffectDataValue(EffectType::OfflineRevenueBestSecondTime));
}

}  // namespace

// A stamp of 0 means the save was never uploaded: no time away is counted from it.
int GameOffLineView::TimeAway() {
  // A stamp ahead of the clock gives a negative time, which CalcOffLineCoin and ComputeRewards
  // turn into zero rewards.
  const int stamp = Save().LastSavedTimer;
  return stamp == 0 ? 0 : User().GetTime() - stamp;
}

void GameOffLineView::Awake() {
  engine::GameObject& page = gameObject();
  auto child = [&page](const char* path) { return engine::MakeHandle(page.FindChild(path)); };
  Coin1 = child("View/GameObject1/Text");
  Coin2 = child("View/GameObject2/Text");
  Card = child("View/GameObject3/Text");
  Exp2 = child("View/GameObject4/Text");
  Text1 = child("View/Num1/Text");
  Text2 = child("View/Num2/Text");
  toolkit::SetChildText(&page, "View/Title", toolkit::GetText(TextType::Config20));
  toolkit::SetChildText(&page, "Name", toolkit::GetText(TextType::Text1));
  // The numbers 2 here and 1 below come back as ButtonEnd's value and choose between the ad and
  // the plain collection.
  ToolsManager::OnClickAddListener(page.FindChild("View/ButtonAD"), [this](int value) { ButtonEnd(value); }, 2,
                                   AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(page.FindChild("View/ButtonCancel"), TextType::Config193,
                                   [this](int value) { ButtonEnd(value); }, 1, AudioClipType::DefaultButton);
}

void GameOffLineView::OnEnable() {
  // The new serial makes an ad answer that belongs to the previous opening fail the test in
  // CallbackAd.
  ++m_Opening;
  m_Settled = false;
  CalcOffLineProduce();
}

void GameOffLineView::Update() {
  if (IsNewSecond()) Show();
}

void GameOffLineView::CalcOffLineProduce() {
  if (!UserControl::Instance || !UserControl::Instance->SData) return;
  const GameState state = Save().IsGameState;
  if (state == GameState::NoviceStartGame || state == GameState::ReStartGame) {
    // Settled is set before the page is hidden, so neither a refresh nor a late press can pay for
    // this opening.
    m_Settled = true;
    gameObject().SetActive(false);
    User().SetGameState(GameState::StartGame);
    return;
  }
  // With all three nodes bought, the steps add 0.05 + 0.05 + 0.1 = 0.2 to the factor, before the
  // medal's share.
  for (const auto& [node, step] : kRewardNodes)
    if (User().CheckInheritBuy(node)) m_RewardPro += step;
  m_RewardPro += User().GetMedalValue(MedalAttType::MatchPro);
  Show();
}

// Seconds inside the best window count in full and later ones at a tenth. With a window of 3600
// and t of 7200, the result is produce * k * (3600 + 3600 * 10 / 100), that is 3960 full-rate
// seconds.
double GameOffLineView::CalcOffLineCoin(int t) const {
  if (t <= 0) return 0;
  const double produce = User().GetBuildingsProduceSum();
  const double k = User().GetMedalValue(MedalAttType::OffLinePro) *
                   User().GetEffectDataValue(EffectType::OfflineRevenuePro);
  const double best = BestWindow();
  if (best >= t) return produce * k * t;
  // A window above the cap leaves no low-rate seconds, never a negative count.
  const double lowSeconds = std::max(0.0, std::min(t, kMaxSeconds) - best);
  return produce * k * best + produce * k * lowSeconds * kLowRatePercent / 100;
}

void GameOffLineView::Show() {
  // A non-zero m_Sum means ButtonEnd has already fixed the rewards, so the figures stay as they
  // are while an ad's answer is awaited.
  if (m_Settled || m_Sum != 0 || !UserControl::Instance || !UserControl::Instance->SData) return;
  SavedData& save = Save();
  const int t = TimeAway();
  const double gold = CalcOffLineCoin(t);
  engine::GameObject& page = gameObject();
  const double rewards[] = {save.BluePotion2ProduceSum, save.GreenPotion2ProduceSum, save.HamProduceSum};
  for (int n = 0; n < 3; ++n)
    toolkit::SetChildText(&page, "View/GameObject5/RewardList/Item" + std::to_string(n + 1) + "/Text",
                          ToolsManager::NumFormat(rewards[n] * t * m_RewardPro));
  // The window in whole seconds, at most the time away.
  const double window = BestWindow();
  // The comparison comes before the cast, so only a window shorter than t, which fits an int, is
  // converted.
  const int best = window >= t ? t : static_cast<int>(window);
  toolkit::SetText(Coin1.get(), Format(TextType::WPText72, ToolsManager::NumFormat(User().GetCoins(CoinType::GoldenCoin))));
  toolkit::SetText(Coin2.get(), Format(TextType::WPText73, ToolsManager::NumFormat(gold)));
  toolkit::SetText(Card.get(), toolkit::Texts().GetText(TextType::WPText74, t / kSecondsPerCard));
  toolkit::SetText(Exp2.get(), Format(TextType::WPText75, ToolsManager::NumFormat(save.ExpProduceSum * t)));
  toolkit::SetText(Text1.get(), Format(TextType::Config22, ToolsManager::SecondToHour2(t)));
  toolkit::SetText(Text2.get(), Format(TextType::Config23, ToolsManager::SecondToHour2(best)));
  const int day = ToolsManager::GetDayOfYear();
  // The first refresh on another day clears the ad count, before the label below and the limit
  // test in ButtonEnd read it.
  if (day != save.ADGameOffLineDay) {
    save.ADGameOffLineDay = day;
    save.ADGameOffLineDayCount = 0;
  }
  toolkit::SetChildText(&page, "View/ButtonAD/Reward/Text",
                        toolkit::Texts().GetText(TextType::WPText76, save.ADGameOffLineDayCount, kMaxAdsPerDay));
  // best never exceeds t, so an absence of up to 300 seconds always ends here. The call stands
  // last because it can settle the opening and hide the page.
  if (best <= kAutoCollectSeconds) ButtonEnd(1);
}

// Stores the amounts as of the press, so an ad answered later pays these and not the seconds spent
// watching. Card draws use whole division: 299 seconds give none, 900 give three.
void GameOffLineView::ComputeRewards(int t) {
  const SavedData& save = Save();
  const bool away = t > 0;
  // Rates near the largest balance pay the largest balance, never infinity.
  m_Sum = away ? toolkit::SaturatedBalance(CalcOffLineCoin(t)) : 0;
  m_Exp = away ? toolkit::SaturatedBalance(save.ExpProduceSum * t) : 0;
  m_CardNum = away ? t / kSecondsPerCard : 0;
  m_RewardList1 = away ? toolkit::SaturatedBalance(save.BluePotion2ProduceSum * t * m_RewardPro) : 0;
  m_RewardList2 = away ? toolkit::SaturatedBalance(save.GreenPotion2ProduceSum * t * m_RewardPro) : 0;
  m_RewardList3 = away ? toolkit::SaturatedBalance(save.HamProduceSum * t * m_RewardPro) : 0;
}

void GameOffLineView::ButtonEnd(int value) {
  if (m_Settled || !UserControl::Instance || !UserControl::Instance->SData) return;
  ComputeRewards(TimeAway());
  UserControl& user = User();
  if (value != 2) {
    // A true answer from the delay check drops the press before anything is paid, and the page
    // stays open.
    if (user.m_ClickDelayManager.Check("GameOffLineViewButtonEnd1", 2)) return;
    toolkit::PlaySound(AudioClipType::Ordinaryofflineincome);
    CallbackButtonEnd(CallbackType::Cancel);
    return;
  }
  // With the day's ads used up, the press still pays, but only the single amount, after a tip that
  // says so.
  if (Save().ADGameOffLineDayCount >= kMaxAdsPerDay) {
    if (TipsView* tips = UIControl::CurrentTipsView())
      tips->ShowInformation(TextType::InformationTitle, TextType::WPText124, 2);
    CallbackButtonEnd(CallbackType::Cancel);
    return;
  }
  if (user.m_ClickDelayManager.Check("GameOffLineViewButtonEnd2", 2)) return;
  toolkit::PlaySound(AudioClipType::Doubletheofflineincome);
  // The callback holds a handle and the serial by value, not this, because the answer may come
  // after the page is gone or has been opened again.
  user.m_ADManager.ShowAD(
      [view = engine::MakeHandle(this), opening = m_Opening](CallbackType type) { CallbackAd(view, opening, type); },
      ADFunType::AD_OffLine);
}

void GameOffLineView::CallbackAd(engine::Handle<GameOffLineView> view, int opening, CallbackType type) {
  if (view && view->m_Opening == opening) view->CallbackButtonEnd(type);
}

void GameOffLineView::CallbackButtonEnd(CallbackType type) {
  if (m_Settled || !UserControl::Instance || !UserControl::Instance->SData) return;
  // Set before the first credit, so a second answer returns at the test above and cannot pay
  // twice.
  m_Settled = true;
  UserControl& user = User();
  SavedData& save = Save();
  double gold = m_Sum;
  // Only the gold is multiplied; experience, potions, ham and cards are the same with or without
  // the ad. The product is limited again because doubling an amount near the largest balance would
  // pass it.
  if (type != CallbackType::Cancel) {
    gold = toolkit::SaturatedBalance(m_Sum * (GameConfig::Instance ? GameConfig::Instance->BuyOffLinePro : 2));
    save.ADGameOffLineDayCount = std::min(save.ADGameOffLineDayCount + 1, kMaxAdsPerDay);
  }
  user.SBCoins(kGoldSource, CoinType::GoldenCoin, gold);
  // Experience is kept whole, and the rounding is done only when the addition reports success.
  if (toolkit::AddToBalance(save.PlayerExp, m_Exp, "offline experience"))
    save.PlayerExp = toolkit::RoundHalfEven(save.PlayerExp, 0);
  toolkit::AddToBalance(save.BluePotion2, m_RewardList1, "offline blue potions");
  toolkit::AddToBalance(save.GreenPotion2, m_RewardList2, "offline green potions");
  toolkit::AddToBalance(save.Ham, m_RewardList3, "offline ham");
  AddCard();
  // The save comes after the card draws, so it holds every credit of this settlement, and before
  // the state change that starts play.
  user.SavePlyaerData("离线登录");
  gameObject().SetActive(false);
  user.SetGameState(GameState::StartGame);
}

void GameOffLineView::AddCard() {
  std::vector<int> pool;
  for (const auto& [key, record] : Save().MonsterStatisticsDatas)
    if (record.S == InfoState::U) pool.push_back(MonstersConfig::GetUID(record.ID, record.Idx));
  // An empty pool must return here, since the draw below needs at least one entry to index.
  if (pool.empty() || m_CardNum < 1) return;
  for (int n = 0; n < m_CardNum; ++n) {
    // Entries stay in the pool after a draw, so one form can receive several cards.
    const int uid = pool[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(pool.size())))];
    MonsterStatisticsData* form = User().GetMonsterStatisticsDatas(uid);
    if (!form) return;
    if (ToolsManager::GetRandom(1, 100) >= 51)
      form->C1 += 1;
    else
      form->C2 += 1;
  }
}
