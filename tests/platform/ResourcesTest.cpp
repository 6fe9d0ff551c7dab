/*
 * Checks the registry that maps exact path strings to typed resource handles. Registration fills
 * it, singly, by folder or by number range, and the Load calls answer with a stable pointer, or
 * with null plus an entry in the list of misses. Much of the file pins down handle identity:
 * registering a path again or growing the store must not change a pointer already given out. The
 * misses are shared state too, so several tests end by checking that they are empty or have an
 * exact count.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Resources.h"

using namespace engine;

namespace {

// Registers one resource of each kind, so a test can ask for a known path as the wrong kind as
// well as for an unknown one.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    Resources::RegisterSprite("Art/Common/Golden Coin");
    Resources::RegisterAudioClip("Sounds/Interface/step", 0.4);
    Resources::RegisterMaterial("Materials/Glow");
    Resources::RegisterTemplate("Prefabs/Monsters/Slime", [](GameObject* parent) {
      return GameObject::Create("Slime", parent);
    });
  }
};

TEST_F(ResourcesTest, RegisteredResourcesAreNamedHandles) {
  const Sprite* coin = Resources::LoadSprite("Art/Common/Golden Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->path(), "Art/Common/Golden Coin");
  // The name is the part of the path after the last slash, with its spaces kept.
  EXPECT_EQ(coin->name(), "Golden Coin");
  EXPECT_EQ(Resources::LoadSprite("Art/Common/Golden Coin"), coin);

  const AudioClip* step = Resources::LoadAudioClip("Sounds/Interface/step");
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->path(), "Sounds/Interface/step");
  EXPECT_DOUBLE_EQ(step->length(), 0.4);
  ASSERT_NE(Resources::LoadMaterial("Materials/Glow"), nullptr);

  const ObjectBuilder* slime = Resources::LoadTemplate("Prefabs/Monsters/Slime");
  ASSERT_NE(slime, nullptr);
  // A template is a builder function, so the object's name comes from the builder and not from the
  // path.
  EXPECT_EQ(Instantiate(*slime)->name(), "Slime");
  EXPECT_TRUE(Resources::Misses().empty());
}

TEST_F(ResourcesTest, ASpritesSizeInWorldUnitsTimesTheObjectsScaleBoundsItsRenderer) {
  Resources::RegisterSprite("Games/Disc", {0.4f, 0.5f});
  EXPECT_EQ(Resources::LoadSprite("Games/Disc")->size(), (Vector2{0.4f, 0.5f}));
  // A sprite registered without a size counts as one unit by one unit.
  EXPECT_EQ(Resources::LoadSprite("Art/Common/Golden Coin")->size(), (Vector2{1, 1}));

  GameObject* parent = GameObject::Create("Row");
  // The parent sits at the origin, so its x scale of 2 moves the disc's centre from 1 to 2 and
  // also doubles its width.
  parent->transform().localScale = {2, 1, 1};
  GameObject* disc = GameObject::Create("Disc", parent);
  disc->transform().localPosition = {1, 3, -1};
  // The negative y scale flips the disc, but a bound's size stays positive: 0.5 * 3 = 1.5. In x it
  // is 0.4 * 1 * 2 = 0.8, and the z scale of 0 flattens the box.
  disc->transform().localScale = {1, -3, 0};
  auto* renderer = disc->AddComponent<SpriteRenderer>();
  renderer->sprite = Resources::LoadSprite("Games/Disc");
  Bounds bounds = renderer->bounds();
  EXPECT_EQ(bounds.center, (Vector3{2, 3, -1}));
  EXPECT_FLOAT_EQ(bounds.size.x, 0.8f);
  EXPECT_FLOAT_EQ(bounds.size.y, 1.5f);
  EXPECT_EQ(bounds.size.z, 0);
  renderer->sprite = nullptr;  // a plain box: one unit square
  EXPECT_FLOAT_EQ(renderer->bounds().size.x, 2);
}

TEST_F(ResourcesTest, MissingPathsAndOtherKindsAnswerNullAndAreRecorded) {
  const struct {
    const char* path;
    ResourceKind kind;
  } cases[] = {
      {"Art/Common/Silver Coin", ResourceKind::Sprite},        // missing
      {"Art/Common/Golden Coin.png", ResourceKind::Sprite},    // paths have no extension
      {"art/common/golden coin", ResourceKind::Sprite},        // paths are exact
      {"Art/Common/Golden Coin", ResourceKind::AudioClip},     // a sprite asked for as a clip
      {"Sounds/Interface/step", ResourceKind::Sprite},         // a clip asked for as a sprite
      {"Sounds/Interface/step", ResourceKind::Template},
      {"Materials/Glow", ResourceKind::Sprite},
      {"Prefabs/Monsters/Slime", ResourceKind::Material},
      {"", ResourceKind::Template},
  };
  for (const auto& c : cases) {
    // The four loaders return unrelated pointer types; a const void* can hold each of them for the
    // one null check.
    const void* found = nullptr;
    switch (c.kind) {
      case ResourceKind::Sprite: found = Resources::LoadSprite(c.path); break;
      case ResourceKind::AudioClip: found = Resources::LoadAudioClip(c.path); break;
      case ResourceKind::Material: found = Resources::LoadMaterial(c.path); break;
      case ResourceKind::Template: found = Resources::LoadTemplate(c.path); break;
    }
    EXPECT_EQ(found, nullptr) << c.path;
    // This must be an ASSERT, as back() on an empty list is undefined and the next lines call it.
    ASSERT_FALSE(Resources::Misses().empty());
    EXPECT_EQ(Resources::Misses().back().path, c.path);
    EXPECT_EQ(Resources::Misses().back().kind, c.kind) << c.path;
  }
  // One miss for each case, so a failed load is recorded once and a wrong kind counts the same as
  // an unknown path.
  EXPECT_EQ(Resources::Misses().size(), std::size(cases));
}

TEST_F(ResourcesTest, RegisteringAgainKeepsTheHandleAndAnotherKindIsRefused) {
  const AudioClip* step = Resources::LoadAudioClip("Sounds/Interface/step");
  Resources::RegisterAudioClip("Sounds/Interface/step", 9.0);
  EXPECT_EQ(Resources::LoadAudioClip("Sounds/Interface/step"), step);
  // The second registration asked for 9.0, but the first length stands.
  EXPECT_DOUBLE_EQ(step->length(), 0.4);
  // A path belongs to one kind. Asking for it as another kind just answers null, while registering
  // it as another kind throws, and the clip stays usable afterwards.
  EXPECT_THROW(Resources::RegisterSprite("Sounds/Interface/step"), std::logic_error);
  EXPECT_EQ(Resources::LoadAudioClip("Sounds/Interface/step"), step);
}

TEST_F(ResourcesTest, FolderedAndNumberedSpritesAnswerByTheirWholePaths) {
  // Each name is appended to the folder as it is, so the empty name registers the path
  // "Art/UI/Map/" with its trailing slash.
  Resources::RegisterSprites("Art/UI/Map/", {"Map", "Map_b", ""});
  Resources::RegisterNumberedSprites("Art/Buffs/", 3001, 3003);
  // Both ends of a range are included and it may start below zero: -1 to 1 gives the three paths
  // -1, 0 and 1.
  Resources::RegisterNumberedSprites("Art/Signs/", -1, 1);
  // A first number above the last is an empty range, which registers nothing and does not fail.
  Resources::RegisterNumberedSprites("Art/Empty/", 5, 4);
  for (const char* path : {"Art/UI/Map/Map", "Art/UI/Map/Map_b", "Art/UI/Map/", "Art/Buffs/3001", "Art/Buffs/3002",
                           "Art/Buffs/3003", "Art/Signs/-1", "Art/Signs/0", "Art/Signs/1"}) {
    const Sprite* sprite = Resources::LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite->path(), path);
    EXPECT_EQ(sprite->size(), (Vector2{1, 1})) << path;
  }
  EXPECT_EQ(Resources::LoadSprite("Art/Buffs/3002")->name(), "3002");
  EXPECT_TRUE(Resources::Misses().empty());

  // A number matches just in its plain decimal form, so a leading zero, a plus sign or "-0" misses
  // even where the value lies in the range. The folder without its slash misses as well.
  for (const char* path : {"Art/Buffs/3000", "Art/Buffs/3004", "Art/Buffs/03001", "Art/Buffs/+3001", "Art/Buffs/",
                           "Art/Buffs/300", "Art/Signs/-0", "Art/Empty/4", "Art/Empty/5", "Art/UI/Map"})
    EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
  EXPECT_EQ(Resources::Misses().size(), 10u);
}

TEST_F(ResourcesTest, ARunOverRegisteredPathsKeepsTheirHandlesAndStopsAtAnotherKind) {
  // Registered before the range with a size of its own, to show that the range passes over 3002
  // without resetting it to one by one.
  Resources::RegisterSprite("Art/Buffs/3002", {0.5f, 0.5f});
  const Sprite* second = Resources::LoadSprite("Art/Buffs/3002");
  Resources::RegisterNumberedSprites("Art/Buffs/", 3001, 3003);
  EXPECT_EQ(Resources::LoadSprite("Art/Buffs/3002"), second);
  EXPECT_EQ(second->size(), (Vector2{0.5f, 0.5f}));
  const Sprite* first = Resources::LoadSprite("Art/Buffs/3001");
  Resources::RegisterSprites("Art/Buffs/", {"3001"});
  // Registering again with a placeholder does update the sprite in place: the handle is the same
  // and the label is now "Tide".
  Resources::RegisterSprite("Art/Buffs/3001", {PlaceholderShape::Banner, "Tide"});
  EXPECT_EQ(Resources::LoadSprite("Art/Buffs/3001"), first);
  EXPECT_EQ(first->placeholder().label, "Tide");

  Resources::RegisterMaterial("Art/Marks/2");
  // The range 1 to 3 runs into the material at 2 and throws; that path keeps its material and
  // gains no sprite.
  EXPECT_THROW(Resources::RegisterNumberedSprites("Art/Marks/", 1, 3), std::logic_error);
  EXPECT_NE(Resources::LoadMaterial("Art/Marks/2"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("Art/Marks/2"), nullptr);
}

// Far more resources than the store makes room for at first: the index grows and
// the paths fill several blocks, and every handle given out before stays the same,
// with its path intact.
TEST_F(ResourcesTest, HandlesAndPathsOutliveTheStoresGrowth) {
  const Sprite* early = Resources::LoadSprite("Art/Common/Golden Coin");
  Resources::RegisterNumberedSprites("Art/Many/", 1, 20000);
  const Sprite* firstOfMany = Resources::LoadSprite("Art/Many/1");
  // Each clip's length is its own number, so the loop below would notice two clips whose entries
  // were mixed up during growth.
  for (int n = 0; n < 300; ++n) Resources::RegisterAudioClip("Sounds/Many/" + std::to_string(n), n);
  Resources::RegisterSprites("Art/Late/", {"A long name that needs more room than the blocks had left over"});

  EXPECT_EQ(Resources::LoadSprite("Art/Common/Golden Coin"), early);
  EXPECT_EQ(early->path(), "Art/Common/Golden Coin");
  EXPECT_EQ(Resources::LoadSprite("Art/Many/1"), firstOfMany);
  for (int n = 1; n <= 20000; ++n) {
    const Sprite* sprite = Resources::LoadSprite("Art/Many/" + std::to_string(n));
    // ASSERT ends the test at the first bad path, which spares the log up to 20000 repeats of one
    // fault.
    ASSERT_NE(sprite, nullptr) << n;
    ASSERT_EQ(sprite->path(), "Art/Many/" + std::to_string(n));
  }
  for (int n = 0; n < 300; ++n) ASSERT_DOUBLE_EQ(Resources::LoadAudioClip("Sounds/Many/" + std::to_string(n))->length(), n);
  EXPECT_NE(Resources::LoadSprite("Art/Late/A long name that needs more room than the blocks had left over"), nullptr);
  EXPECT_NE(Resources::LoadAudioClip("Sounds/Interface/step"), nullptr);
  EXPECT_TRUE(Resources::Misses().empty());
}

TEST_F(ResourcesTest, TheEngineResetForgetsEverything) {
  Resources::LoadSprite("nothing");
  EngineControl::Reset();
  EXPECT_FALSE(Resources::Has("Art/Common/Golden Coin"));
  EXPECT_EQ(Resources::LoadSprite("Art/Common/Golden Coin"), nullptr);
  // The miss from before the reset is gone and Has records none, so the one entry comes from the
  // LoadSprite just above.
  EXPECT_EQ(Resources::Misses().size(), 1u);
}

}  // namespace
