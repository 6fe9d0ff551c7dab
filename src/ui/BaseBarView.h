#pragma once
// The base bar (slot BaseBarView): the resource read-out of the main screen and
// the news ticker. "View" holds the ticker and the currency block (four special
// currencies and the magic-book level), "View2" the gold balance and the gold and
// experience per second, standing just above the field's ground line; "View3" is
// the challenge's block, the boss bar with the exit button, shown in place of the
// other two while a challenge runs. The read-out is redrawn once per game second,
// only while the game runs (StartGame).

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class BaseBarView : public engine::Component {
 public:
  // How long the ticker types a news line.
  static constexpr double kNewsTypingSeconds = 5;
  // How far above the field's anchor "View2" stands, in canvas units.
  static constexpr float kView2AboveAnchor = 100;

  void Awake() override;
  // Writes the magic-book level and moves "View2" above the field's anchor.
  void Start() override;
  void Update() override;

  // The bar is always shown.
  void Show(bool /*active*/) {}
  // Types the news line into the ticker; a tap afterwards passes buffID on.
  bool ShowNews(const std::string& str, int buffID);
  void CallbackNews(int buffID);
  void CallBakcMagicCoinButton();
  // true the read-out, false the challenge block.
  void StartMatch(bool flag);
  void SetBossHP(bool flag);
  // The boss bar at hp of max_hp; a zero maximum leaves the bar's fill as it is.
  void UpdataHP(double hp, double max_hp);
  // The boss bar's title: the challenge level being fought.
  void UpdataLevel();
  void BattleExit();

  engine::Handle<engine::GameObject> m_View, m_View2, m_View3;
  engine::Handle<engine::GameObject> m_News;
  engine::Handle<engine::ui::Text> m_NewsText;
  engine::Handle<engine::ui::Text> m_MagicBook;
  engine::Handle<engine::ui::Text> m_MagicCoin1, m_MagicCoin2, m_MagicCoin3, m_MagicCoin4;
  engine::Handle<engine::ui::Text> m_GoldenCoin, m_TextGold, m_TextExp;
  engine::Handle<engine::GameObject> m_BossHP;
  engine::Handle<engine::ui::Slider> m_BossHPSlider;
  float UpdataTimer = 0;

 private:
  void Redraw();
};
