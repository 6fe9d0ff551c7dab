#pragma once
// The monster strip (slot MonstersView): one tile per monster of the monster
// feature, with the monster's meter as a bar. The meters fill by one point per
// game second while the strip is shown (the UI root hides it during a challenge,
// which pauses them) and by taps; a tap on a full meter sends a rush of that
// monster onto the field. Two buttons open the monster talents and the medals,
// available after the first ascension and marked with a red dot until first opened.

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class MinGameMonsters;

class MonstersView : public engine::Component {
 public:
  // What a tap adds to a meter that is not full.
  static constexpr double kTapAddition = 0.2;

  // Binds the two buttons, stands the strip on the field's ground line, draws
  // the red dots and places the panel divider.
  void Start() override;
  // The per-second filling of the unlocked monsters' meters.
  void Update() override;

  // Rebuilds every tile from the monster feature and the save.
  void Init();
  void OnClick(int id, int idx);
  // Adds value to the meter of every unlocked monster.
  void OnClickAll(double value);
  // Redraws the tile of monster id; nothing while a challenge runs.
  void Reflash(int id);
  void ButtonShow();
  void ButtonMedal();
  void ShowButtonMonsterRedDot();
  void ShowButtonMedalRedDot();
  // The monster feature of the run's small-game manager, read afresh on every use
  // so that it is never kept past the manager; null without one.
  static MinGameMonsters* Model();

  engine::OrderedMap<int, engine::Handle<engine::GameObject>> m_Info;
  engine::Handle<engine::GameObject> m_MonsterInfo;
  float UpdateTimer = 0;

 private:
  // The strip's monsters in table order; empty without the monster feature.
  template <class F>
  void ForEachMonster(F&& f) const;
  void ShowFloatingNumber(int id, double value) const;
};
