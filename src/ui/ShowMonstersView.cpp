/*
 * Start binds the close button and has one tab made per monster, each calling ClickToggle3 with
 * its monster's id. ClickToggle3 looks the id up and fills the single form and description area
 * again, so no page is kept per monster.
 */
#include "ui/ShowMonstersView.h"

#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/MonsterForms.h"
#include "ui/UIControl.h"

namespace {

constexpr int kFirstMonster = 2001;

}  // namespace

void ShowMonstersView::Start() {
  ToolsManager::OnClickAddListener(toolkit::DirectChild(gameObject(), "ButtonX"), [this] { Close(); },
                                   AudioClipType::DefaultButton);
  toolkit::SetChildText(&gameObject(), "Title/Text", toolkit::GetText(TextType::Title1));
  views::AddMonsterTabs(toolkit::ChildAt(&gameObject(), "Obj/Menu"), [this](int monster) { ClickToggle3(monster); });
  // Called directly so that the book has content before a tab is tapped.
  ClickToggle3(kFirstMonster);
}

void ShowMonstersView::ClickToggle3(int id) {
  const MonsterInfo* kind = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(id);
  engine::GameObject* book = toolkit::DirectChild(gameObject(), "Obj");
  // An unknown id leaves the monster shown before in place.
  if (!kind || !book) return;
  views::ShowMonster(toolkit::ChildAt(book, "Content/MonsterForm"), toolkit::ChildAt(book, "Content/Desc/FunctionText1"),
                     toolkit::ChildAt(book, "Content/Desc/FunctionText2"), *kind);
}

void ShowMonstersView::Close() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}
