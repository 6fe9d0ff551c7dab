#pragma once
// The season pages of the small-game window. GameSeasonView is the one-list page
// of 35 seasons: the season's name, its buff list with the owned count, the rule
// block with the running or not-started badge, and the open button with the price
// or the end button. GameSeasonChainView, the page of the five two-list seasons,
// adds the chain's list and its level-up bar. Each page is a template instance
// named after its FunType member (SeasonPages.h); its row of SeasonPageRows.h
// holds its texts, handler names and sounds.
//
// A page redraws when it is enabled, after its own taps and on "BuffsStateBuy"
// (and "GoldenCoinChange" where its row says so); there is no timed redraw.

#include <memory>

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "platform/engine/Handle.h"
#include "platform/feedback/GameEventBus.h"
#include "platform/ui/Image.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/core/SmallGamePage.h"
#include "smallgames/seasons/SeasonPageRows.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace seasons {

// The gold balance, 0 without a save.
double GoldHeld();

}  // namespace seasons

template <class Season, std::unique_ptr<Season> SmallGameManager::*Member>
class GameSeasonView : public SmallGamePage {
 public:
  static constexpr const seasons::SeasonPageRow& kPage = seasons::PageRow(Season::kRow.page);

  void Awake() override {
    if (SmallGameManager* games = Manager()) Model = (games->*Member).get();
    engine::GameObject* body = Body();
    if (Model && Model->Info) toolkit::SetChildText(body, "Title/Text", Model->Info->GetName());
    Upgrade = engine::MakeHandle(body->FindChild("Upgrade"));
    ButtonOpen = engine::MakeHandle(body->FindChild("ButtonOpen"));
    ButtonClose = engine::MakeHandle(body->FindChild("ButtonCloseNotCoin"));
    const bool plain = kPage.plainSounds;
    ToolsManager::OnClickAddListener(gameObject().FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
    ToolsManager::OnClickAddListener(ButtonOpen.get(), [this] { OpenHandler(); },
                                     plain ? AudioClipType::DefaultButton : AudioClipType::Openthefestival);
    ToolsManager::OnClickAddListener(ButtonClose.get(), [this] { CloseHandler(); },
                                     plain ? AudioClipType::DefaultButton : AudioClipType::Closethefestival);
  }
  void OnEnable() override {
    m_Events.Start([this](const engine::GameEvent& event) { OnGameEvent(event); });
    Show();
  }
  void OnDisable() override {
    m_Events.Stop();
    SmallGamePage::OnDisable();
  }

  // The season's buffs, the rule block and the open or end button.
  virtual void Show() {
    if constexpr (requires(const Season& season) { season.GetUpgrade(); }) {
      if (!Model) return;
      ToolsUI::SetUpgradeView(Model->GetUpgrade(), Upgrade.get(), kPage.listTitle, toolkit::GetText(kPage.listText),
                              kPage.counterText);
      DrawSeasonState();
    }
  }
  void OnGameEvent(const engine::GameEvent& event) {
    if (event.EventName == engine::EnumToName(TSEvent::BuffsStateBuy) ||
        (kPage.followsGold && event.EventName == engine::EnumToName(TSEvent::GoldenCoinChange)))
      Show();
  }

  // Opening and ending, then a redraw; the handlers keep each page's spelling.
  void CallBakcButtonOpen() requires(!kPage.callbackNames) { OpenAndShow(); }
  void CallBakcButtonClose() requires(!kPage.callbackNames) { EndAndShow(); }
  void CallbackButtonOpen() requires(kPage.callbackNames) { OpenAndShow(); }
  void CallbackButtonClose() requires(kPage.callbackNames) { EndAndShow(); }

  Season* Model = nullptr;
  engine::Handle<engine::GameObject> Upgrade;
  engine::Handle<engine::GameObject> ButtonOpen;
  engine::Handle<engine::GameObject> ButtonClose;

 protected:
  // The object the page's parts stand under.
  virtual engine::GameObject* Body() { return &gameObject(); }

  // The rule block with its badge, and the open button with the price or the end
  // button.
  void DrawSeasonState() {
    if (ButtonOpen) ButtonOpen->SetActive(false);
    if (ButtonClose) ButtonClose->SetActive(false);
    const bool open = Model->IsOpen();
    ToolsUI::SetFunctionTextView(Body()->FindChild("FunctionText"), kPage.ruleTitle, toolkit::GetText(kPage.ruleText),
                                 "Home", open ? FunctionTextState::StateStart : FunctionTextState::StateNot);
    if (open) {
      ToolsUI::SetButtonCloseNotCoin(ButtonClose.get(), TextType::JieshuJieRi);
    } else {
      ToolsUI::SetButtonOpen(ButtonOpen.get(), TextType::KaiqiJieRi,
                             seasons::OpeningPrice(*Model, Season::kRow.priceFactor), seasons::GoldHeld(),
                             toolkit::GetIcon("Golden Coin"));
    }
  }

 private:
  void OpenAndShow() {
    if (Model) Model->Opened();
    Show();
  }
  void EndAndShow() {
    if (Model) Model->Closed();
    Show();
  }
  void OpenHandler() {
    if constexpr (kPage.callbackNames)
      CallbackButtonOpen();
    else
      CallBakcButtonOpen();
  }
  void CloseHandler() {
    if constexpr (kPage.callbackNames)
      CallbackButtonClose();
    else
      CallBakcButtonClose();
  }

  engine::GameEventSubscription m_Events;
};

template <class Season, std::unique_ptr<Season> SmallGameManager::*Member>
class GameSeasonChainView : public GameSeasonView<Season, Member> {
  using Page = GameSeasonView<Season, Member>;

 public:
  void Awake() override {
    m_View = engine::MakeHandle(this->gameObject().FindChild("View"));
    Page::Awake();
    Upgrade2 = engine::MakeHandle(Body()->FindChild("Upgrade2"));
    BarThinBlue = engine::MakeHandle(Body()->FindChild("BarThinBlue/GameObject"));
    BarThinBlueIcon = engine::MakeHandle(Body()->FindChild("BarThinBlue/GameObject/Icon"));
    BarThinBlueName = engine::MakeHandle(Body()->FindChild("BarThinBlue/GameObject/Name"));
    BarThinBlueDesc = engine::MakeHandle(Body()->FindChild("BarThinBlue/GameObject/Desc"));
    BarThinBlueEnd = engine::MakeHandle(Body()->FindChild("BarThinBlue/End"));
    BarThinBlueEndText = BarThinBlueEnd;
    BarThinBlueButton = engine::MakeHandle(Body()->FindChild("BarThinBlue/GameObject/ButtonOpen"));
    ToolsManager::OnClickAddListener(BarThinBlueButton.get(), [this] { CallbackBarThinBlueButton(); },
                                     AudioClipType::DefaultButton);
  }

  void Show() override {
    Season* model = this->Model;
    if (!model) return;
    const seasons::SeasonPageRow& row = Page::kPage;
    ToolsUI::SetUpgradeView(model->GetUpgrade1(), this->Upgrade.get(), row.chain.title, "", row.chain.counter);
    ToolsUI::SetUpgradeView(model->GetUpgrade2(), Upgrade2.get(), row.listTitle, toolkit::GetText(row.listText),
                            row.counterText);
    DrawBar();
    this->DrawSeasonState();
  }
  // Buys the chain's next buff; the purchase's gold change and bought buff redraw
  // the page.
  void CallbackBarThinBlueButton() {
    if (this->Model) this->Model->LevelUp();
  }

  engine::Handle<engine::GameObject> m_View;
  engine::Handle<engine::GameObject> Upgrade2;
  engine::Handle<engine::GameObject> BarThinBlue;
  engine::Handle<engine::GameObject> BarThinBlueIcon;
  engine::Handle<engine::GameObject> BarThinBlueName;
  engine::Handle<engine::GameObject> BarThinBlueDesc;
  engine::Handle<engine::GameObject> BarThinBlueEnd;
  engine::Handle<engine::GameObject> BarThinBlueEndText;
  engine::Handle<engine::GameObject> BarThinBlueButton;

 protected:
  engine::GameObject* Body() override { return m_View ? m_View.get() : &this->gameObject(); }

 private:
  // The chain's next buff with its price, or the finished text once every buff is
  // bought; a next buff that is not locked leaves the bar as it was.
  void DrawBar() {
    const int id = this->Model->GetUpgrade1NotBuy();
    if (id == 0) {
      if (BarThinBlue) BarThinBlue->SetActive(false);
      toolkit::SetText(BarThinBlueEndText.get(), toolkit::GetText(Page::kPage.chain.finished));
      if (BarThinBlueEnd) BarThinBlueEnd->SetActive(true);
      return;
    }
    const BuffData* data = UserControl::Instance ? UserControl::Instance->GetBuffDatasByID(id) : nullptr;
    const BuffsConfig& catalogue = *GameConfig::Instance->m_BuffsConfig;
    const BuffInfo* info = catalogue.GetBuffInfosByID(id);
    if (!data || data->GetState() != InfoState::N || !info) return;
    toolkit::SetSprite(BarThinBlueIcon.get(), info->Icon);
    toolkit::SetText(BarThinBlueName.get(), info->GetName());
    toolkit::SetText(BarThinBlueDesc.get(), info->GetDesc());
    ToolsUI::SetButtonOpen(BarThinBlueButton.get(), Page::kPage.chain.barLabel, catalogue.GetBuyCoin(id),
                           seasons::GoldHeld(), toolkit::GetIcon("Golden Coin"));
    if (BarThinBlue) BarThinBlue->SetActive(true);
    if (BarThinBlueEnd) BarThinBlueEnd->SetActive(false);
  }
};
