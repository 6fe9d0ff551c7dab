/*
 * Decides when an eye appears and what a tap on it pays. Update tests the time since the last
 * spawn stamp in the save and, on success, renews the stamp and calls ShowGoldenCoin. A tap
 * arrives in ClickGoldenCoin, which rolls the doubling and draws a reward row. A share of the
 * balance is paid at once, while a production reward waits in m_sum and m_go until the dialog
 * answers through ClickGoldenCoinTimer. Nothing spawns before OnStart has set IsStart.
 */
#include "smallgames/features/GameDevilsEye.h"

#include <cmath>

#include "config/DevilsEyeConfig.h"
#include "config/GameConfig.h"
#include "config/TextConfig.h"
#include "core/ads/CallbackType.h"
#include "core/state/UserControl.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/seasons/Festival.h"
#include "smallgames/seasons/SeasonRules.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/Toasts.h"

namespace {

// Nodes of the double reward: the roll itself, and its wider chance.
constexpr int kDoubleNode = 7094;
constexpr int kWideDoubleNode = 7342;
// Points on the 1 to 100 roll, added to the configured DevilsEyeDouble: if that is 1, rolls up to
// 5 win.
constexpr int kWideDoubleExtra = 4;
// The spawn chance grows with the fifth power of the time into the window.
constexpr double kChancePower = 5;
constexpr float kRewardToastSeconds = 1;
constexpr float kFadeSeconds = 2.5f;

// Pays gold from the small games and tells the player how much.
void PayGold(double sum, TextType title) {
  if (UserControl* user = UserControl::Instance) user->SBCoins(99, CoinType::GoldenCoin, sum);
  ShowToast(title, toolkit::Texts().GetText(TextType::Config142, ToolsManager::NumFormat(sum)), kRewardToastSeconds);
}

// The tapped eye goes: the field's cube effect, and its picture fades out.
void FadeOut(engine::GameObject* eye) {
  smallgames::PlayCubeEffect();
  // Stops what still moves the eye, so that it fades where it was tapped.
  engine::tween::Kill(eye->transform());
  auto* image = eye->GetComponent<engine::ui::Image>();
  if (!image) {
    engine::Destroy(eye);
    return;
  }
  // A tween already running on the picture would work against the fade.
  engine::tween::Kill(*image);
  // The callback holds a handle, not the pointer, because the eye may be destroyed by something
  // else during the fade.
  engine::tween::Fade(*image, 0, kFadeSeconds).OnComplete([eye = eye->handle()] {
    if (eye) engine::Destroy(eye.get());
  });
}

}  // namespace

GameDevilsEye::GameDevilsEye() : SmallGame(9501, 0) {
  for (int buff : {6001, 6002, 6513}) m_Upgrade.emplace(buff, UpgradeType::Buff);
  for (int node : {7085, 7106, 7108, 7109, 7110, 7092}) m_Upgrade.emplace(node, UpgradeType::Inherit);
  m_Upgrade.emplace(6003, UpgradeType::Buff);
  for (int node : {7086, 7107}) m_Upgrade.emplace(node, UpgradeType::Inherit);
}

engine::GameObject* GameDevilsEye::OnStart() {
  IsStart = true;
  return AddActivityEntry([this] { OnClick(); });
}

void GameDevilsEye::OnClick() { ShowPage(FunType::GameDevilsEye); }

double GameDevilsEye::SeasonFactor() {
  const Festival* season = seasons::OpenFestival();
  return season ? season->Data : 1;
}

// An effect value of 0 counts as 1; otherwise both ends of the spawn window would shrink to 0 and
// eyes would come without a pause.
double GameDevilsEye::CookiesPro() const {
  const double p = User() ? User()->GetEffectDataValue(EffectType::GoldenCookiesPro) : 1;
  return p == 0 ? 1 : p;
}

// Fractions of a second are cut off. With a season factor of 0.5 and no upgrades the window runs
// from 60 to 125 seconds instead of 120 to 250.
int GameDevilsEye::GetLimitTimer() const { return static_cast<int>(SeasonFactor() * (m_LimitTimer * CookiesPro())); }

int GameDevilsEye::GetMaxTimer() const { return static_cast<int>(SeasonFactor() * (m_MaxTimer * CookiesPro())); }

float GameDevilsEye::GetExistTimer() const {
  const float pro =
      User() ? static_cast<float>(User()->GetEffectDataValue(EffectType::GoldenCookiesLoadTimePro)) : 1.0f;
  return m_ExistTimer * pro;
}

void GameDevilsEye::Update() {
  SavedData* save = Save();
  if (!IsStart || !save) return;
  const int now = User()->GetTime();
  const int L = GetLimitTimer();
  const int M = GetMaxTimer();
  // In doubles: a damaged save's stamp may lie far outside the int range.
  const double last = std::trunc(save->GetGameData(GameDataType::GameDevilsEyeTimer));
  // Seconds since the window opened; negative while the pause after the last spawn still runs.
  const double d = now - L - last;
  if (d < 0) return;
  // With a window of 120 to 250 seconds, 65 seconds in gives 0.5 to the fifth power, about 0.03,
  // and 130 seconds in gives 1. Later calls go above 1 and pass as well, for example after a long
  // absence.
  const double chance = std::pow(d / (M - L), kChancePower);
  // Written as a negated comparison so that a NaN chance, such as 0 / 0 when both ends of the
  // window fall together, spawns nothing.
  if (!(chance >= ToolsManager::GetRandom(0.0f, 1.0f))) return;
  // The stamp is renewed before the eye is shown, so a spawn that ShowGoldenCoin drops during a
  // challenge battle still restarts the countdown.
  save->SetGameData(GameDataType::GameDevilsEyeTimer, now);
  ShowGoldenCoin();
}

void GameDevilsEye::ShowGoldenCoin() {
  if (!User() || User()->m_IsStartMatch) return;
  smallgames::ShowDevilsEye(GetExistTimer());
}

// Without the first node there is no roll at all, so the wider chance has no effect on its own.
bool GameDevilsEye::GetGoldenCookiesProducePro() const {
  if (!InheritBought(kDoubleNode)) return false;
  const int r = ToolsManager::GetRandom(1, 100);
  const int chance = GameConfig::Instance->DevilsEyeDouble + (InheritBought(kWideDoubleNode) ? kWideDoubleExtra : 0);
  return r <= chance;
}

void GameDevilsEye::ClickGoldenCoin(engine::GameObject* go, const std::string& /*name*/) {
  UserControl* user = User();
  SmallGameManager* games = Games();
  if (!user || !user->SData || !games) return;
  smallgames::UpdateTaskDatas(TaskType::ClickDevilsEye, 0, 1);
  games->Easter->CheckBuff();
  games->Christmas->CheckBuff();
  games->Festival10016->CheckBuff();
  const bool isDoub = GetGoldenCookiesProducePro();
  user->SData->AddStatistics(StatisticType::DevilsEyeClickGoldenCookiesNum, 1);
  const DevilsEyeInfo* row =
      GameConfig::Instance->m_DevilsEyeConfig->GetDevilsEyeByPro(ToolsManager::GetRandom(1, 100));
  if (!row) return;
  // Applies to both kinds of reward row.
  const double twice = isDoub ? 2 : 1;
  if (row->Type == DevilsEyeType::CoinTimer) {
    // The dialog answers later, when the eye may already be gone, so it is kept as a handle.
    m_go = engine::MakeHandle(go);
    // Production of 1000 with a Value1 of 30 gives 30000, or 60000 when doubled. The sum is fixed
    // here, so production changes while the dialog is open don't alter it.
    m_sum = user->GetBuildingsProduceSum() * row->Value1 * twice;
    const std::string title = isDoub ? toolkit::Texts().GetText(TextType::Config156, row->GetName()) : row->GetName();
    if (TipsView* tips = UIControl::CurrentTipsView())
      tips->ShowDevilsEyeDouble(
          title, [this](CallbackType type) { ClickGoldenCoinTimer(type); }, m_sum, isDoub, *row);
  } else if (row->Type == DevilsEyeType::CoinSum) {
    // Value1 is a percentage here: a balance of 2000 with Value1 at 10 pays 200, or 400 when
    // doubled.
    user->SBCoins(99, CoinType::GoldenCoin, user->GetCoins(CoinType::GoldenCoin) * row->Value1 / 100 * twice);
  }
}

void GameDevilsEye::ClickGoldenCoinTimer(CallbackType type) {
  SavedData* save = Save();
  if (!save) return;
  if (type == CallbackType::Empty) {
    toolkit::PlaySound(AudioClipType::DevilsEyeGeneralAward);
    PayGold(m_sum, TextType::InformationTitle);
  } else if (type == CallbackType::Confirm) {
    if (TipsView* tips = UIControl::CurrentTipsView()) tips->Close();
    // The counter stops at 5.
    if (save->AD_DevilsEye_Num <= 4) save->AD_DevilsEye_Num += 1;
    toolkit::PlaySound(AudioClipType::DevilsEyereceivestheawardtentimes);
    // Multiplied before PayGold, so that the credit and the toast use the same raised sum.
    m_sum *= GameConfig::Instance->BuyDevilsEyePro;
    PayGold(m_sum, TextType::InformationCelebrateTitle);
    smallgames::RelastData();
  }
  // Reached for each answer, so the eye also goes when nothing was paid.
  if (engine::GameObject* eye = m_go.get()) FadeOut(eye);
  m_go = {};
}
