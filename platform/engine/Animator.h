#pragma once
// Animators: named float, bool and trigger parameters drive the states of a
// controller's layers. Every frame (after the game's updates) each layer takes the
// first of its transitions, in order, that leaves its current state (or any state)
// and whose conditions all hold, consuming the triggers it tested; a state that does
// not loop moves on to its next state once it has played its length. A trigger stays
// set until a transition consumes it or it is reset.
//
// A state can also be played by name, as if a transition had entered it.
//
// Without a controller the parameters are only kept. Parameters are kept while the
// object is inactive; re-enabling the animator starts every layer in its first state.
// Every trigger set is recorded in order while recording is on (Recording.h), for tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

struct AnimatorCondition {
  enum class Kind { Trigger, BoolIs, FloatAbove, FloatBelow };
  Kind kind;
  std::string parameter;
  bool flag = true;      // for BoolIs
  float threshold = 0;   // for FloatAbove and FloatBelow

  static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name), true, 0}; }
  static AnimatorCondition Bool(std::string name, bool value) { return {Kind::BoolIs, std::move(name), value, 0}; }
  static AnimatorCondition Above(std::string name, float t) { return {Kind::FloatAbove, std::move(name), true, t}; }
  static AnimatorCondition Below(std::string name, float t) { return {Kind::FloatBelow, std::move(name), true, t}; }
};

struct AnimatorState {
  std::string name;
  double length = 1;   // seconds of one play
  bool loop = true;
  std::string next;    // where a state that does not loop goes; "" = the layer's first state

  static AnimatorState Looping(std::string name) { return {std::move(name), 1, true, {}}; }
  // Plays once for length seconds, then goes to next.
  static AnimatorState Once(std::string name, double length, std::string next = {}) {
    return {std::move(name), length, false, std::move(next)};
  }
};

struct AnimatorTransition {
  std::string from;  // "" = from any state (except the target itself)
  std::string to;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;  // the first is where the layer starts
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::vector<AnimatorLayer> layers;
};

class Animator : public Component {
 public:
  // After the game's updates, before layout.
  static constexpr int kExecutionOrder = 20000;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetFloat(std::string_view name, float value) { floats_[SlotOf(floats_, name)].value = value; }
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { bools_[SlotOf(bools_, name)].value = value; }
  bool GetBool(std::string_view name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(std::string_view name) const;
  // Every trigger set since the animator was made, in order.
  const std::vector<std::string>& triggerLog() const { return triggerLog_; }

  // The layer's position in the controller, or -1.
  int GetLayerIndex(std::string_view layer) const;
  // The state the layer plays now ("" for no such layer).
  std::string GetCurrentStateName(int layer) const;
  bool IsInState(int layer, std::string_view state) const { return layer >= 0 && GetCurrentStateName(layer) == state; }
  // Enters the state from its start on the layer given, or (-1) on the first layer
  // that has it; a state entered this frame counts its time from the next. False,
  // with an error logged, when no such layer has such a state.
  bool Play(std::string_view state, int layer = -1);

  void OnEnable() override { Restart(); }
  void Update() override;

 private:
  struct LayerPlay {
    std::size_t state = 0;
    double time = 0;
    long long playedAtFrame = -1;  // the frame Play entered the state in
  };
  // Parameters of one kind, each kept at its slot (its place in the list) while the
  // animator lives: a parameter, once named, is never removed (a reset trigger is only
  // marked unset), so a slot found once stays right. A few names a list: a look along
  // it, lengths first, costs less than a tree of names.
  template <class T>
  struct Parameter {
    std::string name;
    T value{};
  };
  template <class T>
  using Parameters = std::vector<Parameter<T>>;
  // The slot of the name, added (as 0, false, unset) if the list lacks it.
  template <class T>
  static std::size_t SlotOf(Parameters<T>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].name == name) return i;
    list.push_back({std::string(name)});
    return list.size() - 1;
  }
  template <class T>
  static const Parameter<T>* Find(const Parameters<T>& list, std::string_view name) {
    for (const Parameter<T>& p : list)
      if (p.name == name) return &p;
    return nullptr;
  }

  // A condition as the frame reads it: its parameter by slot rather than by name.
  struct Test {
    AnimatorCondition::Kind kind;
    bool flag;
    float threshold;
    std::size_t slot;  // in floats_ for FloatAbove and FloatBelow, else in bools_ or triggers_
  };
  // A transition's states as places in its layer (the first state of the name), so
  // the frame compares places rather than names: kAnyState for a transition from any
  // state, kNoState for a name the layer lacks.
  struct Route {
    std::size_t from;
    std::size_t to;
    std::vector<Test> tests;  // one per condition
  };
  static constexpr std::size_t kAnyState = static_cast<std::size_t>(-2);
  static constexpr std::size_t kNoState = static_cast<std::size_t>(-1);
  static std::size_t PlaceOf(const AnimatorLayer& layer, std::string_view state);

  void Restart();
  Test Resolve(const AnimatorCondition& condition);
  bool Holds(const Test& test) const;
  void Enter(const AnimatorLayer& layer, LayerPlay& play, std::string_view state);
  static void EnterPlace(LayerPlay& play, std::size_t state);

  std::shared_ptr<const AnimatorController> controller_;
  // The routes keep their conditions' slots, found when the controller is set.
  Parameters<float> floats_;
  Parameters<bool> bools_;
  Parameters<bool> triggers_;  // whether each is set
  std::vector<std::string> triggerLog_;
  std::vector<LayerPlay> layers_;
  std::vector<std::vector<Route>> routes_;  // by layer, one per transition
};

}  // namespace engine
