/*
 * Runs the heroes panel: it draws the save's heroes, worn equipment and player level, and passes
 * taps on to the upgrades. Awake keeps handles to the children and Start hides the body; Show then
 * redraws through ShowHeroToggles, InstantiateCharacter and ShowEquipments. InstantiateCharacter
 * draws one hero's page and, by way of ShowRoleDesc2, binds the upgrade buttons to LvUp, which
 * draws the page again after a try. The player state is looked up afresh rather than kept, and a
 * currency or equipment event while the body is shown repeats Show.
 */
#include "ui/RolesView.h"

#include <cmath>
#include <string>

#include "config/AttributeDataType.h"
#include "config/EquipmentType.h"
#include "config/GameConfig.h"
#include "config/PlayerLevelConfig.h"
#include "config/RolesConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "core/world/RoleControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/MyButton.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/EquipmentPiece.h"
#include "ui/HeroCard.h"
#include "ui/TipsView.h"
#include "ui/Toasts.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

// A slot's number is its place here plus 1, so 1 is Weapons and 6 is Boots; Start hands the number
// out and ClickEqui turns it back. The enumerator names are also the names of the slots' children.
constexpr EquipmentType kSlots[] = {EquipmentType::Weapons, EquipmentType::Shield, EquipmentType::Helmet,
                                    EquipmentType::Armor,   EquipmentType::Belt,   EquipmentType::Boots};
// The lock toasts of heroes in closed positions.
constexpr float kLockToastSeconds = 2;
// The attribute books' names, by book.
constexpr TextType kBookNames[] = {TextType::WPText57, TextType::WPText58, TextType::WPText59, TextType::WPText60};

UserControl* User() { return UserControl::Instance; }
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }
const RolesConfig& Roles() { return *GameConfig::Instance->m_RolesConfig; }
const TextConfig& Texts() { return toolkit::Texts(); }

std::string Number(double value) { return ToolsManager::NumFormat(value); }
// A whole number with ',' between groups of three digits.
std::string Whole(double value) { return ToolsManager::NumberText(std::floor(value), 0); }

void SetSlider(GameObject* slider, double value) {
  if (auto* bar = slider ? slider->GetComponent<engine::ui::Slider>() : nullptr) bar->SetValue(static_cast<float>(value));
}

void SetInteractable(GameObject* button, bool interactable) {
  if (auto* widget = button ? button->GetComponent<engine::ui::Button>() : nullptr) widget->SetInteractable(interactable);
}

// The upgrade button's price: its icon and "-amount".
void ShowPrice(GameObject* block, const char* icon, double amount) {
  toolkit::SetChildSprite(block, "Button/Reward/Image", toolkit::GetIcon(icon));
  toolkit::SetChildText(block, "Button/Reward/Text", Texts().GetText(TextType::FontStyle1, Number(amount)));
}

}  // namespace

void RolesView::Awake() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  GameObject* view = m_View.get();
  // Despite its name, this is the page inside the scroll view, from which the page's other
  // children are found.
  m_ScrollView2 = engine::MakeHandle(toolkit::ChildAt(view, "Scroll View2/Viewport/Content/Obj"));
  GameObject* page = m_ScrollView2.get();
  m_Role = engine::MakeHandle(toolkit::ChildAt(page, "Role"));
  m_ExpBar = engine::MakeHandle(toolkit::ChildAt(view, "LV/Bar"));
  m_ExpBarText = engine::MakeHandle(toolkit::ChildAt(view, "LV/Bar/Text"));
  m_Name = engine::MakeHandle(toolkit::ChildAt(page, "Name"));
  m_ButtonConfirm = engine::MakeHandle(toolkit::ChildAt(page, "ButtonConfirm"));
  m_RoleDescUlock = engine::MakeHandle(toolkit::ChildAt(page, "RoleDesc/Ulock"));
  m_RoleDesc2 = engine::MakeHandle(toolkit::ChildAt(page, "RoleDesc2"));
}

void RolesView::Start() {
  // Switches off the child View and leaves the panel object itself alone, so Update and the event
  // listener can go on running.
  if (m_View) m_View->SetActive(false);
  for (int value = 1; value <= static_cast<int>(std::size(kSlots)); ++value) {
    GameObject* slot = toolkit::ChildAt(m_ScrollView2.get(), "Equipments/" + std::string(engine::EnumToName(kSlots[value - 1])));
    auto* toggle = ToolsManager::OnClickToggleAddListener1(slot);
    if (!toggle) continue;
    // The slot springs back off, so every tap opens its tooltip.
    toggle->onValueChanged.AddListener([this, value, toggle = engine::MakeHandle(toggle)](bool on) {
      if (!on) return;
      toolkit::PlaySound(AudioClipType::DefaultButton);
      ClickEqui(value);
      // Switched off silently, or the listener would be called again; the handle covers a toggle
      // destroyed while ClickEqui ran.
      if (toggle) toggle->SetIsOnWithoutNotify(false);
    });
  }
  ToolsUI::SetPost(&gameObject());
}

// The listener captures this, so OnDisable has to end what is started here.
void RolesView::OnEnable() {
  m_Events.Start([this](const engine::GameEvent& event) { OnGameEvent(event); });
}

void RolesView::OnDisable() { m_Events.Stop(); }

void RolesView::Update() {
  const UserControl* user = User();
  // Lets one pass through per game second: at second 7 the timer is set to 8, and calls are turned
  // away until the count reaches 8.
  if (!user || !user->IsStartGame() || static_cast<float>(user->m_CurrentTimer) < UpdataTimer) return;
  UpdataTimer = static_cast<float>(user->m_CurrentTimer + 1);
  if (m_View && m_View->activeSelf()) UpdateExp();
}

// Draws for hiding as well as showing, and goes back to the hero in use, so a hero opened only to
// look at is left by a redraw that comes through here.
void RolesView::Show(bool active) {
  if (m_View) m_View->SetActive(active);
  smallgames::UpdateTaskDatas(TaskType::OpenRolesView, 0, 1);
  UserControl* user = User();
  if (!user || !user->SData) return;
  ShowHeroToggles();
  InstantiateCharacter(user->GetRoleUse());
  ShowEquipments();
}

void RolesView::ShowHeroToggles() {
  UserControl* user = User();
  const int inUse = user->GetRoleUse();
  std::vector<std::pair<int, engine::ui::Toggle*>> toggles;
  int n = 0;
  for (const auto& [id, info] : Roles().GetRoleInfos()) {
    // Heroes are matched to toggles by their order in the config; those past the last toggle get
    // none, and a missing toggle still uses up its number.
    if (++n > kHeroToggles) break;
    GameObject* tab = toolkit::ChildAt(m_View.get(), "Scroll View/Viewport/Content/Toggle" + std::to_string(n));
    if (!tab) continue;
    toolkit::SetChildSprite(tab, "Image", info.Icon);
    const RolesData* record = user->GetRoleDatasByID(id);
    toolkit::SetChildActive(tab, "LockGrey", !record || record->State == InfoState::N);
    ToolsManager::OnClickToggleAddListener(tab, [this](int hero) { InstantiateCharacter(hero); }, id,
                                           AudioClipType::DefaultButton);
    if (auto* toggle = tab->GetComponent<engine::ui::Toggle>()) toggles.emplace_back(id, toggle);
  }
  // The hero in use first, so that its group lets the others go off, shown or not.
  for (auto& [id, toggle] : toggles)
    if (id == inUse) toggle->SetIsOnWithoutNotify(true);
  // Set without notifying, so that a redraw does not set off the toggles' listeners.
  for (auto& [id, toggle] : toggles)
    if (id != inUse) toggle->SetIsOnWithoutNotify(false);
}

void RolesView::ShowEquipments() {
  for (EquipmentType slot : kSlots) {
    const EquipmentData* piece = views::WornPiece(slot);
    GameObject* box = toolkit::ChildAt(m_ScrollView2.get(), "Equipments/" + std::string(engine::EnumToName(slot)));
    if (!piece || !box) continue;
    toolkit::SetChildSprite(box, "Image", toolkit::GetIcon("100_" + std::string(engine::EnumToName(piece->QualityType))));
    toolkit::SetChildActive(box, "Image/Corners", true);
    toolkit::SetChildSprite(box, "Image/Corners", toolkit::GetIcon("101_" + std::to_string(piece->Level)));
    if (GameObject* icon = box->FindChild("Image/Image")) {
      // The template leaves this component off, so setting the sprite alone would show nothing.
      if (auto* image = icon->GetComponent<engine::ui::Image>()) image->SetEnabled(true);
      toolkit::SetSprite(icon, views::PieceRow(*piece)->Icon);
    }
  }
}

// Shows a hero without putting it to use; that is left to CallbackButtonConfirm. A hero with no
// record or no config row leaves the page as it was.
void RolesView::InstantiateCharacter(int id) {
  UserControl* user = User();
  RolesData* record = user ? user->GetRoleDatasByID(id) : nullptr;
  const RolesInfo* info = Roles().GetRoleInfosByID(id);
  if (!record || !info) return;
  GameObject* button = m_ButtonConfirm.get();
  bool locked = false;
  // The record's state decides the button: Use is already chosen and cannot be pressed, U can be
  // put to use, and the rest count as locked, which also covers the upgrade blocks.
  if (record->State == InfoState::Use) {
    ToolsUI::SetButtonInteractable(button, false, "Blue");
    toolkit::SetChildText(button, "Text", toolkit::GetText(TextType::ShiYongZhong));
  } else if (record->State == InfoState::U) {
    ToolsUI::SetButtonInteractable(button, true, "Blue");
    ToolsManager::OnClickAddListener(button, TextType::ZhuangBan, [this](int hero) { CallbackButtonConfirm(hero); }, id,
                                     AudioClipType::DefaultButton);
  } else {
    ToolsUI::SetButtonInteractable(button, false, "Blue");
    toolkit::SetChildText(button, "Text", toolkit::GetText(TextType::WeiJieSuo));
    locked = true;
  }
  ShowRoleDesc2(id, locked);
  InitCard(m_Role.get(), *info, *record);
  toolkit::SetText(m_Name.get(), info->GetName());
  toolkit::SetChildText(m_RoleDescUlock.get(), "Desc", info->GetChannelDesc());
}

void RolesView::ShowRoleDesc2(int id, bool flag) {
  SavedData* save = Save();
  const RolesData* record = User() ? User()->GetRoleDatasByID(id) : nullptr;
  const RolesInfo* info = Roles().GetRoleInfosByID(id);
  if (!save || !record || !info) return;
  Roles().CombatAttNum();
  toolkit::SetChildText(m_View.get(), "Title/Text", Texts().GetText(TextType::WPText5, Number(save->CombatAttNum)));
  GameObject* blocks = m_RoleDesc2.get();
  for (const char* block : {"Att1/LockGrey", "Att2/LockGrey", "Att3/LockGrey"}) toolkit::SetChildActive(blocks, block, flag);

  const RoleQualityInfo* quality = Roles().GetRoleQualityInfoByLv(record->QL);
  const int pro = quality ? quality->Pro : 0, sumPro = quality ? quality->SumPro : 0;
  // The text with a value starts at QL 12; up to 11 a fixed text stands in its place.
  toolkit::SetChildText(blocks, "Att2/Text",
                        record->QL > 11 ? Texts().GetText(TextType::WPText87, pro) : toolkit::GetText(TextType::WPText88));
  GameObject* page = m_ScrollView2.get();
  toolkit::SetChildText(page, "AttList/Text5", Texts().GetText(TextType::WPText81, sumPro));
  const std::pair<const char*, std::pair<TextType, AttributeDataType>> totals[] = {
      {"AttList/Text1", {TextType::WPText62, AttributeDataType::AttackMin}},
      {"AttList/Text2", {TextType::WPText63, AttributeDataType::Defense}},
      {"AttList/Text3", {TextType::WPText64, AttributeDataType::HP}}};
  for (const auto& [path, total] : totals)
    toolkit::SetChildText(page, path, Texts().GetText(total.first, Number(Roles().ComputeAttributeRole(id, total.second, 1))));
  // Gold talents are multiplied by 100 for display, so 0.15 goes into the text as 15; other
  // talents are passed as they are.
  const double talent = Roles().ComputeAttributeRole(id, AttributeDataType::Talent, 1);
  toolkit::SetChildText(page, "AttList/Text4",
                        info->type == TalentType::Gold ? Texts().GetText(TextType::WPText65, Number(talent * 100))
                                                       : Texts().GetText(TextType::WPText66, Number(talent)));

  // Bound again for each hero drawn, since the callback is registered with that hero's id; the
  // numbers 1, 2 and 3 are the cases of LvUp.
  for (int idx = 1; idx <= 3; ++idx) BindUpgrade(toolkit::ChildAt(blocks, "Att" + std::to_string(idx)), id, idx);
  ShowLevelBlock(toolkit::ChildAt(blocks, "Att1"), id, *record);
  GameObject* qualityBlock = toolkit::ChildAt(blocks, "Att2");
  const int fragments = Roles().GetLvUpQualityNum(id);
  // Without a fragment price the bar is full, which also avoids dividing by zero; the cast keeps
  // the fraction, so 3 of 4 gives 0.75.
  SetSlider(toolkit::ChildAt(qualityBlock, "BarThinYellow"), fragments > 0 ? static_cast<double>(record->FT) / fragments : 1);
  toolkit::SetChildText(qualityBlock, "BarThinYellow/Text", Texts().GetText(TextType::WPText29, record->FT, fragments));
  ShowAttributeBlock(toolkit::ChildAt(blocks, "Att3"), id, *record);
}

void RolesView::BindUpgrade(GameObject* block, int id, int idx) {
  GameObject* button = toolkit::ChildAt(block, "Button");
  if (auto* hold = button ? button->GetComponent<MyButton>() : nullptr)
    hold->OnCallBack([this](int hero, int kind) { return LvUp(hero, kind); }, id, idx);
}

void RolesView::ShowLevelBlock(GameObject* block, int id, const RolesData& data) {
  toolkit::SetChildText(block, "Name", Texts().GetText(TextType::WPText52, data.L));
  // Breakthrough levels are paid with another potion: kind 2 and Green Potion2 there, kind 1 and
  // Blue Potion2 elsewhere. CheckRedDot pairs the kinds with the same two stocks.
  const bool breakthrough = RolesConfig::GetRoleLevelUpNode(data.L);
  if (breakthrough) {
    toolkit::SetChildText(block, "Text", toolkit::GetText(TextType::WPText53));
    toolkit::SetChildText(block, "Text2", Texts().GetText(TextType::WPText54, RolesConfig::GetRoleLevelUpNodeShow(data.L)));
  } else {
    toolkit::SetChildText(block, "Text", toolkit::GetText(TextType::WPText55));
    toolkit::SetChildText(block, "Text2", toolkit::GetText(TextType::WPText56));
  }
  const int kind = breakthrough ? 2 : 1;
  ShowPrice(block, breakthrough ? "Green Potion2" : "Blue Potion2", Roles().GetLvUpNum(kind, id));
}

void RolesView::ShowAttributeBlock(GameObject* block, int id, const RolesData& data) {
  // The four books share the one value AL, so a single upgrade moves all their texts.
  for (int book = 1; book <= 4; ++book) {
    const std::string item = "List/RoleItem" + std::to_string(book);
    toolkit::SetChildText(block, item + "/Name", Texts().GetText(kBookNames[book - 1], data.AL));
    toolkit::SetChildText(block, item + "/Desc", Texts().GetText(TextType::WPText61, data.AL, data.AL + 1));
  }
  GameObject* button = toolkit::ChildAt(block, "Button");
  const bool full = data.AL >= kMaxAttributeLevel;
  SetInteractable(button, !full);
  // Set both ways, because the same button serves the next hero, who may not be at the limit.
  toolkit::SetChildActive(button, "Reward/Image", !full);
  if (full)
    toolkit::SetChildText(button, "Reward/Text", toolkit::GetText(TextType::WPText45));
  else
    ShowPrice(block, "Ham", Roles().GetLvUpAttributeNum(id));
}

void RolesView::InitCard(GameObject* go, const RolesInfo& info, const RolesData& data) { views::DrawHeroCard(go, info, data); }

bool RolesView::LvUp(int id, int idx) {
  SavedData* save = Save();
  if (!save) return false;
  // Only the heroes of the open positions (by the challenge level) may be upgraded.
  const auto position = save->RoleDatas.IndexOf(id);
  // Positions count from 0 and the limit itself is open: with a limit of 1 the first two heroes
  // pass and the third, at position 2, gets the toast with WPText144.
  if (position > RolesConfig::GetUlockNode()) {
    ShowToast(TextType::InformationErrorTitle, position == 1 ? TextType::WPText143 : TextType::WPText144,
              kLockToastSeconds);
    return false;
  }
  bool upgraded = false;
  switch (idx) {
    case 3: upgraded = Roles().LvUpAttribute(id); break;
    case 2: upgraded = Roles().LvUpQuality(id); break;
    case 1: upgraded = Roles().LvUp(id); break;
    default: return false;
  }
  // Redraws after a failed try too. It runs inside the hold button's callback and, through
  // ShowRoleDesc2, binds that same button again.
  InstantiateCharacter(id);
  return upgraded;
}

void RolesView::UpdateExp() {
  const SavedData* save = Save();
  if (!save) return;
  const PlayerLevelConfig& levels = *GameConfig::Instance->m_PlayerLevelConfig;
  int level = 0;
  double above = 0, next = 0;
  levels.GetPlayerLevel(save->PlayerExp, level, above, next);
  toolkit::SetChildText(m_View.get(), "LV/Image/Text", Texts().GetText(TextType::LV, level));
  const auto* last = levels.m_PlayerLevel.AtIndex(static_cast<std::ptrdiff_t>(levels.m_PlayerLevel.size()) - 1);
  // The last level has no next threshold to measure against, so the bar is full and a fixed text
  // replaces the numbers.
  if (!last || level >= last->first) {
    SetSlider(m_ExpBar.get(), 1);
    toolkit::SetText(m_ExpBarText.get(), toolkit::GetText(TextType::WPText45));
    return;
  }
  // Both are experience totals: with 100 for this level, 300 for the next and 150 gained, the bar
  // stands at 50 / 200 = 0.25 and the text gets 50 and 200.
  const double b = levels.GetPlayerLevel(level), c = levels.GetPlayerLevel(level + 1);
  SetSlider(m_ExpBar.get(), (save->PlayerExp - b) / (c - b));
  toolkit::SetText(m_ExpBarText.get(), Texts().GetText(TextType::WPText29, Whole(save->PlayerExp - b), Whole(c - b)));
}

void RolesView::CallbackButtonConfirm(int id) {
  UserControl* user = User();
  if (!user) return;
  // Stored first, so that InitRole and the redraw run with the new choice in place.
  user->SetRolesUse(id);
  // The hero in the scene, if there is one, is set up anew and then given its walking input;
  // without one, only the panel changes.
  if (RoleControl* hero = user->GetRoleControl(0).get()) {
    hero->InitRole();
    hero->SetInputH(kWalkInput);
  }
  Show(true);
}

void RolesView::ClickEqui(int value) {
  const bool isSlot = value >= 1 && value <= static_cast<int>(std::size(kSlots));
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowEquipmentsInfo(isSlot ? std::string(engine::EnumToName(kSlots[value - 1])) : std::string());
}

// Gives the first hero, in the save's order, for whom one of the compared stocks covers its price,
// or -1 when there is none or no save. Nothing is spent here.
int RolesView::CheckRedDot() const {
  const SavedData* save = Save();
  if (!save) return -1;
  const RolesConfig& roles = Roles();
  for (const auto& [id, record] : save->RoleDatas) {
    const bool breakthrough = RolesConfig::GetRoleLevelUpNode(record.L) && roles.GetLvUpNum(2, id) <= save->GreenPotion2;
    if (breakthrough || roles.GetLvUpNum(1, id) <= save->BluePotion2 || record.FT >= roles.GetLvUpQualityNum(id) ||
        save->Ham >= roles.GetLvUpAttributeNum(id))
      return id;
  }
  return -1;
}

void RolesView::OnGameEvent(const engine::GameEvent& event) {
  // A hidden body needs no redraw, since Show draws everything when it is opened.
  if (!m_View || !m_View->activeSelf() || !User() || !User()->IsStartGame()) return;
  if (event.EventName == engine::EnumToName(TSEvent::EquipmentChange) ||
      event.EventName == engine::EnumToName(TSEvent::CurrencyChange))
    Show(true);
}
