/*
 * Runs the notice board's two tabs and keeps two day stamps in the save, one for the opened notice
 * and one for the gift. Show compares the gift's stamp with today to set the gift button. The gift
 * goes from ButtonPlay2 to the server and back into CallbackTask, which alone stamps its day. Both
 * stamps are followed by a refresh of the top bar's notice button.
 */
#include "smallgames/features/GamePaperView.h"

#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "platform/net/WebAddress.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/features/PlayerGroupLinks.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/Toasts.h"
#include "ui/TopButtonBarView.h"
#include "ui/UIControl.h"

namespace {

void InitButtonPaper() {
  if (TopButtonBarView* bar = UIControl::Instance ? UIControl::Instance->GetTopButtonBarView() : nullptr)
    bar->InitButtonPaper();
}

engine::ui::Toggle* Tab(engine::GameObject& page, int idx) {
  engine::GameObject* tab = page.FindChild("Menu/Toggle" + std::to_string(idx));
  return tab ? tab->GetComponent<engine::ui::Toggle>() : nullptr;
}

void SetUsable(engine::GameObject* button, bool usable) {
  if (auto* widget = button ? button->GetComponent<engine::ui::Button>() : nullptr) widget->SetInteractable(usable);
}

}  // namespace

void GamePaperView::Awake() {
  engine::GameObject& page = gameObject();
  m_View1 = engine::MakeHandle(page.FindChild("View1"));
  m_View2 = engine::MakeHandle(page.FindChild("View2"));
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::WPText17));
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(
      toolkit::ChildAt(m_View1.get(), "ButtonPlay"), [this] { ButtonPlay1(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(GiftButton(), [this] { ButtonPlay2(); }, AudioClipType::DefaultButton);
  ToolsUI::SetButton(GiftButton(), ButtonType::RedPotion3, kGiftBottles);
  smallgames::BindGroupLinks(m_View2.get());
  ToolsManager::OnClickToggleAddListener(
      page.FindChild("Menu/Toggle1"), [this](int idx) { ButtonClick(idx); }, 1, AudioClipType::DefaultButton);
  ToolsManager::OnClickToggleAddListener(
      page.FindChild("Menu/Toggle2"), [this](int idx) { ButtonClick(idx); }, 2, AudioClipType::DefaultButton);
}

engine::GameObject* GamePaperView::GiftButton() const { return toolkit::ChildAt(m_View2.get(), "ButtonPlay"); }

void GamePaperView::Show() {
  const int today = ToolsManager::GetDayOfYear();
  engine::GameObject& page = gameObject();
  if (engine::ui::Toggle* notice = Tab(page, 1)) notice->SetIsOn(true);
  // Called directly as well, so the notice view comes up even if the toggle is missing or was
  // already on.
  ButtonClick(1);
  const SavedData* save = UserControl::Instance ? UserControl::Instance->SData.get() : nullptr;
  // The stamp is tested for being different, not smaller, so the change of year works: after day
  // 365, day 1 counts as a new day. Without a save the gift cannot be taken.
  SetUsable(GiftButton(), save && save->PaperCountDay != today);
  smallgames::UpdateTaskDatas(TaskType::PagerGame, 0, 1);
}

// The tab that was not picked is switched off without a word: the two tabs keep
// each other's state, as the page wakes before its toggles could join a group.
void GamePaperView::ButtonClick(int idx) {
  // The two views exclude each other: 1 shows the first, and any other index the second.
  SetActive(m_View1, idx == 1);
  SetActive(m_View2, idx != 1);
  if (engine::ui::Toggle* other = Tab(gameObject(), idx == 1 ? 2 : 1)) other->SetIsOnWithoutNotify(false);
}

void GamePaperView::ButtonPlay1() {
  UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return;
  // The day is stamped before the bar is refreshed, and also when no usable address has arrived,
  // so the tap counts either way.
  user->SData->ExclusiveCountDay = ToolsManager::GetDayOfYear();
  // The address comes unsigned with the server's time reply: only a web address
  // goes to the browser.
  if (const std::string& url = user->m_Timestamp.Url; engine::IsWebAddress(url)) engine::Application::OpenURL(url);
  InitButtonPaper();
}

void GamePaperView::ButtonPlay2() {
  UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return;
  // The day is checked again at the tap, since the button's state dates from the last Show.
  if (user->SData->PaperCountDay == ToolsManager::GetDayOfYear()) {
    ShowToast(TextType::InformationTitle, TextType::WPText131, 2);
    return;
  }
  if (user->m_ClickDelayManager.Check("GamePaperViewButtonPlay", 2)) return;
  // The button goes off while the request is under way; in this class only Show enables it again,
  // after comparing the day.
  SetUsable(GiftButton(), false);
  // The answer is taken also when the page is gone by then: the day is stamped.
  user->DelCurrency(&GamePaperView::CallbackTask, kGiftBottles);
}

void GamePaperView::CallbackTask(bool ret, const std::string& str, int magicBottle) {
  UserControl* user = UserControl::Instance;
  // A refused or failed answer ends here with the day unstamped, so the gift can still be asked
  // for later that day.
  if (!user || !user->SData || !user->GetCurrency(ret, str, true)) return;
  if (magicBottle != 0) smallgames::ChangeMagicBottle(magicBottle);
  // The stamp comes before the refresh, so the notice button is redrawn from the new state.
  user->SData->PaperCountDay = ToolsManager::GetDayOfYear();
  InitButtonPaper();
}
