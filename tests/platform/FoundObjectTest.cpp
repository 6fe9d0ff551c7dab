// A kept lookup answers what a fresh lookup by path would, as objects are switched,
// destroyed, rebuilt, renamed and moved under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/FoundObject.h"
#include "platform/engine/GameObject.h"

using namespace engine;

namespace {

// Each part names a child of the part before it, so a lookup succeeds only while all three names
// and both parent links hold.
constexpr const char* kPath = "UI/Panel/Button";

// Members are built in the order they are declared, so each parent must stand above its child:
// panel is handed ui, and button is handed panel. The object elsewhere is a second root, a place
// to move the button to.
struct Tree {
  GameObject* ui = GameObject::Create("UI");
  GameObject* panel = GameObject::Create("Panel", ui);
  GameObject* button = GameObject::Create("Button", panel);
  GameObject* elsewhere = GameObject::Create("Elsewhere");
};

}  // namespace

TEST(FoundObject, AnswersWhatALookupByPathWouldAnswer) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
  };
  const std::vector<Case> cases = {
      {"unchanged", [](Tree&) {}},
      {"switched off", [](Tree& t) { t.button->SetActive(false); }},
      {"parent switched off", [](Tree& t) { t.panel->SetActive(false); }},
      {"switched off and on", [](Tree& t) {
         t.button->SetActive(false);
         t.button->SetActive(true);
       }},
      {"destroyed", [](Tree& t) { DestroyImmediate(t.button); }},
      {"destroyed and rebuilt", [](Tree& t) {
         DestroyImmediate(t.button);
         GameObject::Create("Button", t.panel);
       }},
      {"renamed", [](Tree& t) { t.button->SetName("Other"); }},
      {"renamed, another named in its place", [](Tree& t) {
         t.button->SetName("Other");
         GameObject::Create("Button", t.panel);
       }},
      {"parent renamed", [](Tree& t) { t.panel->SetName("Other"); }},
      {"moved elsewhere", [](Tree& t) { t.button->SetParent(t.elsewhere); }},
      {"moved to the roots", [](Tree& t) { t.button->SetParent(nullptr); }},
      {"became a root of its own name", [](Tree& t) {
         // The button now bears the path's first name but has no Panel below it, so it must not be
         // taken for the start of the path.
         t.button->SetParent(nullptr);
         t.button->SetName("UI");
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case builds the same names again, so a tree left by an earlier case could answer the
    // lookup in place of this one.
    EngineControl::Reset();
    Tree tree;
    FoundObject kept(kPath);
    // Asking before the change gives the kept lookup an answer to hold on to; without it the
    // change would meet a lookup that had not yet looked.
    ASSERT_EQ(kept.Active(), tree.button);
    test.change(tree);
    EXPECT_EQ(kept.Active(), GameObject::Find(kPath));
    EXPECT_EQ(kept.Active(), GameObject::Find(kPath)) << "asked twice";
  }
}

TEST(FoundObject, FindsAnObjectThatAppearsLater) {
  // This path is "/UI/Panel/Button", with a leading slash, and it is first asked while no object
  // exists. That null must not be kept as the final answer.
  FoundObject kept(std::string("/") + kPath);
  EXPECT_EQ(kept.Active(), nullptr);
  Tree tree;
  EXPECT_EQ(kept.Active(), tree.button);
  tree.ui->SetActive(false);
  EXPECT_EQ(kept.Active(), nullptr);
  tree.ui->SetActive(true);
  EXPECT_EQ(kept.Active(), tree.button);
}
