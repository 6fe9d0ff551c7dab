/*
 * Runs the challenge, a memory game in which pairs of hero cards strike a group of monsters.
 * Showing the panel draws the level page; ButtonStart deals two cards per usable hero,
 * RandomRefreshen shuffles them, and StartMatch counts down, hides the faces and brings the
 * monsters. Tapped pairs go through ButtonCard to a strike or back face down, and the end dialog's
 * answer arrives in ButtonEnd2. The cards live in m_ALL under keys counted from 1 in every deal,
 * so Clear has to stop the old battle's routines before new cards take the same keys.
 */
#include "ui/MatchOffView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "config/EquipmentQualityType.h"
#include "config/FunType.h"
#include "config/GameConfig.h"
#include "config/MedalAttType.h"
#include "config/MonstersBattleConfig.h"
#include "config/RolesConfig.h"
#include "config/TalentType.h"
#include "core/state/UserControl.h"
#include "core/world/BattleControl.h"
#include "core/world/GameControl.h"
#include "core/world/MonsterMatchControl.h"
#include "platform/engine/Animator.h"
#include "platform/ui/GridLayoutGroup.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/BaseBarView.h"
#include "ui/HeroCard.h"
#include "ui/SmallGameView.h"
#include "ui/TipsView.h"
#include "ui/TopButtonBarView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

constexpr double kDoubledStrike = 1.5;

UserControl* User() { return UserControl::Instance; }
// Null while there is no user. ShowOutput and ShowLevelReward use the result unchecked and rely on
// InitChallenge having tested it.
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }
MonsterMatchControl* Monsters() { return GameControl::Instance ? GameControl::Instance->GetMonsterMatchControl() : nullptr; }
BaseBarView* BaseBar() { return UIControl::Instance ? UIControl::Instance->GetBaseBarView() : nullptr; }

void SetActive(const engine::Handle<GameObject>& object, bool active) {
  if (GameObject* shown = object.get()) shown->SetActive(active);
}

// A number as plain text ("1.5", "2.25").
std::string PlainNumber(double value) {
  // Fifteen significant digits drop the binary rounding noise, so 0.1 + 0.2 reads "0.3", and %g
  // leaves out trailing zeros.
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string Number(double value) { return ToolsManager::NumFormat(value); }

// The grid's columns for a number of cards; other numbers keep the grid as it is.
int GridColumns(int cards) {
  // Cards come in pairs, so only even counts matter. The columns keep the grid to four rows at
  // most: 16 cards in 4 columns and 18 or 20 in 5 all make four.
  switch (cards) {
    case 2: case 4: return 2;
    case 6: return 3;
    case 8: case 12: case 16: return 4;
    case 10: case 14: case 18: case 20: return 5;
    default: return 0;
  }
}

void SetAnimator(GameObject* image, bool enabled) {
  if (auto* animator = image ? image->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(enabled);
}

}  // namespace

void MatchOffView::Awake() {
  GameObject& panel = gameObject();
  m_View = engine::MakeHandle(toolkit::DirectChild(panel, "View"));
  m_ScrollView2 = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Scroll View2"));
  m_ScrollView2Obj = engine::MakeHandle(toolkit::ChildAt(m_ScrollView2.get(), "Viewport/Content/Obj"));
  m_Roles = engine::MakeHandle(toolkit::ChildAt(m_ScrollView2Obj.get(), "Roles"));
  m_RolesItem = engine::MakeHandle(toolkit::ChildAt(m_Roles.get(), "Item"));
  m_Match = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Match"));
  m_MatchList = engine::MakeHandle(toolkit::ChildAt(m_Match.get(), "List"));
  m_Image = engine::MakeHandle(toolkit::ChildAt(m_MatchList.get(), "Image"));
  m_RoleList = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "RoleList"));
  m_RoleItem = engine::MakeHandle(toolkit::ChildAt(m_RoleList.get(), "RoleItem"));
  // Show acts only on a change, so the view has to start hidden for the first Show(true) to draw
  // the page.
  SetActive(m_View, false);
  for (const auto* item : {&m_RolesItem, &m_Image, &m_RoleItem}) SetActive(*item, false);

  GameObject* page = m_ScrollView2Obj.get();
  for (const char* path : {"Desc2", "Title/ButtonReward"})
    ToolsManager::OnClickAddListener(toolkit::ChildAt(page, path), [this] { ButtonReward(); },
                                     AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(toolkit::ChildAt(page, "ButtonStart"), [this] { ButtonStart(); },
                                   AudioClipType::DefaultButton);
}

void MatchOffView::Start() { ToolsUI::SetPost(&gameObject()); }

void MatchOffView::Show(bool active) {
  // Asking for the state the view already has does nothing, so a repeated Show(true) does not
  // break off a running battle.
  if (!m_View || m_View->activeSelf() == active) return;
  m_View->SetActive(active);
  // This runs on hiding as well: its Clear stops the battle routines and removes the cards and
  // monsters.
  InitChallenge();
}

void MatchOffView::InitChallenge() {
  Clear();
  SetActive(m_ScrollView2, true);
  SetActive(m_Match, false);
  SetActive(m_RoleList, false);
  const SavedData* save = Save();
  if (!save) return;
  const TextConfig& texts = toolkit::Texts();
  // Past the last playable level there is no group: the title shows the level alone.
  std::string title = texts.GetText(TextType::WPText50, save->BattleDatas.L);
  // The figure is the whole group's health: 200 HP each and 5 monsters give 1000.
  if (const BattleInfo* row = GameConfig::Instance->m_MonstersBattleConfig->GetMonsterBattleInfosByMatchLevel(0))
    title += texts.GetText(TextType::WPText67, Number(row->HP * row->Num));
  toolkit::SetChildText(m_ScrollView2Obj.get(), "Title/Text", title);
  BuildHeroList();
  ShowOutput();
  ShowLevelReward();
}

void MatchOffView::BuildHeroList() {
  UserControl* user = User();
  GameObject* item = m_RolesItem.get();
  if (!user || !item) return;
  const RolesConfig& heroes = *GameConfig::Instance->m_RolesConfig;
  const int open = RolesConfig::GetUlockNode();
  int position = 0;
  for (const auto& [id, data] : user->SData->RoleDatas) {
    // The position counts heroes that are skipped below too, so it stays in step with the open
    // limit, which refers to places in RoleDatas.
    const int i = position++;
    const RolesInfo* info = heroes.GetRoleInfosByID(id);
    GameObject* entry = info ? engine::Instantiate(item, m_Roles.get()) : nullptr;
    if (!entry) continue;
    entry->SetName(std::to_string(id));
    entry->SetActive(true);
    InitCard(entry, *info, data);
    m_RoleListDic.insert_or_assign(id, entry->handle());
    GameObject* lock = entry->FindChild("LockGrey");
    if (!lock) continue;
    // The limit itself is still open: with open = 2, positions 0 to 2 pass and position 3 shows
    // the lock with its unlock condition. A hero within the limit that is not owned shows its name
    // instead, and for an owned one the cover stays hidden, as InitCard left it.
    if (i > open) {
      lock->SetActive(true);
      toolkit::SetChildActive(lock, "Image", true);
      toolkit::SetChildActive(lock, "Text1", false);
      toolkit::SetChildText(lock, "Text2", toolkit::Texts().GetText(TextType::WPText51, RolesConfig::GetUlock(i)));
    } else if (!user->CheckRoleState(id)) {
      lock->SetActive(true);
      toolkit::SetChildActive(lock, "Image", false);
      toolkit::SetChildActive(lock, "Text1", true);
      toolkit::SetChildText(lock, "Text1", info->GetName());
      toolkit::SetChildText(lock, "Text2", toolkit::GetText(TextType::WeiJieSuo));
    }
  }
}

void MatchOffView::ShowOutput() {
  // The factor is applied to the amounts in either case, while the tag shows it only when a boost
  // is running. With a factor of 2, an output of 30 is shown as 60.
  const SavedData& save = *Save();
  const int boosts = User()->RunningMatchBoosts();
  const double m = User()->GetMatchOutputPro();
  GameObject* page = m_ScrollView2Obj.get();
  toolkit::SetChildText(page, "Desc2/tag/Text", boosts > 0 ? PlainNumber(m) : toolkit::GetText(TextType::WPText158));
  const double outputs[] = {save.BluePotion2ProduceSum, save.GreenPotion2ProduceSum, save.HamProduceSum};
  for (int item = 1; item <= 3; ++item)
    toolkit::SetChildText(page, "Desc2/RewardList/Item" + std::to_string(item) + "/Text",
                          toolkit::Texts().GetText(TextType::MeiMiao, Number(outputs[item - 1] * m)));
}

void MatchOffView::ShowLevelReward() {
  // A local reward serves the preview; m_RewardListData is filled only on a win and is the one
  // paid out.
  RewardListData reward;
  reward.InitData(Save()->BattleDatas.L);
  const double amounts[] = {reward.lanping,
                            reward.lvping,
                            reward.huotui,
                            static_cast<double>(reward.role_num),
                            static_cast<double>(reward.monster_num),
                            static_cast<double>(reward.mofaping)};
  for (int item = 1; item <= 6; ++item)
    toolkit::SetChildText(m_ScrollView2Obj.get(), "Desc/RewardList/Item" + std::to_string(item) + "/Text",
                          Number(amounts[item - 1]));
}

void MatchOffView::InitCard(GameObject* go, const RolesInfo& info, const RolesData& data) {
  views::DrawHeroCard(go, info, data);
  // The cover starts hidden for list entries and cards alike; BuildHeroList puts it back where a
  // hero is locked.
  toolkit::SetChildActive(go, "LockGrey", false);
}

void MatchOffView::ButtonStart() {
  UserControl* user = User();
  SavedData* save = Save();
  if (!user || !save) return;
  // Beyond kLevelsBeforeAscension a battle needs MagicArrayNum above 0. The test comes before
  // Clear, so a refusal leaves the panel as it was.
  if (save->BattleDatas.L > kLevelsBeforeAscension && save->MagicArrayNum <= 0) {
    if (TipsView* tips = UIControl::CurrentTipsView())
      tips->ShowConfirmInformation(toolkit::GetText(TextType::InformationTitle), toolkit::GetText(TextType::WPText168));
    return;
  }
  // A second start inside the debounce time ends here, before Clear could throw away the cards
  // just dealt.
  if (user->m_ClickDelayManager.Check("MatchOffViewButtonStart", kStartDebounce)) return;
  Clear();
  user->StartMatch(true);
  save->BattleDatas.AddCC();
  SetActive(m_ScrollView2, false);
  SetActive(m_Match, true);
  // Clear does not empty m_ALLID, and a key left in it would make GetID draw a card that is not in
  // this deal.
  m_ALLID.clear();
  m_ALL.clear();

  // GetRandom's upper bound is exclusive, hence the + 1. One back is drawn for the whole deal, so
  // that it gives no hint of the hero behind it.
  const engine::Sprite* back = toolkit::GetIcon("card_" + std::to_string(ToolsManager::GetRandom(1, kCardBacks + 1)));
  const RolesConfig& heroes = *GameConfig::Instance->m_RolesConfig;
  const int open = RolesConfig::GetUlockNode();
  int position = 0, key = 1;
  for (const auto& [id, data] : save->RoleDatas) {
    const int i = position++;
    const RolesInfo* info = heroes.GetRoleInfosByID(id);
    // The same conditions as in BuildHeroList decide who plays: a hero shown there with a cover
    // gets no cards.
    if (i > open || !info || !user->CheckRoleState(id)) continue;
    DealPair(key, id, *info, data, back);
    // Each hero takes two keys: the first 1 and 2, the second 3 and 4. Key 0 stays free as GetID's
    // sign for an empty list.
    key += 2;
  }
  SetActive(m_RoleList, true);
  RandomRefreshen();
}

RoleCardInfo MatchOffView::MakeCard(int key, int id, const RolesInfo& info, const RolesData& data,
                                    const engine::Sprite* back) {
  RoleCardInfo card;
  card.id = id;
  GameObject* go = m_Image ? engine::Instantiate(m_Image.get(), m_MatchList.get()) : nullptr;
  if (!go) return card;
  go->SetName(std::to_string(key));
  // The card stays hidden until RandomRefreshen has given it its place in the grid.
  go->SetActive(false);
  InitCard(go, info, data);
  card.card_go = go->handle();
  GameObject* face = go->FindChild("Card");
  toolkit::SetSprite(face, back);
  // The back carries the tap and passes the card's key, which is how ButtonCard knows the card.
  ToolsManager::OnClickAddListener(face, [this](int k) { ButtonCard(k); }, key, AudioClipType::DefaultButton);
  return card;
}

void MatchOffView::DealPair(int key, int id, const RolesInfo& info, const RolesData& data, const engine::Sprite* back) {
  RoleCardInfo first = MakeCard(key, id, info, data, back);
  // A pair has one entry in the attacker row, and it is kept on the first card only. ShowDouble
  // therefore marks a hero through its first unmatched card.
  if (GameObject* entry = m_RoleItem ? engine::Instantiate(m_RoleItem.get(), m_RoleList.get()) : nullptr) {
    entry->SetName(std::to_string(id));
    entry->SetActive(true);
    GameObject* image = entry->FindChild("Image");
    toolkit::SetSprite(image, info.Icon);
    SetAnimator(image, false);
    toolkit::SetChildActive(entry, "tag", false);
    first.icon_go = entry->handle();
  }
  first.Attribute.Init(id);
  m_ALL.insert_or_assign(key, std::move(first));
  m_ALLID.push_back(key);
  m_ALL.insert_or_assign(key + 1, MakeCard(key + 1, id, info, data, back));
  m_ALLID.push_back(key + 1);
}

void MatchOffView::RandomRefreshen() {
  const int cards = static_cast<int>(m_ALL.size());
  if (GameObject* grid = m_MatchList.get())
    if (auto* layout = grid->GetComponent<engine::ui::GridLayoutGroup>(); layout && GridColumns(cards) > 0)
      layout->constraintCount = GridColumns(cards);
  // Drawing keys at random without putting them back, and using the pass number as sibling index,
  // shuffles the deal, since the grid places its children in sibling order.
  for (int p = 0; p < cards; ++p) {
    const int key = GetID();
    if (key == 0) return;
    const RoleCardInfo* card = m_ALL.Get(key);
    GameObject* go = card ? card->card_go.get() : nullptr;
    if (!go) continue;
    go->transform().SetSiblingIndex(p);
    go->SetActive(true);
    // The faces stay open during the countdown for the player to memorise; StartMatch turns them
    // down.
    SetCardFaceDown(key, false);
  }
  UserControl* user = User();
  if (!user) return;
  GameObject* view = m_View.get();
  const double medals = user->GetMedalValue(MedalAttType::BattlePro);
  GameObject* text2 = toolkit::ChildAt(view, "Match/Text2");
  // The medal line is hidden at zero and otherwise shows the bonus as a factor: 0.5 reads as 1.5.
  // The talent value below is shown without the added 1.
  if (text2) text2->SetActive(medals != 0);
  if (medals != 0) toolkit::SetText(text2, toolkit::Texts().GetText(TextType::WPText159, Number(medals + 1)));
  const double talent = user->GetRoleAttByType(TalentType::Att);
  GameObject* text3 = toolkit::ChildAt(view, "Match/Text3");
  if (text3) text3->SetActive(talent != 0);
  if (talent != 0) toolkit::SetText(text3, toolkit::Texts().GetText(TextType::WPText160, Number(talent)));
  StartBattleRoutine(StartMatch());
}

int MatchOffView::GetID() {
  if (m_ALLID.empty()) return 0;
  const auto at = static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(m_ALLID.size())));
  const int key = m_ALLID[at];
  // Removing the drawn key is what makes each card come up once per deal.
  m_ALLID.erase(m_ALLID.begin() + static_cast<std::ptrdiff_t>(at));
  return key;
}

engine::Routine MatchOffView::StartMatch() {
  const BattleInfo* row = GameConfig::Instance->m_MonstersBattleConfig->GetMonsterBattleInfosByMatchLevel(0);
  // Without a monster group the routine ends after a message: no countdown runs and the cards stay
  // face up.
  if (!row) {
    if (TipsView* tips = UIControl::CurrentTipsView())
      tips->ShowInformation(TextType::InformationErrorTitle, TextType::WPText133, 2);
    co_return;
  }
  GameObject* countdown = toolkit::ChildAt(m_View.get(), "Match/Text");
  // The text counts down to "1s", one second for each number; 0 is never shown, as the start text
  // follows.
  for (int second = kCountdownSeconds; second > 0; --second) {
    toolkit::SetText(countdown, std::to_string(second) + "s");
    co_await engine::WaitForSeconds(1);
  }
  toolkit::SetText(countdown, toolkit::GetText(TextType::WPText161));
  // The faces are hidden before the monsters come, and the first doubled hero is chosen only after
  // both.
  for (const auto& [key, card] : m_ALL) SetCardFaceDown(key, true);
  if (MonsterMatchControl* monsters = Monsters()) monsters->AddMonster(*row);
  if (FXControl* effects = BattleControl::Instance ? BattleControl::Instance->GetFXControl() : nullptr)
    effects->ShowFX(FXControl::kMatchStart);
  ShowDouble();
}

// The "Card" child is both the back and the button. A face-up card therefore takes no taps, which
// keeps one card from filling both picks and blocks tapping during the countdown.
void MatchOffView::SetCardFaceDown(int key, bool faceDown) {
  const RoleCardInfo* card = m_ALL.Get(key);
  if (card) toolkit::SetChildActive(card->card_go.get(), "Card", faceDown);
}

void MatchOffView::ButtonCard(int idx) {
  MonsterMatchControl* monsters = Monsters();
  // Taps are ignored once the monsters are beaten, and so is a key that is not in the current
  // deal.
  if (!monsters || monsters->ChekcMonsterDieh() || !m_ALL.contains(idx)) return;
  if (m_CardIdx1 == -1)
    m_CardIdx1 = idx;
  else if (m_CardIdx2 == -1)
    m_CardIdx2 = idx;
  SetCardFaceDown(idx, false);
  if (m_CardIdx1 == -1 || m_CardIdx2 == -1) return;
  // The picks are copied and reset at once, so the player can open the next pair while this one is
  // still waiting in its routine.
  const int first = m_CardIdx1, second = m_CardIdx2;
  if (m_ALL.Get(first)->id == m_ALL.Get(second)->id)
    StartBattleRoutine(ButtonCardTimer(first, second));
  else
    StartBattleRoutine(ButtonCard(first, second));
  m_CardIdx1 = -1;
  m_CardIdx2 = -1;
}

engine::Routine MatchOffView::ButtonCard(int idx1, int idx2) {
  // The pause leaves the two unlike heroes visible for a moment before they are turned back.
  co_await engine::WaitForSeconds(kPairSeconds);
  SetCardFaceDown(idx1, true);
  SetCardFaceDown(idx2, true);
}

engine::Routine MatchOffView::ButtonCardTimer(int idx1, int idx2) {
  co_await engine::WaitForSeconds(kPairSeconds);
  MonsterMatchControl* monsters = Monsters();
  // Several pairs can be waiting at the same time, so the cards and the monsters are checked after
  // the pause: a pair that comes due when another has already beaten the group ends here and
  // cannot win a second time.
  RoleCardInfo* first = m_ALL.Get(idx1);
  RoleCardInfo* second = m_ALL.Get(idx2);
  if (!monsters || !first || !second || monsters->ChekcMonsterDieh()) co_return;
  first->flag = true;
  second->flag = true;
  // The doubled hero is read before ShowDouble, which picks a new one; the flags are set before it
  // too, so that the matched hero is no longer a candidate. The ids are compared because the mark
  // sits on one card of the pair, whichever was tapped first.
  const int doubled = GetDoubleID();
  const bool isDouble = doubled != 0 && doubled == first->id;
  ShowDouble();
  FXControl* effects = BattleControl::Instance ? BattleControl::Instance->GetFXControl() : nullptr;
  GameObject* skill = effects ? effects->ShowNormalAttack(1, first->id) : nullptr;
  monsters->KillMonster(*first, skill, isDouble);
  SavedData* save = Save();
  if (!save) co_return;
  const bool won = monsters->ChekcMonsterDieh();
  if (won) {
    // The reward is kept in the member because the dialog may ask for it again: answer 4 in
    // ButtonEnd2 pays the same one a second time.
    m_RewardListData.InitData(save->BattleDatas.L);
    MatchLevelEnd(m_RewardListData);
    // Started outside m_BattleRoutines, the end dialog's routine is not among those Clear stops.
    StartCoroutine(GameOverTimer(2, m_RewardListData));
    co_return;
  }
  // The battle is lost only when the last pair has been matched and the monsters still stand; one
  // card without its flag means it goes on.
  for (const auto& [key, card] : m_ALL)
    if (!card.flag) co_return;
  StartCoroutine(GameOverTimer(1, RewardListData{}));
  save->BattleDatas.AddFC();
}

void MatchOffView::ShowDouble() {
  for (auto& [key, card] : m_ALL) {
    card.IsDouble = false;
    if (GameObject* entry = card.icon_go.get()) {
      SetAnimator(entry->FindChild("Image"), false);
      toolkit::SetChildActive(entry, "tag", false);
    }
  }
  // Each unmatched hero once, at its first unmatched card.
  std::vector<int> heroes, firstKeys;
  for (const auto& [key, card] : m_ALL) {
    if (card.flag || std::find(heroes.begin(), heroes.end(), card.id) != heroes.end()) continue;
    heroes.push_back(card.id);
    firstKeys.push_back(key);
  }
  // With all pairs matched nobody is doubled, and GetDoubleID returns 0.
  if (heroes.empty()) return;
  const auto pick = static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(heroes.size())));
  RoleCardInfo& card = *m_ALL.Get(firstKeys[pick]);
  card.IsDouble = true;
  GameObject* entry = card.icon_go.get();
  if (!entry) return;
  SetAnimator(entry->FindChild("Image"), true);
  toolkit::SetChildActive(entry, "tag", true);
  // The medal value is added to the base factor, not multiplied: 1.5 with a bonus of 0.75 shows
  // 2.25.
  const double factor = kDoubledStrike + User()->GetMedalValue(MedalAttType::ChallengeAtt);
  toolkit::SetChildText(entry, "tag/Text", PlainNumber(factor));
}

int MatchOffView::GetDoubleID() const {
  for (const auto& [key, card] : m_ALL)
    if (card.IsDouble) return card.id;
  return 0;
}

// The reward is taken by value because the routine outlives its caller, which may pass a
// temporary. Value 1 opens the failure dialog, any other the victory dialog.
engine::Routine MatchOffView::GameOverTimer(int value, RewardListData rewardListData) {
  co_await engine::WaitForSeconds(kEndDialogSeconds);
  TipsView* tips = UIControl::CurrentTipsView();
  if (!tips) co_return;
  // The answer can come after the panel is gone, so it reaches it through a handle.
  const CallbackFun1 answer = [panel = engine::MakeHandle(this)](CallbackType type, double code) {
    if (MatchOffView* view = panel.get()) view->ButtonEnd2(type, code);
  };
  if (value == 1)
    tips->ShowLevelFailed(answer);
  else
    tips->ShowLevelCompleted(answer, rewardListData);
}

// The payment goes by the current level, so this must run before AddLevel. Most rewards are added
// to the save directly, while mofaping goes through the currency call and its callback.
void MatchOffView::MatchLevelEnd(const RewardListData& data) {
  UserControl* user = User();
  SavedData* save = Save();
  if (!user || !save) return;
  user->MatchOutput(save->BattleDatas.L);
  save->BluePotion2 += data.lanping;
  save->GreenPotion2 += data.lvping;
  save->Ham += data.huotui;
  user->DelCurrency(CallbackMatchLevelEnd, data.mofaping);
  GameConfig::Instance->m_RolesConfig->AddLvUpQualityNum(data.role_id, data.role_num);
  if (data.info) user->AddMonsterStatisticsDataCard(*data.info, data.monster_num);
}

void MatchOffView::CallbackMatchLevelEnd(bool ret, const std::string& str, int magicBottle) {
  UserControl* user = User();
  // The bar changes only after GetCurrency has accepted the answer, and an amount of 0 leaves it
  // alone.
  if (!user || !user->GetCurrency(ret, str, false) || magicBottle == 0) return;
  if (TopButtonBarView* bar = UIControl::Instance ? UIControl::Instance->GetTopButtonBarView() : nullptr)
    bar->ChangeMagicBottle(magicBottle);
}

void MatchOffView::ButtonEnd2(CallbackType /*type*/, double value) {
  SavedData* save = Save();
  // Casting an infinite or NaN value to an integer is undefined, so such an answer is dropped
  // first.
  if (!save || !std::isfinite(value)) return;
  // The fraction is cut off, so 2.9 counts as 2. Answers 0 and 1 keep the level, 2 to 4 raise it;
  // 0 and 2 return to the level page, the others start a battle.
  switch (static_cast<long long>(std::trunc(value))) {
    case 0:
      Leave();
      break;
    case 1:
      ButtonStart();
      break;
    case 2:
      save->BattleDatas.AddLevel();
      save->BattleDatas.AddVC();
      Leave();
      break;
    case 3:
      save->BattleDatas.AddLevel();
      save->BattleDatas.AddVC();
      ButtonStart();
      break;
    case 4:
      // Paid before the level is raised, since MatchLevelEnd reads it from the save.
      MatchLevelEnd(m_RewardListData);
      save->BattleDatas.AddLevel();
      save->BattleDatas.AddVC();
      ButtonStart();
      break;
    default:
      break;
  }
}

void MatchOffView::Leave() {
  SetActive(m_RoleList, false);
  if (UserControl* user = User()) user->StartMatch(false);
  // The page is redrawn from the save, which is why ButtonEnd2 raises the level before it leaves.
  InitChallenge();
}

void MatchOffView::LeaveChallenge() {
  if (MatchOffView* panel = UIControl::Instance ? UIControl::Instance->GetMatchOffView() : nullptr)
    panel->ButtonEnd2(CallbackType::Cancel, 0);
}

void MatchOffView::ButtonReward() {
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(FunType::GameMatch);
}

void MatchOffView::Clear() {
  m_CardIdx1 = -1;
  m_CardIdx2 = -1;
  // Routines stop before the cards go; one left waiting would wake in the next deal, where its
  // keys name other cards.
  for (const engine::RoutineHandle& routine : m_BattleRoutines) StopCoroutine(routine);
  m_BattleRoutines.clear();
  for (const auto& [id, entry] : m_RoleListDic)
    if (GameObject* shown = entry.get()) engine::Destroy(shown);
  m_RoleListDic.clear();
  // The templates are not in m_ALL, so only the copies are destroyed and the next deal can be
  // made.
  for (const auto& [key, card] : m_ALL) {
    if (GameObject* go = card.card_go.get()) engine::Destroy(go);
    if (GameObject* icon = card.icon_go.get()) engine::Destroy(icon);
  }
  m_ALL.clear();
  if (MonsterMatchControl* monsters = Monsters()) monsters->Clear();
  if (BaseBarView* bar = BaseBar()) bar->SetBossHP(false);
}

void MatchOffView::StartBattleRoutine(engine::Routine routine) {
  // Finished routines are dropped first, so the list does not grow with each pair tapped during a
  // battle.
  std::erase_if(m_BattleRoutines, [](const engine::RoutineHandle& running) { return !running.IsRunning(); });
  m_BattleRoutines.push_back(StartCoroutine(std::move(routine)));
}
