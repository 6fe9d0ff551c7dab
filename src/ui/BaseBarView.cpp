/*
 * Binds the bar's labels by path in Awake, then polls the player's state in Update and writes the
 * formatted figures into them. The boss bar works the other way round: callers push values in
 * through UpdataHP and UpdataLevel, and StartMatch swaps it with the read-out. News lines enter
 * through ShowNews, and a tap on the ticker hands their buff id to the news games. A label missing
 * from the layout leaves an empty handle, and its figure is skipped.
 */
#include "ui/BaseBarView.h"

#include "config/TextConfig.h"
#include "config/FunType.h"
#include "core/state/UserControl.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsTween.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/MatchOffView.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

engine::Handle<engine::ui::Text> LabelAt(const GameObject* root, std::string_view path) {
  GameObject* object = toolkit::ChildAt(root, path);
  return engine::MakeHandle(object ? object->GetComponent<engine::ui::Text>() : nullptr);
}

void Write(const engine::Handle<engine::ui::Text>& label, std::string text) {
  if (engine::ui::Text* shown = label.get()) shown->text = std::move(text);
}

std::string PerSecond(double value) { return toolkit::Texts().GetText(TextType::MeiMiao, ToolsManager::NumFormat(value)); }

void SetActive(const engine::Handle<GameObject>& object, bool active) {
  if (GameObject* shown = object.get()) shown->SetActive(active);
}

// Without a UserControl nothing is registered and this class does not try again, so the player's
// state must exist before Awake.
void RegisterFeature(FunType type, GameObject* button) {
  if (UserControl* user = UserControl::Instance) user->InitFunDic(type, button, false);
}

}  // namespace

void BaseBarView::Awake() {
  GameObject& bar = gameObject();
  RegisterFeature(FunType::BaseBarView_News, toolkit::ChildAt(&bar, "View/News"));
  RegisterFeature(FunType::BaseBarView_MagicBook, toolkit::ChildAt(&bar, "View/Coin"));

  m_View = engine::MakeHandle(toolkit::DirectChild(bar, "View"));
  m_View2 = engine::MakeHandle(toolkit::DirectChild(bar, "View2"));
  m_View3 = engine::MakeHandle(toolkit::DirectChild(bar, "View3"));
  m_News = engine::MakeHandle(toolkit::ChildAt(&bar, "View/News"));
  m_NewsText = LabelAt(&bar, "View/News/Text");
  m_MagicBook = LabelAt(&bar, "View/Coin/GameObject/MagicBook/Text");
  m_MagicCoin1 = LabelAt(&bar, "View/Coin/GameObject/Coins1/Reward/Text");
  m_MagicCoin2 = LabelAt(&bar, "View/Coin/GameObject/Coins2/Reward/Text");
  m_MagicCoin3 = LabelAt(&bar, "View/Coin/GameObject/Coins3/Reward/Text");
  m_MagicCoin4 = LabelAt(&bar, "View/Coin/GameObject/Coins4/Reward/Text");
  m_GoldenCoin = LabelAt(&bar, "View2/Reward/Text");
  m_TextGold = LabelAt(&bar, "View2/TextGold");
  m_TextExp = LabelAt(&bar, "View2/TextExp");
  m_BossHP = engine::MakeHandle(toolkit::ChildAt(m_View3.get(), "BossHP"));
  m_BossHPSlider = engine::MakeHandle(m_BossHP ? m_BossHP->GetComponent<engine::ui::Slider>() : nullptr);
  SetActive(m_View3, false);
  if (engine::ui::Slider* slider = m_BossHPSlider.get()) slider->SetValue(0);

  ToolsManager::OnClickAddListener(
      toolkit::ChildAt(&bar, "View/Coin/GameObject"), [this] { CallBakcMagicCoinButton(); },
      AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(
      toolkit::ChildAt(m_View3.get(), "ButtonExit"), [this] { BattleExit(); }, AudioClipType::DefaultButton);
}

void BaseBarView::Start() {
  // The stored number counts from zero, so 0 is shown as 1. Redraw does not touch this label.
  if (const UserControl* user = UserControl::Instance; user && user->SData)
    Write(m_MagicBook, std::to_string(user->SData->MagicArrayNum + 1));
  GameObject* view2 = m_View2.get();
  const std::optional<engine::Vector2> anchor = ToolsUI::FieldAnchor();
  if (!view2 || !anchor) return;
  // Only the height changes; x and z stay as laid out. An anchor at y -500 puts the block at -400.
  engine::Vector3 at = view2->transform().localPosition;
  at.y = anchor->y + kView2AboveAnchor;
  view2->transform().localPosition = at;
}

void BaseBarView::Update() {
  const UserControl* user = UserControl::Instance;
  if (!user || !user->IsStartGame() || static_cast<float>(user->m_CurrentTimer) < UpdataTimer) return;
  // The next redraw is due one game second after this one, not on whole seconds: a redraw at 12.3
  // sets 13.3. The threshold starts at 0, so the first update of a running game draws at once.
  UpdataTimer = static_cast<float>(user->m_CurrentTimer + 1);
  Redraw();
}

// Dereferences the player and the save without testing them, so both must exist when it is called;
// Update calls it only after IsStartGame.
void BaseBarView::Redraw() {
  const UserControl& user = *UserControl::Instance;
  const SavedData& save = *user.SData;
  auto number = [](double value) { return ToolsManager::NumFormat(value, false); };
  Write(m_GoldenCoin, number(user.GetCoins(CoinType::GoldenCoin)));
  Write(m_TextGold, PerSecond(user.GetBuildingsProduceSum()));
  Write(m_TextExp, PerSecond(save.ExpProduceSum));
  Write(m_MagicCoin1, number(save.BluePotion2));
  Write(m_MagicCoin2, number(save.GreenPotion2));
  Write(m_MagicCoin3, number(user.GetCoins(CoinType::MagicCoinRound)));
  Write(m_MagicCoin4, number(save.Ham));
}

bool BaseBarView::ShowNews(const std::string& str, int buffID) {
  engine::ui::Text* ticker = m_NewsText.get();
  if (!ticker) return true;
  // A line still being typed is stopped first, or two typewriters would write into the same label.
  engine::tween::Kill(*ticker);
  ticker->text.clear();
  ToolsManager::OnClickAddListener(
      m_News.get(), [this](int id) { CallbackNews(id); }, buffID, AudioClipType::DefaultButton);
  // The duration is fixed whatever the length, so longer lines type faster: 100 characters run at
  // 20 a second. The completion holds a handle and not the bar itself, and tests it again because
  // the object may be gone by then.
  engine::tween::Typewriter(*ticker, str, kNewsTypingSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([news = m_News] {
        if (auto* button = news ? news->GetComponent<engine::ui::Button>() : nullptr) button->SetInteractable(true);
      });
  return true;
}

void BaseBarView::CallbackNews(int buffID) {
  ToolsTween::TweenKill(m_News.get());
  if (SmallGameManager* games = UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr) {
    // The bar does not keep which news game sent the line, so both get the id.
    games->News->OnClickNews(buffID);
    games->News2->OnClickNews(buffID);
  }
}

void BaseBarView::CallBakcMagicCoinButton() {
  ToolsTween::TweenKill(toolkit::ChildAt(&gameObject(), "View/Coin"));
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(FunType::GameMagicCoin);
}

void BaseBarView::StartMatch(bool flag) {
  SetActive(m_View, flag);
  SetActive(m_View2, flag);
  SetActive(m_View3, !flag);
}

void BaseBarView::SetBossHP(bool flag) {
  SetActive(m_BossHP, flag);
  if (GameObject* exit = toolkit::ChildAt(m_View3.get(), "ButtonExit")) exit->SetActive(flag);
}

void BaseBarView::UpdataHP(double hp, double max_hp) {
  // Each update also shows the boss bar and the exit button, but they are visible only while
  // StartMatch(false) has View3 on.
  SetBossHP(true);
  // The division is done in double and narrowed afterwards, so values too large for a float still
  // give a correct ratio: 2.5e40 of 1e41 fills 0.25.
  if (engine::ui::Slider* slider = m_BossHPSlider.get(); slider && max_hp != 0)
    slider->SetValue(static_cast<float>(hp / max_hp));
  // A final blow can take hp below zero; the text then reads 0 and not a negative number.
  const std::string current = hp <= 0 ? "0" : ToolsManager::NumFormat(hp);
  toolkit::SetChildText(m_BossHP.get(), "Text2", current + " / " + ToolsManager::NumFormat(max_hp));
}

void BaseBarView::UpdataLevel() {
  const UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return;
  toolkit::SetChildText(m_BossHP.get(), "Title", toolkit::Texts().GetText(TextType::WPText50, user->SData->BattleDatas.L));
}

void BaseBarView::BattleExit() { MatchOffView::LeaveChallenge(); }
