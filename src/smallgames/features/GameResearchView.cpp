/*
 * Draws the research chain's current step and keeps its cool-down bar moving. Awake finds the
 * model and the page's objects and registers the clicks and the countdown tick, so it has to run
 * before Show and SetBar. Show works out the whole page from the saved index and the seconds left,
 * and both a purchase and the end of the cool-down lead back to it. The model's purchase does not
 * check the cool-down, so the button that Show disables is what holds a purchase back.
 */
#include "smallgames/features/GameResearchView.h"

#include <algorithm>

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace {

double Gold() { return UserControl::Instance ? UserControl::Instance->GetCoins(CoinType::GoldenCoin) : 0; }

// The step block: the institute's icon, the step's title and its description.
void DrawStep(engine::GameObject* block, const std::string& title, const std::string& desc) {
  toolkit::SetChildSprite(block, "Title/Icon", toolkit::GetIcon("Skull"));
  toolkit::SetChildText(block, "Title/Text", title);
  toolkit::SetChildText(block, "Desc", desc);
}

}  // namespace

void GameResearchView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->Research.get();
  engine::GameObject& page = gameObject();
  if (Model && Model->Info) toolkit::SetChildText(&page, "Title/Text", Model->Info->GetName());
  BarBig = engine::MakeHandle(page.FindChild("BarBig"));
  BarBigSlider = engine::MakeHandle(BarBig ? BarBig->GetComponent<engine::ui::Slider>() : nullptr);
  BarBigTimer = engine::MakeHandle(page.FindChild("BarBig/Timer"));
  ButtonOpen = engine::MakeHandle(page.FindChild("ButtonOpen"));
  ToolsManager::OnClickAddListener(
      ButtonOpen.get(), TextType::JianShe, [this] { CallbackButtonOpen(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  // The tick's own number is ignored: SetBar works out the seconds from the server clock again, so
  // the bar cannot drift away from the saved end.
  if (engine::Countdown* countdown = Countdown()) countdown->AddTickListener([this](int) { SetBar(); });
}

engine::Countdown* GameResearchView::Countdown() const {
  return BarBigTimer ? BarBigTimer->GetComponent<engine::Countdown>() : nullptr;
}

// The save holds the second at which the wait ends, so the result turns negative once that has
// passed. Without a player or a save it is 0, which the callers read as "over".
int GameResearchView::Remaining() const {
  const UserControl* user = UserControl::Instance;
  return user && user->SData ? user->SData->ResearchTimer - user->GetTime() : 0;
}

// With MaxTimer 1800, 450 seconds left give 0.25; with 180 the same 450 are held at 1. A negative
// rest gives 0, and the test before it keeps the division away from zero.
float GameResearchView::BarShare(int remaining) const {
  if (!Model || Model->MaxTimer <= 0) return 0;
  return std::clamp(static_cast<float>(remaining) / static_cast<float>(Model->MaxTimer), 0.0f, 1.0f);
}

void GameResearchView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  // Hidden first because the finished chain, the first step and a ready step each return early;
  // just the running cool-down at the end shows it again.
  if (BarBig) BarBig->SetActive(false);
  ToolsUI::SetUpgradeView(Model->GetUpgrade(), page.FindChild("Upgrade"), TextType::KeYanChengGuo, Model->GetIdxDesc(),
                          TextType::UpgradeNumResearch);
  engine::GameObject* block = page.FindChild("FunctionText");
  const TextConfig& texts = toolkit::Texts();
  const int idx = Model->GetIdx();
  const GameResearch::Step* step = GameResearch::GetStep(idx);
  if (!step) {
    DrawStep(block, texts.GetText(TextType::YanJiuXiangMu, "X"), texts.GetText(TextType::JingQingQiDai));
    if (ButtonOpen) ButtonOpen->SetActive(false);
    return;
  }
  const BuffInfo* buff = GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(step->buff);
  DrawStep(block, texts.GetText(TextType::YanJiuXiangMu, buff ? buff->GetName() : ""),
           texts.GetText(TextType::ChengGuo, buff ? buff->GetDesc() : ""));
  const double price = GameConfig::Instance->m_BuffsConfig->GetBuyCoin(step->buff);
  // Drawn as if the step could be bought now. The cool-down branch below overwrites the price and
  // label and disables the button, so it must stay after this call.
  ToolsUI::SetButtonOpen(ButtonOpen.get(), TextType::KaiQi1, price, Gold(), toolkit::GetIcon("Golden Coin"));
  // Index 0 leaves before the timer is read, so a ResearchTimer still in the future has no effect
  // on the first step.
  if (idx == 0) return;
  const int remaining = Remaining();
  if (remaining < 1) {
    toolkit::SetChildText(ButtonOpen.get(), "Text",
                          texts.GetText(step->node != 0 ? step->requirement : TextType::FaBuChengGuo));
    return;
  }
  toolkit::SetChildText(ButtonOpen.get(), "Num/Reward/Text", texts.GetText(TextType::WeiZhi));
  toolkit::SetChildText(ButtonOpen.get(), "Text", texts.GetText(TextType::YanJiuZhong));
  if (auto* button = ButtonOpen ? ButtonOpen->GetComponent<engine::ui::Button>() : nullptr)
    button->SetInteractable(false);
  if (ButtonOpen) ButtonOpen->SetActive(true);
  if (BarBig) BarBig->SetActive(true);
  // Starts the ticks that call SetBar. The bar is set right after it, so it is correct before the
  // first tick arrives.
  if (engine::Countdown* countdown = Countdown()) countdown->ResetCountdown(remaining);
  if (engine::ui::Slider* bar = BarBigSlider.get()) bar->SetValue(BarShare(remaining));
}

void GameResearchView::CallbackButtonOpen() {
  if (Model && Model->BuyUpgrade()) Show();
}

void GameResearchView::SetBar() {
  const int remaining = Remaining();
  // The countdown stops before the redraw; Show then finds less than one second left and takes the
  // ready branch, which leaves the bar hidden.
  if (remaining <= 0) {
    if (engine::Countdown* countdown = Countdown()) countdown->StopCountdown();
    Show();
  }
  if (engine::ui::Slider* bar = BarBigSlider.get()) bar->SetValue(BarShare(remaining));
}
