/*
 * Leads the player through a fixed chain of research buffs, bought one at a time in the order of
 * kSteps. The save holds the index of the current step and the time the wait ends; every query
 * goes through GetIdx and GetStep, and BuyUpgrade moves the index on. Start sets the length of the
 * wait and must run before a purchase.
 */
#include "smallgames/features/GameResearch.h"

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "toolkit/Widgets.h"
#include "ui/Toasts.h"

namespace {

constexpr int kFasterNode = 7032;
constexpr int kFastestNode = 7159;
constexpr int kSpeedUp = 10;
constexpr float kRequirementToastSeconds = 2;

}  // namespace

// The saved index counts places in this table, so inserting or reordering steps would shift
// existing saves. Buff ids have a gap after 6310 and cannot be computed from the index.
const std::array<GameResearch::Step, 17> GameResearch::kSteps = {{
    {6301, 0, TextType::Empty},
    {6302, 0, TextType::Empty},
    {6303, 0, TextType::Empty},
    {6304, 0, TextType::Empty},
    {6305, 0, TextType::Empty},
    {6306, 0, TextType::Empty},
    {6307, 0, TextType::Empty},
    {6308, 0, TextType::Empty},
    {6309, 0, TextType::Empty},
    {6310, 0, TextType::Empty},
    {6312, 7285, TextType::GameResearchDesc1},
    {6313, 7287, TextType::GameResearchDesc2},
    {6314, 7295, TextType::GameResearchDesc3},
    {6315, 7316, TextType::GameResearchDesc4},
    {6316, 7321, TextType::GameResearchDesc5},
    {6317, 7338, TextType::GameResearchDesc6},
    {6318, 7340, TextType::GameResearchDesc7},
}};

GameResearch::GameResearch() : SmallGame(10001, 0) {
  for (const Step& step : kSteps) m_Upgrade.emplace(step.buff, UpgradeType::Buff);
}

void GameResearch::Start() {
  // Reloading the base value first keeps a repeated Start from dividing twice. With both nodes a
  // base of 3600 becomes 360 and then 36.
  MaxTimer = GameConfig::Instance ? GameConfig::Instance->ResearchTimer : MaxTimer;
  if (InheritBought(kFasterNode)) MaxTimer /= kSpeedUp;
  if (InheritBought(kFastestNode)) MaxTimer /= kSpeedUp;
}

engine::GameObject* GameResearch::OnStart() {
  return AddActivityEntry([this] { OnClick(); });
}

void GameResearch::OnClick() { ShowPage(FunType::GameResearch); }

int GameResearch::GetIdx() const {
  const SavedData* save = Save();
  const double saved = save ? save->GetGameData(GameDataType::GameResearchIDX) : 0;
  // Written as a negated range test so that NaN fails it too; such values, and an index of 17 or
  // more, fall back to step 0.
  if (!(saved >= kFinished && saved < static_cast<double>(kSteps.size()))) return 0;
  return static_cast<int>(saved);
}

const GameResearch::Step* GameResearch::GetStep(int idx) {
  return idx >= 0 && idx < static_cast<int>(kSteps.size()) ? &kSteps[idx] : nullptr;
}

std::string GameResearch::GetIdxDesc() const {
  const int idx = GetIdx();
  if (!GetStep(idx)) return toolkit::GetText(TextType::GameResearchIDXDescEnd);
  // Relies on the step texts standing in a row in the enum: step 3 uses GameResearchIDXDesc0 + 3.
  return toolkit::GetText(static_cast<TextType>(static_cast<int>(TextType::GameResearchIDXDesc0) + idx));
}

int GameResearch::GetBuffID() const {
  const Step* step = GetStep(GetIdx());
  return step ? step->buff : 0;
}

bool GameResearch::BuyUpgrade() {
  UserControl* user = User();
  SavedData* save = Save();
  const int idx = GetIdx();
  const Step* step = GetStep(idx);
  if (!user || !save || !step) return false;
  if (step->node != 0 && !InheritBought(step->node)) {
    ShowToast(TextType::InformationErrorTitle, step->requirement, kRequirementToastSeconds);
    return false;
  }
  const double price = GameConfig::Instance->m_BuffsConfig->GetBuyCoin(step->buff);
  // The price is checked before the unlock, so too few coins leave the buff untouched.
  if (user->GetCoins(CoinType::GoldenCoin) < price) return false;
  const InfoState before = user->FunctionUnlockedBuff(step->buff);
  const bool bought = user->BuyBuff(step->buff, true);
  // A buff that was already in state B moves the chain on even if BuyBuff refuses, so it cannot
  // block the later steps.
  if (before != InfoState::B && !bought) return false;
  TriggerGameEvent(TSEvent::BuffsStateBuy);
  const int next = idx + 1;
  // After the last step, index 16, next is 17 and kFinished is stored instead.
  save->SetGameData(GameDataType::GameResearchIDX, next == static_cast<int>(kSteps.size()) ? kFinished : next);
  // Stores the end of the wait, not its length: at time 1000 with a MaxTimer of 36 it is 1036.
  save->ResearchTimer = user->GetTime() + MaxTimer;
  return true;
}
