/*
 * Shows the state of the double speed and passes the ad button on to the model. Awake finds the
 * nodes and writes the texts that stay fixed; Update then reads the model's times and the save's
 * daily count and redraws the countdown, the button and the count. The page itself starts no
 * speed-up and grants nothing.
 */
#include "smallgames/features/GameDoubleSpeedView.h"

#include <string>

#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/AdLimits.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace {

constexpr int kLongNode = 7002;

}  // namespace

void GameDoubleSpeedView::Awake() {
  SmallGameManager* manager = Manager();
  if (manager) Model = manager->MinDoubleSpeed.get();
  engine::GameObject& page = gameObject();
  m_TimerGo = engine::MakeHandle(page.FindChild("Timer"));
  m_Timer = engine::MakeHandle(page.FindChild("Timer/Text"));
  ButtonADImage = engine::MakeHandle(page.FindChild("ButtonAD/Reward/Image"));
  ButtonADText = engine::MakeHandle(page.FindChild("ButtonAD/Reward/Text"));
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::FengKuangJiaSu));
  toolkit::SetSprite(page.FindChild("Tips"), toolkit::GetIcon("expression_3"));
  toolkit::SetChildText(&page, "Tips/Image/Text", toolkit::GetText(TextType::DoubleTips1));
  toolkit::SetChildText(&page, "Text", toolkit::GetText(TextType::Config109));
  // The note is picked here and not again in Update.
  const bool longer = UserControl::Instance && UserControl::Instance->CheckInheritBuy(kLongNode);
  toolkit::SetChildText(&page, "Text2", toolkit::GetText(longer ? TextType::Config110 : TextType::Config111));
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonAD"),
      [] {
        if (SmallGameManager* games = Manager()) games->MinDoubleSpeed->ButtonBuyDoubleSpeed();
      },
      AudioClipType::Doubleacceleration);
}

void GameDoubleSpeedView::Update() {
  UserControl* user = UserControl::Instance;
  if (!Model || !user || !user->SData || !IsNewSecond()) return;
  SavedData& save = *user->SData;
  const int now = user->GetTime();
  // Seconds until the next ad is allowed; zero or less once the wait is over.
  const int wait = Model->DoubleSpeedTimerShowAD - now;
  const bool running = Model->IsOpen();
  SetActive(m_TimerGo, running);
  if (running)
    toolkit::SetText(m_Timer.get(), toolkit::Texts().GetText(TextType::Config94,
                                                             ToolsManager::SecondToHour2(Model->GetRemainingTimer())));
  // The wait shows only while the speed runs: with 40 seconds left the button swaps its picture
  // for the countdown, but without a running speed it keeps the picture.
  const bool waiting = running && wait > 0;
  SetActive(ButtonADImage, !waiting);
  toolkit::SetText(ButtonADText.get(), waiting ? ToolsManager::SecondToHour2(wait) : "");
  // Comes before the count is drawn, so that the first refresh of a new day doesn't show
  // yesterday's number.
  ToolsManager::RestartDailyCount(ToolsManager::GetDayOfYear(), save.ADGameDoubleSpeedDay,
                                save.ADGameDoubleSpeedDayCount);
  toolkit::SetChildText(&gameObject(), "DayNumText",
                        toolkit::Texts().GetText(TextType::WPText69, save.ADGameDoubleSpeedDayCount,
                                                 MinGameDoubleSpeed::kDailyAds));
}
