/*
 * Pays out golden-key chests and plays their reveal. Show destroys the last reveal's copies, takes
 * the keys and starts ShowTimerOut, which for each chest lets GetReward roll and credit the cards
 * and then turns the two entries of m_Dic into copies of the list's hidden item. m_Dic holds one
 * roll at a time, the hero first and the form second, while m_List keeps the copies for the next
 * Show to destroy.
 */
#include "ui/RewardInfo.h"

#include <cmath>
#include <string>

#include "config/BattleInfo.h"
#include "config/FunType.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "core/world/SeasonRolls.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/SmallGameView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

const engine::Sprite* HeroIcon(int id) {
  const RolesInfo* hero = GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(id);
  return hero ? hero->Icon : nullptr;
}

// Goes from the record to its species and then to the form by Idx; a gap at any step gives null
// instead of an icon.
const engine::Sprite* FormIcon(const MonsterStatisticsData* record) {
  const MonsterInfo* species =
      record ? GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(record->ID) : nullptr;
  const MonsterFormInfo* form = species ? species->GetMonsterFormInfo(record->Idx) : nullptr;
  return form ? form->Icon : nullptr;
}

// A chest's share of cards varies by a factor from 1 to 1.2, cut to whole cards.
float ShareFactor() { return ToolsManager::GetRandom(1.0f, 1.2f); }
int Cards(float bonus, float factor) { return static_cast<int>(bonus * factor); }

}  // namespace

void RewardInfo::Awake() {
  ToolsManager::OnClickAddListener(toolkit::ChildAt(&gameObject(), "Button"), [this] { Close(); },
                                   AudioClipType::DefaultButton);
}

bool RewardInfo::Show(int value) {
  gameObject().SetActive(true);
  for (const auto& copy : m_List)
    if (engine::GameObject* item = copy.get()) engine::Destroy(item);
  m_List.clear();
  // Raised to 0 before the subtraction, since taking away a negative count would add keys.
  if (value < 0) value = 0;
  if (UserControl* user = UserControl::Instance; user && user->SData) user->SData->GoldenKey -= value;
  if (auto* rect = engine::ui::GetRectTransform(&gameObject()))
    rect->SetSizeDelta({kWidth, value == 1 ? kOneChestHeight : kHeight});
  // Hidden so that it cannot close the panel halfway through the reveal; the routine shows it
  // again after its loop, which zero chests skip.
  toolkit::SetChildActive(&gameObject(), "Button", false);
  StartCoroutine(ShowTimerOut(value));
  return true;
}

engine::Routine RewardInfo::ShowTimerOut(int value) {
  engine::GameObject* list = toolkit::ChildAt(&gameObject(), "RewardList");
  engine::GameObject* item = toolkit::ChildAt(list, "Item");
  if (item) item->SetActive(false);
  for (int chest = 0; chest < value; ++chest) {
    GetReward();
    RollGoldenKeySeasons();
    // Insertion order tells the two apart, and both pointers hold across the pauses until the next
    // GetReward clears the map.
    const auto* hero = m_Dic.AtIndex(0);
    const auto* form = m_Dic.AtIndex(1);
    if (hero) AddItem(list, item, HeroIcon(hero->first), hero->second);
    co_await engine::WaitForSeconds(kStepSeconds);
    UserControl* user = UserControl::Instance;
    if (form && user) AddItem(list, item, FormIcon(user->GetMonsterStatisticsDataByUID(form->first)), form->second);
    co_await engine::WaitForSeconds(kStepSeconds);
  }
  toolkit::SetChildActive(&gameObject(), "Button", true);
}

const engine::OrderedMap<int, int>& RewardInfo::GetReward() {
  m_Dic.clear();
  UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return m_Dic;
  // One more card per chest for every ten levels passed; worked in single precision.
  const float passed = static_cast<float>(user->SData->BattleDatas.L - 1);
  // Rounded up: with L at 1 the sum is 1 and so is the bonus, L from 2 to 11 gives 2, and L at 12
  // makes 2.1, which gives 3.
  const float bonus = std::ceil(passed / 10.0f + 1);

  const float heroFactor = ShareFactor();
  const int hero = user->GetRoleDatasByRandom();
  const int heroCards = Cards(bonus, heroFactor);
  m_Dic.insert_or_assign(hero, heroCards);
  GameConfig::Instance->m_RolesConfig->AddLvUpQualityNum(hero, heroCards);

  const float formFactor = ShareFactor();
  const int form = user->GetMonstersByRandom();
  const int formCards = Cards(bonus, formFactor);
  m_Dic.insert_or_assign(form, formCards);
  if (const MonsterStatisticsData* record = user->GetMonsterStatisticsDataByUID(form)) {
    BattleInfo info;
    info.ID = record->ID;
    info.Idx = record->Idx;
    user->AddMonsterStatisticsDataCard(info, formCards);
  }
  return m_Dic;
}

void RewardInfo::Close() {
  gameObject().SetActive(false);
  // The chest page closes every dialog when it is hidden to be reopened; the
  // backdrop goes too when that page is not there to close it.
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->Close();
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(FunType::GameChest);
}

void RewardInfo::AddItem(engine::GameObject* list, engine::GameObject* item, const engine::Sprite* icon, int count) {
  engine::GameObject* copy = item && list ? engine::Instantiate(item, list) : nullptr;
  if (!copy) return;
  copy->SetActive(true);
  toolkit::SetChildSprite(copy, "Image", icon);
  toolkit::SetChildText(copy, "Text", std::to_string(count));
  m_List.push_back(copy->handle());
}
