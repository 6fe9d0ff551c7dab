/*
 * Setting a controller turns its transitions into routes that name states by place and parameters
 * by slot, and each frame's Update walks those routes instead of comparing names. The controller's
 * layers, layers_ and routes_ run in parallel, so one index means the same layer in all three.
 * SetController rebuilds the routes and then restarts the layers; Restart alone resets only what
 * the layers play. Parameters sit outside all of this and carry over from one controller to the
 * next.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Recording.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// What a missing controller's layers read as (an lvalue, so the controller's own
// layers are walked in place rather than copied).
const std::vector<AnimatorLayer> kNoLayers;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  routes_.clear();
  for (const AnimatorLayer& layer : controller_ ? controller_->layers : kNoLayers) {
    std::vector<Route>& routes = routes_.emplace_back();
    for (const AnimatorTransition& t : layer.transitions) {
      // An empty from matches any state, while a name the layer lacks becomes kNoState, which no
      // current place equals, so that route is never taken. With states idle and run, a transition
      // from run to idle is stored as 1 to 0.
      Route& route = routes.emplace_back(Route{t.from.empty() ? kAnyState : PlaceOf(layer, t.from), PlaceOf(layer, t.to), {}});
      for (const AnimatorCondition& c : t.conditions) route.tests.push_back(Resolve(c));
    }
  }
  Restart();
}

// The first match wins, so a later state with the same name can't be reached by name.
std::size_t Animator::PlaceOf(const AnimatorLayer& layer, std::string_view state) {
  auto it = std::find_if(layer.states.begin(), layer.states.end(),
                         [&](const AnimatorState& s) { return s.name == state; });
  return it == layer.states.end() ? kNoState : static_cast<std::size_t>(it - layer.states.begin());
}

float Animator::GetFloat(std::string_view name) const {
  // Find adds nothing, so reading an unknown name leaves the list as it was, unlike SlotOf.
  const Parameter<float>* number = Find(floats_, name);
  return number ? number->value : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter<bool>* flag = Find(bools_, name);
  return flag && flag->value;
}

// A parameter not set yet reads as it would if it had no entry: 0, false, unset.
Animator::Test Animator::Resolve(const AnimatorCondition& c) {
  // SlotOf adds a parameter that is missing, which is what lets Holds index the lists without a
  // range check.
  switch (c.kind) {
    case AnimatorCondition::Kind::Trigger: return {c.kind, c.flag, c.threshold, SlotOf(triggers_, c.parameter)};
    case AnimatorCondition::Kind::BoolIs: return {c.kind, c.flag, c.threshold, SlotOf(bools_, c.parameter)};
    default: return {c.kind, c.flag, c.threshold, SlotOf(floats_, c.parameter)};
  }
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter<bool>* trigger = Find(triggers_, name);
  return trigger && trigger->value;
}

void Animator::ResetTrigger(const std::string& name) {
  for (Parameter<bool>& trigger : triggers_)
    if (trigger.name == name) trigger.value = false;
}

void Animator::SetTrigger(const std::string& name) {
  // Setting a trigger twice before it is consumed still allows one transition only, though the log
  // gets both entries.
  triggers_[SlotOf(triggers_, name)].value = true;
  if (Recording::On()) triggerLog_.push_back(name);
}

int Animator::GetLayerIndex(std::string_view layer) const {
  if (!controller_) return -1;
  const auto& layers = controller_->layers;
  auto it = std::find_if(layers.begin(), layers.end(), [&](const AnimatorLayer& l) { return l.name == layer; });
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

std::string Animator::GetCurrentStateName(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const auto& states = controller_->layers[layer].states;
  std::size_t state = layers_[layer].state;
  // A layer without states still has place 0, which is out of range here and reads as an empty
  // name.
  return state < states.size() ? states[state].name : std::string{};
}

bool Animator::Play(std::string_view state, int layer) {
  const auto has = [&](const AnimatorLayer& l) {
    return std::any_of(l.states.begin(), l.states.end(), [&](const AnimatorState& s) { return s.name == state; });
  };
  int found = -1;
  if (controller_ && layer >= 0 && layer < static_cast<int>(layers_.size()) && has(controller_->layers[layer]))
    found = layer;
  // This search runs only for a negative layer; a layer given explicitly that lacks the state does
  // not fall back to the others.
  for (int i = 0; controller_ && layer < 0 && found < 0 && i < static_cast<int>(layers_.size()); ++i)
    if (has(controller_->layers[i])) found = i;
  if (found < 0) {
    Debug::LogError("animator of '" + gameObject().name() + "' has no state '" + std::string(state) + "' to play");
    return false;
  }
  Enter(controller_->layers[found], layers_[found], state);
  // The stamp makes Update skip this layer for the rest of the frame, so neither a transition nor
  // elapsed time touches the state just entered.
  layers_[found].playedAtFrame = Time::frameCount();
  return true;
}

void Animator::Restart() {
  layers_.assign(controller_ ? controller_->layers.size() : 0, LayerPlay{});
}

bool Animator::Holds(const Test& test) const {
  switch (test.kind) {
    case AnimatorCondition::Kind::Trigger: return triggers_[test.slot].value;
    case AnimatorCondition::Kind::BoolIs: return bools_[test.slot].value == test.flag;
    // Both float comparisons are strict: with a threshold of 5, a value of exactly 5 satisfies
    // neither FloatAbove nor FloatBelow.
    case AnimatorCondition::Kind::FloatAbove: return floats_[test.slot].value > test.threshold;
    case AnimatorCondition::Kind::FloatBelow: return floats_[test.slot].value < test.threshold;
  }
  return false;
}

void Animator::Enter(const AnimatorLayer& layer, LayerPlay& play, std::string_view state) {
  EnterPlace(play, PlaceOf(layer, state));
}

// A state the layer lacks starts it over from its first state.
void Animator::EnterPlace(LayerPlay& play, std::size_t state) {
  play.state = state == kNoState ? 0 : state;
  // Time past the end of the previous state is dropped, not carried into the new one.
  play.time = 0;
}

void Animator::Update() {
  if (!controller_) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& layer = controller_->layers[i];
    LayerPlay& play = layers_[i];
    // A layer without states stops here, which keeps the states lookup further down in range.
    if (play.state >= layer.states.size() || play.playedAtFrame == Time::frameCount()) continue;
    // The state played is always the first of its name, so places compare as names do.
    const std::size_t current = play.state;
    bool moved = false;
    for (std::size_t k = 0; k < layer.transitions.size(); ++k) {
      const Route& route = routes_[i][k];
      // An any-state route can't re-enter the state it leads to, but a route that names the same
      // state as from and to does restart it.
      const bool leaves = route.from == kAnyState ? route.to != current : route.from == current;
      // A route without conditions passes at once, so it leaves its state without waiting for the
      // length to be played.
      if (!leaves || !std::all_of(route.tests.begin(), route.tests.end(), [&](const Test& t) { return Holds(t); }))
        continue;
      // Only the route taken consumes its triggers, and at once, so a later layer testing the same
      // trigger in this Update finds it unset.
      for (const Test& test : route.tests)
        if (test.kind == AnimatorCondition::Kind::Trigger) triggers_[test.slot].value = false;
      EnterPlace(play, route.to);
      moved = true;
      break;
    }
    if (moved) continue;  // a state entered now starts playing from the next frame
    const AnimatorState& state = layer.states[play.state];
    play.time += Time::deltaTime();
    // With length 1 and frames of 0.4 s, time reaches 0.4, 0.8, then 1.2, and the third frame
    // enters next at time 0.
    if (!state.loop && play.time >= state.length) Enter(layer, play, state.next);
  }
}

}  // namespace engine
