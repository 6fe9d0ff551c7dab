#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

std::vector<std::string> contacts;

// Notes the trigger calls its object hears: "Hero enter Slime/Monster".
class ContactNotes : public Component, public ITriggerHandler2D {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider2D& other) {
    contacts.push_back(gameObject().name() + " " + what + " " + other.gameObject().name() + "/" +
                       other.gameObject().tag());
  }
};

using Notes = std::vector<std::string>;

GameObject* Body(const std::string& name, Vector3 at, float gravityScale = 0) {
  GameObject* object = GameObject::Create(name);
  object->transform().localPosition = at;
  object->AddComponent<Rigidbody2D>()->gravityScale = gravityScale;
  object->AddComponent<ContactNotes>();
  return object;
}

BoxCollider2D* Box(GameObject* object, Vector2 size, bool trigger = false) {
  auto* box = object->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// The field's hero: a tall trigger capsule reaching ahead of it, standing at x 0, and a
// slime walking at it from the right.
class Field : public testing::Test {
 protected:
  void SetUp() override {
    contacts.clear();
    hero = Body("Hero", {0, 0, 0});
    auto* capsule = hero->AddComponent<CapsuleCollider2D>();
    capsule->size = {1, 3};
    capsule->offset = {2.8f, 1};
    capsule->isTrigger = true;
    slime = Body("Slime", {8, 0, -3.1f});
    slime->SetTag("Monster");
    slimeBox = Box(slime, {1, 1});
  }

  Runner runner{0.02};
  GameObject *hero = nullptr, *slime = nullptr;
  BoxCollider2D* slimeBox = nullptr;
};

TEST_F(Field, ATriggerContactIsReportedOnceToBothSidesWhenItStartsAndWhenItEnds) {
  slime->GetComponent<Rigidbody2D>()->SetVelocity({-2, 0});
  runner.RunFor(1.0);  // the slime reaches x 6: not yet touching the capsule (x 2.3 to 3.3)
  EXPECT_TRUE(contacts.empty());
  runner.RunFor(1.5);  // x 3: inside the capsule, touching its three parts
  EXPECT_EQ(contacts, (Notes{"Hero enter Slime/Monster", "Slime enter Hero/Untagged"}));
  EXPECT_NEAR(slime->transform().position().x, 3, 0.05);
  EXPECT_EQ(slime->transform().position().z, -3.1f);  // depth is the object's own
  runner.RunFor(1.5);  // x 0: through and out, the trigger did not stop it
  EXPECT_EQ(contacts, (Notes{"Hero enter Slime/Monster", "Slime enter Hero/Untagged", "Hero exit Slime/Monster",
                             "Slime exit Hero/Untagged"}));
}

TEST_F(Field, CollidersMovedBySettingTheirPositionMakeContactsToo) {
  GameObject* trap = GameObject::Create("Trap");  // no body: it stands where it is put
  trap->transform().localPosition = {20, 0, 0};
  Box(trap, {1, 2}, true);
  trap->AddComponent<ContactNotes>();
  slime->transform().localPosition = {20, 0.5f, 0};
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Slime enter Trap/Untagged", "Trap enter Slime/Monster"}));
  contacts.clear();
  trap->transform().localPosition = {-20, 0, 0};  // moving the standing collider away
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Slime exit Trap/Untagged", "Trap exit Slime/Monster"}));
}

TEST_F(Field, AColliderMovedFromOnePartOfTheCapsuleToAnotherStaysInItsOneContact) {
  slimeBox->size = {0.2f, 0.2f};
  slime->transform().localPosition = {2.8f, 2.4f, 0};  // the top half circle only
  runner.Frames(2);
  EXPECT_EQ(contacts, (Notes{"Hero enter Slime/Monster", "Slime enter Hero/Untagged"}));
  contacts.clear();
  slime->transform().localPosition = {2.8f, 1, 0};  // the middle box only: one part ends, another begins
  runner.Frames(2);
  slime->transform().localPosition = {2.8f, -0.4f, 0};  // the bottom half circle only
  runner.Frames(2);
  EXPECT_TRUE(contacts.empty());
  slime->transform().localPosition = {9, -0.4f, 0};
  runner.Frames(2);
  EXPECT_EQ(contacts, (Notes{"Hero exit Slime/Monster", "Slime exit Hero/Untagged"}));
}

TEST_F(Field, SwitchingAColliderOffEndsItsContactsAndOnAgainStartsANewOne) {
  slime->transform().localPosition = {3, 0, 0};
  runner.Step();
  contacts.clear();
  slimeBox->SetEnabled(false);  // a dead body's collider
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Hero exit Slime/Monster", "Slime exit Hero/Untagged"}));
  contacts.clear();
  slimeBox->SetEnabled(true);
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Hero enter Slime/Monster", "Slime enter Hero/Untagged"}));
  contacts.clear();
  slime->SetActive(false);  // parked: only the hero hears it go
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Hero exit Slime/Monster"}));
  slime->SetActive(true);
  runner.Step();
  contacts.clear();
  DestroyImmediate(slime);  // a destroyed collider takes its contact along silently
  runner.Step();
  EXPECT_TRUE(contacts.empty());
}

TEST(Physics2DBodies, BodiesFallWithTheGravityTheirScaleAndRestOnSolidColliders) {
  Runner runner(0.02);
  GameObject* falling = Body("Falling", {0, 100, 0}, 1);
  Box(falling, {1, 1});
  GameObject* floating = Body("Floating", {5, 100, 0}, 0);
  Box(floating, {1, 1});
  runner.RunFor(1.0);
  EXPECT_NEAR(falling->GetComponent<Rigidbody2D>()->velocity().y, -9.81, 0.05);
  EXPECT_NEAR(falling->transform().position().y, 100 - 9.81 / 2, 0.2);
  EXPECT_EQ(floating->transform().position().y, 100);

  Physics2D::SetGravity({0, -20});
  GameObject* ground = GameObject::Create("Ground");
  Box(ground, {100, 1});  // its top at y 0.5
  GameObject* walker = Body("Walker", {0, 3, 0}, 1);
  Box(walker, {1, 1});
  runner.RunFor(2.0);
  EXPECT_NEAR(walker->transform().position().y, 1, 0.03);
  walker->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  runner.RunFor(1.0);
  EXPECT_NEAR(walker->transform().position().x, 2, 0.05);  // no friction drags it back
  EXPECT_NEAR(walker->transform().position().y, 1, 0.03);
}

TEST(Physics2DQueries, BoxesAndPointsFindTheCollidersThereWhereverTheyWereMoved) {
  GameObject* back = GameObject::Create("Back");
  back->transform().localPosition = {0, 0, -3};
  Box(back, {2, 2});
  GameObject* front = GameObject::Create("Front");
  front->transform().localPosition = {0.5f, 0, -6};
  front->SetTag("Mimic");
  Box(front, {2, 2}, true);
  GameObject* off = GameObject::Create("Off");
  Box(off, {2, 2})->SetEnabled(false);
  GameObject* far = GameObject::Create("Far");
  far->transform().localPosition = {30, 0, 0};
  Box(far, {2, 2});

  using Found = std::vector<Collider2D*>;
  EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {0.1f, 0.1f}),
            (Found{back->GetComponent<Collider2D>(), front->GetComponent<Collider2D>()}));
  EXPECT_EQ(Physics2D::OverlapBox({1.4f, 0}, {0.1f, 0.1f}), front->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapBox({3, 3}, {0.5f, 0.5f}), nullptr);

  // A ray of no direction: what lies at the point, nearest the viewer first.
  RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.2f}, {0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().tag(), "Mimic");
  front->transform().localPosition = {10, 0, -6};  // moved by code, no step in between
  EXPECT_EQ(Physics2D::Raycast({0.2f, 0.2f}, {0, 0}).collider, back->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::Raycast({10, 0}, {0, 0}).collider, front->GetComponent<Collider2D>());
  EXPECT_FALSE(Physics2D::Raycast({5, 5}, {0, 0}));

  // A ray along a direction: the nearest collider it meets.
  hit = Physics2D::Raycast({4, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, front->GetComponent<Collider2D>());
  EXPECT_NEAR(hit.distance, 5, 0.02);
  EXPECT_FALSE(Physics2D::Raycast({4, 0}, {1, 0}, 4.5f));
}

// Colliders that no dynamic body carries, moved only by setting their positions each
// frame: a falling block and a disc standing on another block, all triggers.
class StillColliders : public testing::Test {
 protected:
  void SetUp() override {
    contacts.clear();
    disc = Standing("Disc", {0, 0, 0});
    auto* circle = disc->AddComponent<CircleCollider2D>();
    circle->radius = 0.2f;
    circle->isTrigger = true;
    smasher = Standing("Smasher", {0, 3, 0});
    smasher->SetTag("Obstacle");
    Box(smasher, {1, 1}, true);
  }
  static GameObject* Standing(const std::string& name, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->transform().localPosition = at;
    object->AddComponent<ContactNotes>();
    return object;
  }

  Runner runner{1.0 / 30};
  GameObject *disc = nullptr, *smasher = nullptr;
};

TEST_F(StillColliders, MeetAndPartAsTriggersOncePerContact) {
  runner.Frames(2);
  EXPECT_TRUE(contacts.empty());
  smasher->transform().localPosition = {0, 0.6f, 0};  // its lower edge at 0.1, inside the disc
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Disc enter Smasher/Obstacle", "Smasher enter Disc/Untagged"}));
  contacts.clear();
  smasher->transform().localPosition = {0, 0.5f, 0};
  smasher->transform().localScale = {1.2f, 1, 1};  // rebuilt while touching: still the one contact
  runner.Frames(3);
  EXPECT_TRUE(contacts.empty());
  smasher->transform().localPosition = {0, 3, 0};
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Disc exit Smasher/Obstacle", "Smasher exit Disc/Untagged"}));
}

TEST_F(StillColliders, KinematicBodiesAndSwitchedOffCollidersFollowTheSameRulesAndSolidPairsMakeNone) {
  smasher->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  smasher->transform().localPosition = {0, 0.5f, 0};
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Disc enter Smasher/Obstacle", "Smasher enter Disc/Untagged"}));
  contacts.clear();
  disc->GetComponent<CircleCollider2D>()->SetEnabled(false);
  runner.Step();
  EXPECT_EQ(contacts, (Notes{"Disc exit Smasher/Obstacle", "Smasher exit Disc/Untagged"}));
  contacts.clear();
  disc->GetComponent<CircleCollider2D>()->SetEnabled(true);
  runner.Step();
  EXPECT_EQ(contacts.size(), 2u);
  contacts.clear();
  DestroyImmediate(smasher);  // gone silently
  runner.Step();
  EXPECT_TRUE(contacts.empty());

  GameObject* a = Standing("A", {10, 0, 0});
  GameObject* b = Standing("B", {10, 0.5f, 0});
  Box(a, {1, 1});
  Box(b, {1, 1});
  runner.Frames(2);
  EXPECT_TRUE(contacts.empty()) << "solid colliders without a dynamic body only overlap";
}

// However many still colliders there are (a look along the few, the broad phase among
// many), the same pairs meet and part.
TEST_F(StillColliders, MeetAndPartAlikeAmongFewOrMany) {
  for (int extra : {0, 40}) {
    SCOPED_TRACE(extra);
    contacts.clear();
    for (int i = 0; i < extra; ++i) Box(Standing("Far" + std::to_string(i), {100.0f + 2 * i, 0, 0}), {1, 1});
    GameObject* post = Standing("Post", {-5, 0, 0});
    Box(post, {1, 1});
    smasher->transform().localPosition = {0, 0.6f, 0};
    runner.Step();
    EXPECT_EQ(contacts, (Notes{"Disc enter Smasher/Obstacle", "Smasher enter Disc/Untagged"}));
    contacts.clear();
    smasher->transform().localPosition = {-5, 0.4f, 0};
    runner.Step();
    EXPECT_EQ(contacts, (Notes{"Smasher enter Post/Untagged", "Post enter Smasher/Obstacle", "Disc exit Smasher/Obstacle",
                               "Smasher exit Disc/Untagged"}));
    DestroyImmediate(post);
    smasher->transform().localPosition = {0, 3, 0};
    runner.Step();
  }
}

// Puts the object under a new one at the origin, lets a query see the box there, then
// moves the new one up by 7.
void UnderAnotherThatThenMoves(GameObject& object) {
  GameObject* above = GameObject::Create("Above");
  object.SetParent(above);
  ASSERT_NE(Physics2D::OverlapBox({1, 0}, {0.1f, 0.1f}), nullptr);
  above->transform().localPosition = {0, 7, 0};
}

// What a query must see when it changed since the last query, with no step in between:
// a body's box, 1 by 1 at x 1 under a parent at the origin, sought where it went and
// where it was.
TEST(Physics2DQueries, AQuerySeesWhatChangedSinceTheLastOne) {
  struct Case {
    const char* what;
    std::function<void(GameObject& parent, GameObject& walker, BoxCollider2D& box)> change;
    std::optional<Vector2> foundAt;  // none: found nowhere
    Vector2 lostAt;
  };
  using G = GameObject;
  using B = BoxCollider2D;
  const std::vector<Case> cases = {
      {"moved by one coordinate", [](G&, G& w, B&) { w.transform().localPosition.x = 4; }, Vector2{4, 0}, {1, 0}},
      {"its parent moved", [](G& p, G&, B&) { p.transform().localPosition = {0, 5, 0}; }, Vector2{1, 5}, {1, 0}},
      {"moved, asked for, then its parent moved",
       [](G& p, G& w, B& b) {
         w.transform().localPosition.x = 4;
         ASSERT_EQ(Physics2D::OverlapBox({4, 0}, {0.1f, 0.1f}), &b);
         p.transform().localPosition = {0, 5, 0};
       },
       Vector2{4, 5}, {1, 0}},
      {"its parent scaled", [](G& p, G&, B&) { p.transform().localScale = {8, 1, 1}; }, Vector2{11, 0}, {1, 0}},
      {"its parent moved as it grew",
       [](G& p, G& w, B&) {
         p.transform().localPosition = {0, 5, 0};
         w.transform().localScale = {3, 1, 1};
       },
       Vector2{2.2f, 5}, {1, 0}},
      {"its box narrowed", [](G&, G&, B& b) { b.size = {0.2f, 1}; }, Vector2{1, 0}, {1.3f, 0}},
      {"its box shifted", [](G&, G&, B& b) { b.offset = {0, -3}; }, Vector2{1, -3}, {1, 0}},
      {"moved under another object that then moved", [](G&, G& w, B&) { UnderAnotherThatThenMoves(w); }, Vector2{1, 7},
       {1, 0}},
      {"its parent moved under another object that then moved", [](G& p, G&, B&) { UnderAnotherThatThenMoves(p); },
       Vector2{1, 7}, {1, 0}},
      {"moved after another object was switched off",
       [](G&, G& w, B&) {
         G::Create("Elsewhere")->SetActive(false);
         w.transform().localPosition = {4, 0, 0};
       },
       Vector2{4, 0}, {1, 0}},
      {"moved after its object took a rect transform",
       [](G&, G& w, B&) {
         w.UseTransform<ui::RectTransform>();
         w.transform().localPosition.x = 4;
       },
       Vector2{4, 0}, {1, 0}},
      {"its parent switched off", [](G& p, G&, B&) { p.SetActive(false); }, std::nullopt, {1, 0}},
      {"its box switched off", [](G&, G&, B& b) { b.SetEnabled(false); }, std::nullopt, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineControl::Reset();
    Runner runner{0.02};
    GameObject* parent = GameObject::Create("Parent");
    GameObject* walker = Body("Walker", {1, 0, 0});
    walker->SetParent(parent);
    BoxCollider2D* box = Box(walker, {1, 1});
    runner.Step();
    ASSERT_EQ(Physics2D::OverlapBox(c.lostAt, {0.1f, 0.1f}), box);
    ASSERT_EQ(Physics2D::OverlapBox(c.lostAt, {0.1f, 0.1f}), box) << "asked again with nothing changed";
    c.change(*parent, *walker, *box);
    if (c.foundAt) {
      EXPECT_EQ(Physics2D::OverlapBox(*c.foundAt, {0.1f, 0.1f}), box);
    }
    EXPECT_EQ(Physics2D::OverlapBox(c.lostAt, {0.1f, 0.1f}), nullptr) << "still found where it was";
  }
}

TEST(Physics2DShapes, ACircleGrowsWithTheLargerScale) {
  GameObject* disc = GameObject::Create("Disc");
  disc->AddComponent<CircleCollider2D>()->radius = 0.5f;
  EXPECT_EQ(Physics2D::OverlapBox({0.45f, 0}, {0.01f, 0.01f}), disc->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapBox({0.9f, 0}, {0.01f, 0.01f}), nullptr);
  disc->transform().localScale = {1, 2, 1};
  EXPECT_EQ(Physics2D::OverlapBox({0.9f, 0}, {0.01f, 0.01f}), disc->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapBox({0.75f, 0.75f}, {0.01f, 0.01f}), nullptr) << "round, not square";
}

}  // namespace
