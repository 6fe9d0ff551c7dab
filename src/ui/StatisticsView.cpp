/*
 * Fills a tabbed book from the config tables and the player's state. Awake looks up the objects
 * and binds the controls; a tab callback then sets m_Flag and calls ButtonBar, which clears the
 * old cells, shows one panel and builds that tab's content. The cells are copies of the m_Toggle
 * template, kept by id in m_ViewDic, which the achievement and buff tabs share. Awake has to run
 * before a tab is opened, because the other methods work through the handles it stores.
 */
#include "ui/StatisticsView.h"

#include <string>

#include "buffs/BuffsConfig.h"
#include "config/AchievementsConfig.h"
#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/MonsterForms.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

// Side lengths of the square icons: kCellIcon in the cells, kBuffIcon in the buff detail panel.
constexpr float kCellIcon = 120, kBuffIcon = 140;

// May be null, and the callers test for it. Config below dereferences its instance at once, so the
// config has to exist before a tab is built or a cell is chosen.
UserControl* User() { return UserControl::Instance; }
const GameConfig& Config() { return *GameConfig::Instance; }

engine::ui::Toggle* ToggleOf(GameObject* object) {
  return object ? object->GetComponent<engine::ui::Toggle>() : nullptr;
}

// The image of object shows icon at side x side on the object's centre.
void SetIcon(GameObject* object, const engine::Sprite* icon, float side) {
  if (!object) return;
  toolkit::SetSprite(object, icon);
  if (auto* rect = engine::ui::GetRectTransform(object)) {
    rect->SetSizeDelta({side, side});
    rect->SetAnchoredPosition({0, 0});
  }
}

}  // namespace

// Without a "View" child nothing is found or bound, and the later methods meet null handles.
void StatisticsView::Awake() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  GameObject* view = m_View.get();
  if (!view) return;
  m_Content = engine::MakeHandle(toolkit::ChildAt(view, "Scroll View/Viewport/Content"));
  // The cell template lies inside Content, beside the copies MakeCell puts there. It is not
  // entered in m_ViewDic, so ClearDic leaves it alone.
  m_Toggle = engine::MakeHandle(toolkit::ChildAt(view, "Scroll View/Viewport/Content/Toggle"));
  m_Panel1 = engine::MakeHandle(toolkit::ChildAt(view, "Panel1"));
  m_Panel2 = engine::MakeHandle(toolkit::ChildAt(view, "Panel2"));
  // Looked up below m_Panel1, so that handle has to be set first; the monster tabs depend on
  // m_Obj3 in the same way.
  m_AchievementsButton = engine::MakeHandle(toolkit::ChildAt(m_Panel1.get(), "AchievementsButton"));
  m_Obj3 = engine::MakeHandle(toolkit::ChildAt(view, "Obj3"));
  toolkit::SetChildActive(view, "Scroll View", true);
  ToolsManager::OnClickAddListener(m_AchievementsButton.get(), TextType::Config106, [this] { AchievementsButton(); },
                                   AudioClipType::Awardbutton);
  ToolsManager::OnClickAddListener(toolkit::ChildAt(view, "ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  toolkit::SetChildText(view, "Menu/Toggle1/Label", toolkit::GetText(TextType::ButtonAchievements));
  ToolsManager::OnClickToggleAddListener(toolkit::ChildAt(view, "Menu/Toggle1"), [this] { CallbackToggle1(); },
                                         AudioClipType::DefaultButton);
  toolkit::SetChildText(view, "Menu/Toggle3/Label", toolkit::GetText(TextType::Title1));
  ToolsManager::OnClickToggleAddListener(toolkit::ChildAt(view, "Menu/Toggle3"), [this] { CallbackToggle3(); },
                                         AudioClipType::DefaultButton);
  views::AddMonsterTabs(toolkit::ChildAt(m_Obj3.get(), "Menu"), [this](int monster) { ClickToggle3(monster); });
}

void StatisticsView::Show(bool /*active*/) {
  // The toggles are set silently: a notifying change would run the tab callbacks from here and
  // rebuild the cells more than once. The single rebuild comes from the direct call after the
  // loop. The string_view makes the comparison one of characters, not of pointers.
  for (const char* path : {"Menu/Toggle1", "Menu/Toggle2", "Menu/Toggle3"})
    if (engine::ui::Toggle* toggle = ToggleOf(toolkit::ChildAt(m_View.get(), path)))
      toggle->SetIsOnWithoutNotify(std::string_view(path) == "Menu/Toggle1");
  CallbackToggle1();
}

void StatisticsView::CallbackToggle1() {
  m_Flag = 1;
  m_FlagNum = 1;
  m_FlagMaxNum = kAchievementPages;
  // Without a player state the tab still opens, with 0 achievements reached.
  const int reached = User() ? User()->GetAchievementDatasCount() : 0;
  const TextConfig& texts = toolkit::Texts();
  toolkit::SetChildText(m_Panel1.get(), "PanelNumber/Text",
                        texts.GetText(TextType::Config75, reached, Config().m_AchievementsConfig->GetCount()));
  // Integer division, counted from level 1: 0 to 24 reached give level 1, 25 gives level 2 and 60
  // gives 60 / 25 + 1 = 3.
  toolkit::SetChildText(m_Panel1.get(), "AchievementsLevel/Text",
                        texts.GetText(TextType::Config77, reached / kAchievementsPerLevel + 1));
  ButtonBar();
}

// The total here is the size of the player's own buff map, while the achievements tab takes its
// total from the config table. Without a player state the text gets 0 and 0.
void StatisticsView::CallbackToggle2() {
  m_FlagMaxNum = kBuffPages;
  m_Flag = 2;
  m_FlagNum = 1;
  UserControl* user = User();
  const auto* buffs = user ? user->GetBuffDatas() : nullptr;
  toolkit::SetChildText(m_Panel2.get(), "PanelNumber/Text",
                        toolkit::Texts().GetText(TextType::Config75, user ? user->GetBuffDatasCount() : 0,
                                                 buffs ? static_cast<int>(buffs->size()) : 0));
  ButtonBar();
}

// The monster tab enters no cells in m_ViewDic and sets no page counters, so those keep the values
// of the tab before.
void StatisticsView::CallbackToggle3() {
  m_Flag = 3;
  ButtonBar();
}

// The old cells go first because the tabs share m_ViewDic: a leftover with the same id would be
// replaced in the map by MakeCell, and its object would then never be destroyed. All panels are
// hidden next, so that only the one for m_Flag ends up visible.
void StatisticsView::ButtonBar() {
  ClearDic();
  for (GameObject* panel : {m_Panel1.get(), m_Panel2.get(), m_Obj3.get()})
    if (panel) panel->SetActive(false);
  switch (m_Flag) {
    case 3:
      if (GameObject* monsters = m_Obj3.get()) {
        monsters->SetActive(true);
        // Uses SetIsOn and not the silent setter of Show, since the form is filled by the tab's
        // listener.
        if (engine::ui::Toggle* first = ToggleOf(toolkit::ChildAt(monsters, "Menu/Toggle1"))) first->SetIsOn(true);
      }
      break;
    case 2:
      if (m_Panel2) m_Panel2->SetActive(true);
      BuildBuffCells();
      break;
    case 1:
      if (m_Panel1) m_Panel1->SetActive(true);
      BuildAchievementCells();
      break;
    // m_Flag is 0 until a tab callback has run; then all panels stay hidden and no cell is made.
    default:
      break;
  }
}

// Makes one cell per buff record of the player, so without a player state the tab stays empty.
void StatisticsView::BuildBuffCells() {
  UserControl* user = User();
  auto* records = user ? user->GetBuffDatas() : nullptr;
  if (!records) return;
  for (const auto& [id, record] : *records) {
    const BuffInfo* buff = Config().m_BuffsConfig->GetBuffInfosByID(id);
    // The icon is passed only for a record in state B whose id the table knows; for the others
    // MakeCell leaves the template's picture in place.
    GameObject* cell = MakeCell(id, record.S == InfoState::B && buff ? buff->Icon : nullptr);
    ToolsManager::OnClickToggleAddListener(cell, [this](int buffID) { ClickToggle2(buffID); }, id,
                                           AudioClipType::DefaultButton);
  }
  // Comes after the loop, when the cells have their listeners, so that choosing the first one can
  // fill the detail panel.
  SwitchOnFirstCell();
}

// Makes a cell for every achievement in the table, reached or not; one without a player record
// keeps the template's picture.
void StatisticsView::BuildAchievementCells() {
  const AchievementsConfig& table = *Config().m_AchievementsConfig;
  const UserControl* user = User();
  // Ids of all groups go into the one m_ViewDic, so they have to be unique across groups: a
  // repeated id would replace the earlier handle, and ClearDic would miss that cell.
  for (const auto& [kind, group] : table.GetAch())
    for (const auto& [id, row] : group) {
      const AchievementData* record = user ? user->GetAchievementDatasByID(table.GetAchTypeByID(id), id) : nullptr;
      GameObject* cell = MakeCell(id, record ? row.Icon : nullptr);
      // MakeCell has just switched the dot off, so it shows only for a recorded achievement whose
      // T is not E.
      if (record && record->T != RewardType::E) toolkit::SetChildActive(cell, "Background/RedDot", true);
      ToolsManager::OnClickToggleAddListener(cell, [this](int achievement) { ClickToggle1(achievement); }, id,
                                             AudioClipType::DefaultButton);
    }
  SwitchOnFirstCell();
}

// Returns null, and enters nothing in m_ViewDic, when the template is gone or no copy could be
// made.
GameObject* StatisticsView::MakeCell(int id, const engine::Sprite* icon) {
  GameObject* cell = m_Toggle ? engine::Instantiate(m_Toggle.get(), m_Content.get()) : nullptr;
  if (!cell) return nullptr;
  cell->SetName(std::to_string(id));
  cell->SetActive(true);
  toolkit::SetChildActive(cell, "Background/RedDot", false);
  if (icon) SetIcon(toolkit::ChildAt(cell, "Background/Image"), icon, kCellIcon);
  m_ViewDic.insert_or_assign(id, cell->handle());
  return cell;
}

// First means first in the order of m_ViewDic. The empty test is needed because begin() is
// dereferenced below.
void StatisticsView::SwitchOnFirstCell() {
  if (m_ViewDic.empty()) return;
  if (engine::ui::Toggle* first = ToggleOf(m_ViewDic.begin()->second.get())) first->SetIsOn(true);
}

void StatisticsView::ClearDic() {
  for (const auto& [id, cell] : m_ViewDic) {
    GameObject* object = cell.get();
    // A handle whose object is already gone gives null; its entry is dropped with the rest by the
    // final clear.
    if (!object) continue;
    ToolsManager::OnClickToggleAddListener1(object);
    // Hiding takes the cell off the screen at once, whenever Destroy removes it.
    object->SetActive(false);
    engine::Destroy(object);
  }
  m_ViewDic.clear();
}

void StatisticsView::ClickToggle2(int id) {
  const BuffInfo* buff = Config().m_BuffsConfig->GetBuffInfosByID(id);
  GameObject* panel = m_Panel2.get();
  // An unknown id leaves the panel showing the buff chosen before.
  if (!buff || !panel) return;
  ToolsUI::SetFunctionTextView(toolkit::ChildAt(panel, "FunctionText"), buff->GetDesc());
  GameObject* tier = toolkit::ChildAt(panel, "Label2");
  // Hidden first, so that a buff without a hierarchy label does not show the label of the buff
  // before it.
  if (tier) tier->SetActive(false);
  if (const HierarchyLabelInfo* label = Config().m_BuffsConfig->GetHierarchyLabelInfos(*buff); label && tier) {
    tier->SetActive(true);
    toolkit::SetChildText(tier, "Text", label->GetName());
    // The table's channels run to 255 and the image's to 1, so 255 becomes 1 and 0 stays 0. A list
    // of fewer than four channels leaves the image's colour unchanged.
    if (auto* image = tier->GetComponent<engine::ui::Image>(); image && label->Color.size() >= 4)
      image->color = {label->Color[0] / 255, label->Color[1] / 255, label->Color[2] / 255, label->Color[3] / 255};
    toolkit::SetChildText(tier, "Text2", label->GetDesc(buff->targetVal2));
  }
  toolkit::SetChildText(panel, "Name", buff->GetName());
  SetIcon(toolkit::ChildAt(panel, "Icon/Image"), buff->Icon, kBuffIcon);
}

void StatisticsView::ClickToggle3(int id) {
  const MonsterInfo* kind = Config().m_MonstersConfig->GetMonsterInfosByID(id);
  GameObject* monsters = m_Obj3.get();
  if (!kind || !monsters) return;
  views::ShowMonster(toolkit::ChildAt(monsters, "GameObject/MonsterForm"),
                     toolkit::ChildAt(monsters, "GameObject/Desc/FunctionText1"),
                     toolkit::ChildAt(monsters, "GameObject/Desc/FunctionText2"), *kind);
}

// At either end the method returns before ButtonBar, so nothing is rebuilt: with 11 pages, flag 1
// on page 11 and flag -1 on page 1 change nothing.
void StatisticsView::TurnButton(int flag) {
  if (flag == -1) {
    if (m_FlagNum <= 1) return;
    --m_FlagNum;
  } else if (flag == 1) {
    if (m_FlagNum >= m_FlagMaxNum) return;
    ++m_FlagNum;
  } else {
    m_FlagNum += flag;
  }
  ButtonBar();
}

void StatisticsView::Close() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
  // Runs even when there is no full-screen layer. Deactivating the object also lets the next
  // activation reach OnEnable, which opens tab 1 again.
  gameObject().SetActive(false);
}
