/*
 * Checks who hears an event on the bus, in what order, and from when. Probes on game objects write
 * what they hear into the fixture's one log, and a probe's reaction can trigger further events or
 * change the listeners in the middle of a delivery. Take hands over the log and leaves it empty,
 * so each expectation covers only the events since the last Take.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/feedback/GameEventBus.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "<label>:<event>" for every event it hears, then runs its reaction.
class Probe : public GameEventListener {
 public:
  Probe(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
  void OnGameEvent(const GameEvent& event) override {
    log_.push_back(label_ + ":" + event.EventName);
    // Runs after the entry is written, so anything a nested trigger logs comes after this probe's
    // own line.
    if (reaction) reaction();
  }
  std::function<void()> reaction;

 private:
  Log& log_;
  std::string label_;
};

class GameEventBusTest : public testing::Test {
 protected:
  Probe* MakeProbe(const std::string& label) {
    return GameObject::Create(label)->AddComponent<Probe>(log, label);
  }
  Log Take() { return std::exchange(log, {}); }
  Log log;
};

}  // namespace

TEST_F(GameEventBusTest, DeliversInsideTheTriggerInSubscriptionOrder) {
  MakeProbe("a");
  MakeProbe("b");
  MakeProbe("c");
  GameEventBus::Trigger("GoldenCoinChange");
  EXPECT_EQ(Take(), (Log{"a:GoldenCoinChange", "b:GoldenCoinChange", "c:GoldenCoinChange"}));

  // A handler that raises another event sees it delivered before its own trigger returns.
  Probe* a = GameObject::Find("a")->GetComponent<Probe>();
  // The reaction clears itself before it triggers; otherwise a would run it again on hearing
  // BuffsStateBuy, and so on without end.
  a->reaction = [&] {
    a->reaction = nullptr;
    GameEventBus::Trigger("BuffsStateBuy");
  };
  GameEventBus::Trigger("CurrencyChange");
  // The nested event reaches a, b and c in full while CurrencyChange has only reached a; b and c
  // get the outer event afterwards.
  EXPECT_EQ(Take(), (Log{"a:CurrencyChange", "a:BuffsStateBuy", "b:BuffsStateBuy", "c:BuffsStateBuy",
                         "b:CurrencyChange", "c:CurrencyChange"}));
}

TEST_F(GameEventBusTest, ListenersChangedDuringDeliveryApplyFromTheNextEvent) {
  Probe* a = MakeProbe("a");
  Probe* b = MakeProbe("b");
  MakeProbe("c");
  // a disables itself and b, and brings in a new listener d.
  a->reaction = [&] {
    a->SetEnabled(false);
    b->SetEnabled(false);
    MakeProbe("d");
  };
  GameEventBus::Trigger("first");
  // Switching off b takes effect at once, since its turn had not come yet, while d, added during
  // the same delivery, has to wait for the next event.
  EXPECT_EQ(Take(), (Log{"a:first", "c:first"}));
  GameEventBus::Trigger("second");
  EXPECT_EQ(Take(), (Log{"c:second", "d:second"}));
  EXPECT_EQ(GameEventBus::ListenerCount(), 2u);
}

TEST_F(GameEventBusTest, OnlyEnabledActiveListenersHear) {
  Probe* quiet = MakeProbe("quiet");
  Probe* hidden = MakeProbe("hidden");
  Probe* gone = MakeProbe("gone");
  quiet->SetEnabled(false);
  hidden->gameObject().SetActive(false);
  // Three ways to fall silent: the component disabled, its object inactive, its object destroyed.
  // Only the first two can be undone below.
  DestroyImmediate(&gone->gameObject());
  EXPECT_FALSE(quiet->IsListening());
  GameEventBus::Trigger("ReceiveChange");
  EXPECT_TRUE(Take().empty());

  quiet->SetEnabled(true);
  hidden->gameObject().SetActive(true);
  GameEventBus::Trigger("ReceiveChange");
  EXPECT_EQ(Take(), (Log{"quiet:ReceiveChange", "hidden:ReceiveChange"}));
}

TEST_F(GameEventBusTest, ListenerCreatedInactiveHearsOnlyOnceActivated) {
  // The last argument creates the object inactive, so adding the component must not yet make it a
  // listener; SetActive does that later.
  auto* object = GameObject::Create("late", nullptr, false);
  object->AddComponent<Probe>(log, "late");
  GameEventBus::Trigger("EquipmentChange");
  EXPECT_TRUE(Take().empty());
  object->SetActive(true);
  GameEventBus::Trigger("EquipmentChange");
  EXPECT_EQ(Take(), (Log{"late:EquipmentChange"}));
}

TEST_F(GameEventBusTest, SubscriptionEndsWithItsOwner) {
  int heard = 0;
  {
    GameEventSubscription subscription;
    subscription.Start([&](const GameEvent&) { ++heard; });
    // Starting again replaces the earlier handler rather than adding a second one.
    subscription.Start([&](const GameEvent&) { heard += 10; });
    GameEventBus::Trigger("CandyBarChange");
  }
  // The subscription went out of scope at the brace above, so this event adds nothing. The total
  // of 10 rules out both 11, if the first handler had stayed, and 20, if the subscription had
  // outlived its block.
  GameEventBus::Trigger("CandyBarChange");
  EXPECT_EQ(heard, 10);
  EXPECT_EQ(GameEventBus::ListenerCount(), 0u);
}
