/*
 * Unfolds a small panel of buttons that lead to the other scenes. Awake finds the objects and
 * hides the template, and must come before Start, which copies that template for the battle type
 * at hand. A click passes its FunType to ButtonClick, which finds the scene in the same table that
 * gave the label. m_ButtonCloseFlag is true while the panel is unfolded; Show and Close keep the
 * flag, the panel and the map picture in step.
 */
#include "ui/ButtonBarLeftView.h"

#include <string>

#include "config/BattleTypes.h"
#include "config/GameConfig.h"
#include "core/startup/GameScenes.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsTween.h"
#include "toolkit/Widgets.h"

using engine::GameObject;

namespace {

// The name is given to the copied object; the label comes from kSceneOf.
struct SceneButton {
  FunType type;
  std::string_view name;
};
constexpr SceneButton kTown{FunType::ButtonBarLeftView_ButtonTown, "ButtonTown"};
constexpr SceneButton kDungeons{FunType::ButtonBarLeftView_ButtonDungeons, "ButtonDungeons"};
constexpr SceneButton kMain{FunType::ButtonBarLeftView_ButtonMain, "ButtonMain"};

// The two buttons of a battle type: the scenes one can go to from there.
struct ScenesFrom {
  BattleTypes battle;
  SceneButton first, second;
};
constexpr ScenesFrom kScenesFrom[] = {
    {BattleTypes::GameControlBattle, kTown, kDungeons},
    {BattleTypes::DungeonGameControlBattle, kTown, kMain},
    {BattleTypes::TownGameControlBattle, kMain, kDungeons},
};

// The scene each scene button loads, and the button's label.
struct SceneOf {
  FunType type;
  const char* scene;
  TextType label;
};
// Each FunType used in kScenesFrom needs a row here, or its button gets the Empty label and loads
// nothing.
constexpr SceneOf kSceneOf[] = {
    {FunType::ButtonBarLeftView_ButtonTown, startup::kTownScene, TextType::ButtonTown},
    {FunType::ButtonBarLeftView_ButtonDungeons, startup::kDungeonsScene, TextType::ButtonDungeons},
    {FunType::ButtonBarLeftView_ButtonMain, startup::kMainScene, TextType::ButtonMain},
};

const SceneOf* SceneOfButton(FunType type) {
  for (const SceneOf& row : kSceneOf)
    if (row.type == type) return &row;
  return nullptr;
}

// The name "Map_b" becomes the path "Art/UI/Map/Map_b".
void SetMapSprite(GameObject* button, const char* name) {
  toolkit::SetSprite(button, ToolsManager::ResourcesLoadSprite(std::string("Art/UI/Map/") + name));
}

}  // namespace

void ButtonBarLeftView::Awake() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  m_Button = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Button"));
  m_ButtonClose = engine::MakeHandle(toolkit::DirectChild(gameObject(), "ButtonClose"));
  // The template only serves for copying; InitDic switches each copy on.
  if (GameObject* prefab = m_Button.get()) prefab->SetActive(false);
  ToolsManager::OnClickAddListener(m_ButtonClose.get(), [this] { ButtonClose(); }, AudioClipType::DefaultButton);
  if (UserControl* user = UserControl::Instance)
    user->InitFunDic(FunType::ButtonBarLeftView_ButtonClose, m_ButtonClose.get(), false);
  if (GameObject* view = m_View.get()) view->SetActive(m_ButtonCloseFlag);
  SetMapSprite(m_ButtonClose.get(), m_ButtonCloseFlag ? "Map_b" : "Map");
}

void ButtonBarLeftView::Start() {
  // Without a configuration the type is Empty, which matches no row, so no scene button is made.
  const BattleTypes battle = GameConfig::Instance ? GameConfig::Instance->GetBattleTypes() : BattleTypes::Empty;
  for (const ScenesFrom& row : kScenesFrom)
    if (row.battle == battle) {
      InitDic(row.first.type, row.first.name, false);
      InitDic(row.second.type, row.second.name, false);
    }
}

void ButtonBarLeftView::InitDic(FunType type, std::string_view name, bool /*active*/) {
  // Both the template and the parent are needed; lacking either, nothing is made or registered.
  GameObject* button = m_Button && m_View ? engine::Instantiate(m_Button.get(), m_View.get()) : nullptr;
  if (!button) return;
  button->SetActive(true);
  button->SetName(std::string(name));
  m_ButtonToggle.insert_or_assign(type, button->handle());
  // The button carries its scene's name, so the player knows where it leads.
  const SceneOf* target = SceneOfButton(type);
  // The type is handed over with the handler and looked up again at the click, so the same handler
  // code serves each scene button.
  ToolsManager::OnClickAddListener(
      button, target ? target->label : TextType::Empty, [this](FunType clicked) { ButtonClick(clicked); }, type,
      AudioClipType::DefaultButton);
}

void ButtonBarLeftView::Show(bool active) {
  if (!active) return;
  m_ButtonCloseFlag = true;
  if (GameObject* view = m_View.get()) view->SetActive(true);
  SetMapSprite(m_ButtonClose.get(), "Map_b");
}

void ButtonBarLeftView::Close() {
  m_ButtonCloseFlag = false;
  if (GameObject* view = m_View.get()) view->SetActive(false);
  SetMapSprite(m_ButtonClose.get(), "Map");
}

void ButtonBarLeftView::ButtonClose() {
  // Show and Close set the flag themselves, so it is only read here and not flipped.
  if (m_ButtonCloseFlag)
    Close();
  else
    Show(true);
  ToolsTween::TweenKill(m_ButtonClose.get());
}

void ButtonBarLeftView::ButtonClick(FunType type) {
  if (const SceneOf* target = SceneOfButton(type)) ToolsManager::LoadScene(target->scene);
}
