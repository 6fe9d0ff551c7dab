// The challenge's battle field on "Main": the level's group around the hero's
// spot, its pacing, the strikes of matched hero cards with their effects, and the
// hit and death of every monster.
#include <algorithm>
#include <string>
#include <vector>

#include "core/world/BattleControl.h"
#include "core/world/FieldFixture.h"
#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "core/world/MonsterMatchControl.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Random.h"
#include "platform/ui/Text.h"
#include "ui/UIControl.h"

namespace {

using engine::GameObject;

// The card attack of a new game's hero 101 (level 1, no quality, no talent) on each
// of three monsters is 16 / 3 times a factor the tests script: this one makes it 250.
constexpr float kFactorFor250 = 46.875f;

// Puts every test into the challenge with "Main" loaded, so the tests work on the live field
// through the static helpers below. The helpers follow pointers without checks, which makes them
// usable only after SetUp has run.
class ChallengeField : public FieldTest {
 protected:
  // The order matters: the base set-up creates `user` and registers the scene, LoadMain builds the
  // field, and only then can the match start on it.
  void SetUp() override {
    FieldTest::SetUp();
    LoadMain();
    user->StartMatch(true);
  }
  void TearDown() override {
    // The script is static and would outlive the test, so values left over here would feed the
    // random draws of the next one.
    engine::Random::ClearScript();
    FieldTest::TearDown();
  }
  static MonsterMatchControl& Monsters() { return *Field().GetMonsterMatchControl(); }
  static FXControl& Effects() { return *BattleControl::Instance->GetFXControl(); }
  // Keys count from 0 in the order the group was made. The key must be in the map; the bodies of
  // fallen monsters stay there until the field is cleared, so this also works on the dead.
  static GameObject& Body(int key) { return *Monsters().m_Dic.Get(key)->get()->go; }
  // Reads the text the scene's own bar shows rather than the control's numbers, so it covers the
  // way from the hit points to the screen.
  static std::string BossBar() {
    return GameObject::Find("UIControl/BaseBarView/View3/BossHP/Text2")->GetComponent<engine::ui::Text>()->text;
  }
  static RoleCardInfo Card(int hero) {
    RoleCardInfo card;
    card.id = hero;
    return card;
  }
  // The trigger log keeps what was fired earlier, so once a body was hit this stays true for the
  // rest of the test.
  static bool Hit(GameObject& body) {
    const auto& log = body.FindChild("Rig")->GetComponent<engine::Animator>()->triggerLog();
    return std::find(log.begin(), log.end(), "InjuredFront") != log.end();
  }
  static bool LiesDead(GameObject& body) { return body.GetComponent<PixelMonster>()->GetIsDead(); }
  engine::Vector3 HeroSpot() const { return HeroBody().transform().localPosition; }
};

// Follows one strike from the numbers, which change at once, to the bodies, which react later.
// Three monsters of 200 give the bar its 600.
TEST_F(ChallengeField, ThreeMonstersOf200FillTheBarAndA250StrikeFellsThemOnTime) {
  Monsters().AddMonster(BattleInfo{2001, 0, 3, 200});
  ASSERT_EQ(Monsters().m_Dic.size(), 3u);
  EXPECT_EQ(Monsters().GetMaxHP(), 600);
  EXPECT_EQ(Monsters().GetCurrentHP(), 600);
  EXPECT_EQ(Monsters().m_Pos, HeroSpot());
  EXPECT_EQ(BossBar(), "600 / 600");
  for (int key = 0; key < 3; ++key) {
    GameObject& body = Body(key);
    EXPECT_EQ(body.parent(), &Monsters().gameObject());
    EXPECT_NEAR(body.transform().localPosition.x, HeroSpot().x, MonsterMatchControl::kPaceRange);
    EXPECT_EQ(body.GetComponent<PixelMonster>()->MonsterID, 2001);
  }

  // One factor for each monster: 16 / 3 * 46.875 = 250. They are scripted after AddMonster because
  // placing the group draws random numbers as well and would use them up.
  engine::Random::ScriptFloats({kFactorFor250, kFactorFor250, kFactorFor250});
  Monsters().KillMonster(Card(101), nullptr, false);
  // The loss is booked within the call and is not cut off at 0: 200 - 250 = -50 for each, -150 for
  // the three. The bar's text does stop at 0.
  for (int key = 0; key < 3; ++key) EXPECT_DOUBLE_EQ(Monsters().m_Dic.Get(key)->get()->Attribute.HP, -50);
  EXPECT_TRUE(Monsters().ChekcMonsterDieh());
  EXPECT_DOUBLE_EQ(Monsters().GetCurrentHP(), -150);
  EXPECT_EQ(BossBar(), "0 / 600");

  // The hits show together 0.4 s after the strike, the bodies lie down 0.5 s later
  // and vanish 1 s after that; they stay in the map.
  runner.RunFor(0.35);
  // 0.35 s is just short of the 0.4 s delay, so the monsters already count as dead while nothing
  // is to be seen yet.
  EXPECT_TRUE(reports.hits.empty());
  EXPECT_FALSE(Hit(Body(0)));
  runner.RunFor(0.1);
  EXPECT_EQ(reports.hits, (std::vector<double>{-250, -250, -250}));
  for (int key = 0; key < 3; ++key) {
    EXPECT_TRUE(Hit(Body(key)));
    EXPECT_FALSE(LiesDead(Body(key)));
  }
  // This reaches 0.95 s after the strike, just past the 0.9 s at which the bodies lie down. The
  // next run reaches 1.95 s, just past their vanishing at 1.9 s.
  runner.RunFor(0.5);
  for (int key = 0; key < 3; ++key) {
    EXPECT_TRUE(LiesDead(Body(key)));
    EXPECT_TRUE(Body(key).activeSelf());
  }
  runner.RunFor(1.0);
  for (int key = 0; key < 3; ++key) EXPECT_FALSE(Body(key).activeSelf());
  EXPECT_EQ(Monsters().m_Dic.size(), 3u);

  // A later card passes over the fallen; clearing empties the field.
  Monsters().KillMonster(Card(101), nullptr, false);
  // Half a second is enough for a new hit to be reported, so a count still at 3 shows that the
  // fallen were skipped.
  runner.RunFor(0.5);
  EXPECT_EQ(reports.hits.size(), 3u);
  Monsters().Clear();
  runner.Frames(1);
  EXPECT_TRUE(Monsters().m_Dic.empty());
  EXPECT_EQ(Monsters().GetMaxHP(), 0);
  EXPECT_TRUE(Monsters().gameObject().children().empty());
}

// Checks the damage formula on bare numbers first, then once through a real strike to see that the
// save's talent and the doubled card reach it.
TEST_F(ChallengeField, TheStrikeFollowsMedalsDoubleAndTalent) {
  struct Case {
    const char* what;
    // The medal values are shares added to 1, so a battlePro of 1 makes 100 into 200. The talent
    // is a plain factor, except that 0 stands for having none and leaves the damage as it is.
    double battlePro, challengeAtt, talent;
    // Doubling raises the damage by half, and the challenge share joins that factor: 1.5 + 0.2 =
    // 1.7. With everything on, 100 * 1.5 * 1.7 * 2 = 510.
    bool isDouble;
    // Defence is subtracted from the finished product, and the result stops at 0: 100 - 30 = 70,
    // while 100 - 150 gives 0.
    double defense, damage;
  } const cases[] = {
      {"no talent is no factor", 0, 0, 0, false, 0, 100},
      {"talent", 0, 0, 2, false, 0, 200},
      {"battle medals", 1, 0, 0, false, 0, 200},
      {"challenge medals", 0, 0.2, 0, false, 0, 120},
      {"double with challenge medals uses 1.7", 0, 0.2, 0, true, 0, 170},
      {"double", 0, 0, 0, true, 0, 150},
      {"all of them", 0.5, 0.2, 2, true, 0, 510},
      {"defence comes off", 0, 0, 0, false, 30, 70},
      {"never below 0", 0, 0, 0, false, 150, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(MonsterMatchControl::StrikeDamage(100, c.battlePro, c.challengeAtt, c.talent, c.isDouble, c.defense),
                     c.damage)
        << c.what;

  // On the field: hero 110's attack talent (2) doubles a strike, which the doubled card raises by half.
  Save().RoleDatas.at(110).State = InfoState::U;
  // 1000 hit points outlast the strike of 250 * 1.5 * 2 = 750, which leaves 250.
  Monsters().AddMonster(BattleInfo{2001, 0, 3, 1000});
  engine::Random::ScriptFloats({kFactorFor250, kFactorFor250, kFactorFor250});
  Monsters().KillMonster(Card(101), nullptr, true);
  EXPECT_DOUBLE_EQ(Monsters().m_Dic.Get(0)->get()->Attribute.HP, 1000 - 250 * 1.5 * 2);
}

// A strike that defence swallows whole still counts as a hit: the monster flinches and a "0"
// floats up, but its hit points stay at 200.
TEST_F(ChallengeField, AHitOfNothingShowsZeroOnTheOverlay) {
  // Swaps the fixture's recorder for the real UI, so `reports` gets nothing in this test and the
  // number has to be read from the overlay's objects. The base TearDown detaches it again.
  fieldviews::Attach(&UIControl::Instance->m_FieldReports);
  Monsters().AddMonster(BattleInfo{2001, 0, 1, 200});
  // Far above what the card can deal, so the damage ends at 0 whatever random factor is drawn;
  // that is why no factor is scripted.
  Monsters().m_Dic.Get(0)->get()->Attribute.Defense = 1e9;
  Monsters().KillMonster(Card(101), nullptr, false);
  EXPECT_EQ(Monsters().m_Dic.Get(0)->get()->Attribute.HP, 200);
  runner.RunFor(0.45);
  EXPECT_TRUE(Hit(Body(0)));
  std::vector<std::string> shown;
  // Children that are switched off or have another name are passed over, leaving the hit numbers
  // on show.
  for (const auto& child : GameObject::Find("UIControl/FloatingView/FloatingText")->children())
    if (child->name() == "BattleObj" && child->activeSelf())
      shown.push_back(child->FindChild("Text")->GetComponent<engine::ui::Text>()->text);
  EXPECT_EQ(shown, std::vector<std::string>{"0"});
  // By now 2.45 s have passed since the strike, longer than the 1.9 s after which a felled body is
  // gone.
  runner.RunFor(2);
  EXPECT_TRUE(Body(0).activeSelf());  // it still stands
}

// Follows the effect object through its life: ShowNormalAttack builds it switched off, KillMonster
// switches it on and plays it, and it is destroyed 3 s later.
TEST_F(ChallengeField, OneEffectPlaysOnEveryMonsterAndGoesOnceAndUnknownIdsShowNothing) {
  Monsters().AddMonster(BattleInfo{2001, 0, 3, 1000});
  GameObject* skill = Effects().ShowNormalAttack(1, 101);
  ASSERT_NE(skill, nullptr);
  EXPECT_FALSE(skill->activeSelf());
  EXPECT_EQ(skill->parent(), &Effects().gameObject());
  EXPECT_EQ(skill->transform().localPosition, (engine::Vector3{HeroSpot().x, 2.64f, -20}));
  EXPECT_EQ(Effects().ShowNormalAttack(1, 104)->transform().localPosition.y, 1.11f);
  // The handle turns false when the object is destroyed, so it can still be asked at the end, when
  // the raw pointer must not be used.
  const engine::Handle<GameObject> played = skill->handle();
  Monsters().KillMonster(Card(101), skill, false);
  EXPECT_TRUE(skill->activeSelf());
  // The three monsters share the one object, which is played once for each of them.
  EXPECT_EQ(skill->GetComponent<engine::ParticleSystem>()->playCount(), 3);
  // 2.9 s and then 3.1 s after the strike bracket the effect's 3 s.
  runner.RunFor(2.9);
  EXPECT_TRUE(played);
  runner.RunFor(0.2);
  EXPECT_FALSE(played);

  // Ids the tables lack: no effect, the strike still lands.
  EXPECT_EQ(Effects().ShowNormalAttack(1, 999), nullptr);
  EXPECT_EQ(Effects().ShowNormalAttack(2, 101), nullptr);
  const double before = Monsters().m_Dic.Get(0)->get()->Attribute.HP;
  // ShowNormalAttack gives null for an id it does not know, and KillMonster accepts null. The
  // factor is not scripted here, so the loss is compared and not computed.
  Monsters().KillMonster(Card(101), Effects().ShowNormalAttack(1, 999), false);
  EXPECT_LT(Monsters().m_Dic.Get(0)->get()->Attribute.HP, before);

  // The level-start effect plays above the hero's spot for 3 s; an unknown one plays nothing.
  const std::size_t children = Effects().gameObject().children().size();
  Effects().ShowFX(7);
  EXPECT_EQ(Effects().gameObject().children().size(), children);
  Effects().ShowFX(FXControl::kMatchStart);
  // A new effect is appended to the control's children, so the last child is the one just started.
  GameObject* start = Effects().gameObject().children().back().get();
  EXPECT_TRUE(start->activeSelf());
  EXPECT_TRUE(start->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_EQ(start->transform().localPosition, (engine::Vector3{HeroSpot().x, 2.64f, 0}));
  runner.RunFor(3.1);
  EXPECT_EQ(Effects().gameObject().children().size(), children);
}

TEST_F(ChallengeField, WalkersPaceAroundTheHerosSpotAndFlyersHoverAt1point2) {
  // Lifts the hero's spot off its usual height so that the walker's 0.3 can only have come from
  // there.
  HeroBody().transform().localPosition.y = 0.3f;
  const float spot = HeroSpot().x;
  // Starts the walker close to the right end of its range, so it soon reaches the turning point.
  engine::Random::ScriptFloats({spot + 2.9f});
  engine::Random::ScriptInts({51});  // above 50: walking right
  Monsters().AddMonster(BattleInfo{2001, 0, 1, 100});
  GameObject& walker = Body(0);
  auto* mover = walker.GetComponent<MonsterController>();
  EXPECT_EQ(mover->isOnTrigger, MonsterMover::kWalkRight);
  EXPECT_EQ(walker.transform().localPosition.y, 0.3f);
  // The turn comes once the walker has stepped over the range, not before it, so at this moment it
  // stands slightly beyond the limit. Three seconds later it is back inside.
  ASSERT_TRUE(runner.RunUntil([&] { return mover->isOnTrigger == MonsterMover::kWalkLeft; }, 600));
  EXPECT_GT(walker.transform().localPosition.x, spot + MonsterMatchControl::kPaceRange);
  runner.RunFor(3);
  EXPECT_LT(walker.transform().localPosition.x, spot + MonsterMatchControl::kPaceRange);

  // Out of the challenge the group stands where it is.
  user->StartMatch(false);
  // 10 units off the spot is well outside the range, where a pacing monster would be sent back;
  // with the match off it stays on kStand.
  walker.transform().localPosition.x = spot + 10;
  mover->isOnTrigger = MonsterMover::kStand;
  runner.Frames(2);
  EXPECT_EQ(mover->isOnTrigger, MonsterMover::kStand);
  user->StartMatch(true);

  // A new group replaces the old one instead of joining it: key 0, the walker's until now, holds a
  // bat afterwards.
  Monsters().AddMonster(BattleInfo{2003, 0, 2, 100});  // bats
  runner.Frames(1);
  for (int key = 0; key < 2; ++key) {
    EXPECT_NE(Body(key).GetComponent<MonsterFlyingController>(), nullptr);
    EXPECT_EQ(Body(key).transform().localPosition.y, MonsterMatchControl::kFlyerHeight);
  }
  // A group of none is allowed and leaves the map empty, the bats gone with it.
  Monsters().AddMonster(BattleInfo{2001, 0, 0, 100});
  EXPECT_TRUE(Monsters().m_Dic.empty());
}

}  // namespace
