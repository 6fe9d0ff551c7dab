#pragma once
// The floating overlay (slot FloatingView): the layer above the main screen with
// what lives only a moment. Numbers rise from kills, rewards, monster-strip taps
// and challenge hits and vanish after 3 s; devil's eyes pop up inside the area
// the markers "DevilsEye/Object1" and "DevilsEye/Object2" bound and live a number
// of game seconds; the monster-tide and carnival banners pulse until their end
// routine hides them; a slider runs back and forth. The player's settings switch
// the reward and strip numbers off, and the vibration of a new eye on.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "ui/DevilsEyeObj.h"

class FloatingView : public engine::Component {
 public:
  // How long a floating number stands before it is destroyed.
  static constexpr float kNumberSeconds = 3;
  // What a tap on a floating number adds to every unlocked monster meter.
  static constexpr double kNumberTapFeed = 0.1;

  // Counts the eyes' lifetimes down once per game second.
  void Update() override;

  // A reward number of kind type (1 auto-battle seconds, 2 experience, 3 gold,
  // 4 rage charge) rising from the world point pos, or from the monster strip
  // when there is one; appendValue above 0 is shown in brackets after value.
  void ShowFloatingText(engine::Vector3 pos, double value, double appendValue, int type);
  // A number over the monster-strip tile at pos; type is the monster id.
  void ShowFloatingTextMonster(engine::Vector3 pos, double value, int type);
  // A challenge hit at the world point pos: the number value when flag, else the text value2.
  void ShowBattleFloatingText(engine::Vector3 pos, double value, bool flag, const std::string& value2);
  // A world point seen by the UI root's camera, in canvas units from the canvas's centre.
  static engine::Vector2 WorldToUgui(engine::Vector3 position);

  // A devil's eye that lives timer game seconds.
  void ShowDevilsEye(float timer);
  // An eye's tap: the eye stops taking taps and the devil's-eye feature pays it.
  void CallbackDevilsEye(engine::GameObject* go);
  void AddDevilsEyeObjList(engine::GameObject* go, float timer);
  // The number of eyes listed.
  int GetDevilsEyeObjList() const { return static_cast<int>(m_DevilsEyeObjList.size()); }

  // The banner of the tide of monster id, unless the carnival banner is up.
  void ShowTipsMonsterComing(int id);
  // The carnival banner for timerout seconds (state true) or hidden; pro 10 is
  // the carnival bought with an ad. Either way the tide banner goes.
  void ShowTipsCarnival(bool state, float timerout, int pro);
  // Shows the slider, runs it back and forth and hides it.
  void ShowSlider();
  // Waits timer seconds, then hides go and switches the field's bubble effect off.
  engine::Routine TimeroutC(engine::Handle<engine::GameObject> go, float timer);

  std::vector<DevilsEyeObj> m_DevilsEyeObjList;
  float UpdataTimer = 1;

 private:
  // A copy of the number template at path, shown at the overlay point start.
  engine::GameObject* NewNumber(const char* templatePath, engine::Vector2 start);
  void StartBanner(engine::GameObject* banner, const engine::Sprite* sprite, float seconds);
  void CountDownEyes();
};
