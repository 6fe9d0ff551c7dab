/*
 * Feeds the news ticker with random lines and buff offers, and unlocks an offered buff when its
 * line is tapped. Both tickers run the same code and differ only in their row, which names the
 * buffs, the nodes and, through member pointers, the config field and text function to use. Start
 * must run first, since it sets the flags that let Update make offers. The buff id travels with
 * the shown line and comes back through OnClickNews.
 */
#include "smallgames/features/GameNews.h"

#include "config/AudioClipConfig.h"
#include "config/GameConfig.h"
#include "config/NewsConfig.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/ToolsManager.h"

namespace {

constexpr int kChanceRaise = 2;

const NewsConfig& News() { return *GameConfig::Instance->m_NewsConfig; }

void PlayOfferSound() {
  const engine::AudioClip* clip = GameConfig::Instance->m_AudioClipConfig->GetAudioClipByType(AudioClipType::Click1);
  if (clip && FeelControl::Instance) FeelControl::Instance->SetClickAudioSource0(clip);
}

}  // namespace

const NewsRow GameNews::kRow = {
    .gameID = 9018,
    .offerNode = 7104,
    .firstBuff = 6201,
    .lastBuff = 6226,
    .chance = &GameConfig::NewsPro,
    .chanceNode = 7151,
    .offerLine = &NewsConfig::GetNewsText1,
    .plainLines = true,
    .page = FunType::GameNews,
    .functionText = TextType::Config1,
    .listText = TextType::Config27,
    .counterText = TextType::UpgradeNumNews,
    .keepNode = 7172,
    .neverKept = {6225, 6226},
};

// With plainLines off, this ticker writes only when it has an offer, so it does not replace the
// other ticker's lines with plain ones.
const NewsRow GameNews2::kRow = {
    .gameID = 10010,
    .offerNode = 7211,
    .firstBuff = 6227,
    .lastBuff = 6252,
    .chance = &GameConfig::NewsPro2,
    .chanceNode = 7212,
    .offerLine = &NewsConfig::GetNewsText2,
    .plainLines = false,
    .page = FunType::GameNews2,
    .functionText = TextType::WPText99,
    .listText = TextType::WPText100,
    .counterText = TextType::WPText101,
    .keepNode = 7213,
    .neverKept = {6251, 6252},
};

// Only a pointer to the row is kept, so the row must outlive the ticker; the static kRow objects
// do.
NewsTicker::NewsTicker(const NewsRow& row) : SmallGame(row.gameID, row.offerNode), m_Row(&row) {
  for (int buff = row.firstBuff; buff <= row.lastBuff; ++buff) m_Upgrade.emplace(buff, UpgradeType::Buff);
}

void NewsTicker::Start() {
  CheckBuffAllBuy();
  m_AddBuff = InheritBought(m_Row->offerNode);
  OnStart();
  // The raise goes into the config field itself, so Update compares against it without asking for
  // the node again.
  if (InheritBought(m_Row->chanceNode) && GameConfig::Instance) GameConfig::Instance->*(m_Row->chance) += kChanceRaise;
}

void NewsTicker::Update() {
  if (!IsUpdate(m_RefreahTimer) || !GameConfig::Instance) return;
  std::string text = m_Row->plainLines ? News().GetNewsText() : "";
  int buffID = 0;
  // The comparison includes the chance itself: with a chance of 4, the draws 0 to 4 make an offer,
  // which is 5 in 100.
  if (m_AddBuff && m_BuffsNotBuy && ToolsManager::GetRandom(0, 100) <= GameConfig::Instance->*(m_Row->chance)) {
    const std::vector<int> locked = GetBuffAllBuy();
    // m_BuffsNotBuy stays set once all buffs are unlocked, so this test is what prevents a draw
    // from an empty list.
    if (!locked.empty()) {
      buffID = locked[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(locked.size())))];
      text = (News().*(m_Row->offerLine))(buffID - m_Row->firstBuff);
      PlayOfferSound();
    }
  }
  if (m_Row->plainLines || !text.empty()) smallgames::ShowNews(text, buffID);
}

void NewsTicker::OnClickNews(int buffID) {
  UserControl* user = User();
  if (!user || !user->SData || !GameConfig::Instance) return;
  smallgames::UpdateTaskDatas(TaskType::ClickNew, 0, 1);
  user->SData->AddStatistics(StatisticType::NewsClickNewsNum, 1);
  // The plain line carries buff id 0, so it replaces the tapped offer and a further tap on it
  // unlocks nothing.
  smallgames::ShowNews(News().GetNewsText(), 0);
  if (buffID > 0 && user->CheckBuffNotUnlocked(buffID)) {
    user->FunctionUnlockedBuff(buffID);
    CheckBuffAllBuy();
  }
}

void NewsTicker::CheckBuffAllBuy() {
  if (!GetBuffAllBuy().empty()) m_BuffsNotBuy = true;
}

// Returns the buffs that are still locked, whatever the name suggests; without a user the list is
// empty.
std::vector<int> NewsTicker::GetBuffAllBuy() const {
  std::vector<int> locked;
  const UserControl* user = User();
  if (!user) return locked;
  for (const auto& [buff, kind] : m_Upgrade)
    if (user->CheckBuffNotUnlocked(buff)) locked.push_back(buff);
  return locked;
}

void NewsTicker::OnClick() { ShowPage(m_Row->page); }

engine::GameObject* NewsTicker::OnStart() {
  return AddActivityEntry([this] { OnClick(); });
}
