// Ten game minutes of "Main" from a small save, played by a scripted player who
// releases each tide when the rage meter is full and breaks the mimic that the
// chest feature spawns. The rules predict every total from the counts the run
// produces; the working stands beside each check.
#include <set>
#include <vector>

#include "core/world/FieldFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Random.h"
#include "platform/ui/Input.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

namespace {

class MainRun : public FieldTest {
 protected:
  // The fixture save: a new game whose first two mines stand at levels 10 and 5
  // and whose mimic chests run (buff 6305 bought).
  void SetUp() override {
    FieldTest::SetUp();
    engine::Random::Seed(2024);
    Save().BuildingDatas[1001].L = 10;
    Save().BuildingDatas[1002].L = 5;
    user->GetBuffDatasByID(6305)->S = InfoState::B;
    LoadMain();
  }
  // The player opens the rage page and starts the tide.
  void ReleaseTide() {
    UIControl::Instance->GetSmallGameView()->ShowView(FunType::GameAnger);
    ASSERT_TRUE(engine::ui::Input::Click("UIControl/SmallGameView/GameAnger/GameObject/ButtonOpen"));
  }
  // The player's finger on the mimic of slot 1, for one frame.
  void TapMimic() {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(
        Scenery().GetMimic("1")->transform().position() + engine::Vector3{0, 0.4f, 0});
    engine::DeviceInput::PressPointer({at.x, at.y});
    runner.Step();
    engine::DeviceInput::ReleasePointer();
    runner.Step();
  }
  double KillGold(int id) const { return user->GetMonsterDataByID(id)->K * user->GetMonstersProduce(id, 0); }
  double KillExp(int id) const {
    const MonsterInfo* info = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(id);
    return user->GetMonsterDataByID(id)->K * info->GetMonsterFormInfo(0)->Exp;
  }
};

TEST_F(MainRun, TenMinutesFromASmallSavePayWhatTheRulesPredict) {
  ASSERT_TRUE(user->IsStartGame()) << "the offline page closed at once";
  const double startGold = Gold();
  double production = 0;
  int placements = 0;
  float lastMark = -10;  // the conveyor's mark before the first placement, made with the first frame of play
  std::vector<int> killsAtRelease;
  double paidForMimic = 0;
  int mimicSpawnedAt = 0;

  while (user->m_CurrentTimer < 600) {
    runner.Step();
    if (user->m_CurrentTimer == 2) production = user->GetBuildingsProduceSum();
    if (Conveyor().m_RolePosX != lastMark) {
      lastMark = Conveyor().m_RolePosX;
      ++placements;
    }
    // Tides come while there is time left for them to reach the hero.
    if (user->m_SmallGameManager->MinAnger->m_Start == ActivityStatus::Satisfy && user->m_CurrentTimer < 560) {
      killsAtRelease.push_back(user->GetMonstersKillNum());
      ReleaseTide();
    }
    if (!mimicSpawnedAt && Scenery().GetMimic("1")) mimicSpawnedAt = user->m_CurrentTimer;
    if (user->m_CurrentTimer == 500 && Scenery().GetMimic("1") && paidForMimic == 0) {
      const double before = Gold();
      const double hoard = Save().ChestMonster[1];
      TapMimic();
      TapMimic();
      paidForMimic = Gold() - before;
      EXPECT_NEAR(paidForMimic, hoard, 1e-9);
    }
  }
  ASSERT_GT(production, 0);
  EXPECT_EQ(user->GetBuildingsProduceSum(), production) << "nothing changed the mines during the run";

  // The hero walks at its cap of 2.5: 600 s take it about 1500 ahead, and a slime
  // is placed at every 5 of them (a frame's step late at most each time).
  const float hx = HeroBody().transform().position().x;
  EXPECT_NEAR(hx, 1500, 1);
  EXPECT_GE(placements, static_cast<int>(hx / (5 + 2.5f / 60)));
  EXPECT_LE(placements, static_cast<int>(hx / 5) + 1);
  // Every placed slime dies once (by the hero or a trap), except those still on
  // their way: they walk at 0.7 towards the hero and meet it about 3.5 s later.
  int slimesAlive = 0;
  for (const auto& slime : Conveyor().GetMonsterList()) {
    ASSERT_TRUE(slime) << "the conveyor keeps its ten slimes";
    slimesAlive += slime->activeSelf() && !slime->GetComponent<PixelMonster>()->IsDying();
  }
  EXPECT_LE(slimesAlive, 2);
  EXPECT_EQ(Conveyor().GetMonsterList().size(), 10u);
  EXPECT_EQ(user->GetMonsterDataByID(2001)->K, placements - slimesAlive);

  // Each kill adds 3 rage until 300, so a tide comes every 100 kills; each tide
  // brings 10 monsters of one of the first five species, who all die before the end.
  ASSERT_EQ(killsAtRelease.size(), 2u);
  EXPECT_EQ(killsAtRelease, (std::vector<int>{100, 200}));
  EXPECT_EQ(Save().GetGameData(GameDataType::MinGameAngerNum), 3) << "the counter started at 1";
  int tideKills = 0;
  for (int id : {2002, 2003, 2004, 2005}) tideKills += user->GetMonsterDataByID(id)->K;
  EXPECT_EQ(tideKills + user->GetMonsterDataByID(2001)->K, user->GetMonstersKillNum());
  EXPECT_EQ(tideKills % 10, 0);
  EXPECT_LE(tideKills, 20) << "tides of slimes count among the slimes";
  EXPECT_EQ(Save().GetGameData(GameDataType::MinGameAngerValue), 300) << "primed again: over 100 kills since";

  // Gold: every played second pays the mines' production; every kill the form's
  // worth (no gold cards yet, so a factor of 1); the broken mimic its hoard, which
  // began at 1 in the second it spawned (300 s of chest time) and grew by
  // 0.005 x production every second from then on, that one included.
  EXPECT_EQ(Save().AccumulatedGameTimer, 600);
  double mineGold = 0;
  for (const auto& [id, mine] : Save().BuildingDatas) mineGold += mine.LCO;
  EXPECT_NEAR(mineGold, production * 600, 1e-6);
  double killGold = 0;
  for (int id : {2001, 2002, 2003, 2004, 2005}) {
    EXPECT_NEAR(user->GetMonsterDataByID(id)->LCO, KillGold(id), 1e-6) << id;
    killGold += KillGold(id);
  }
  EXPECT_EQ(mimicSpawnedAt, 300);
  EXPECT_NEAR(paidForMimic, 1 + 0.005 * production * (500 - 300 + 1), 1e-6);
  EXPECT_NEAR(Gold(), startGold + mineGold + killGold + paidForMimic, 1e-6);

  // Experience: each kill the form's own, and no experience per second yet.
  EXPECT_EQ(Save().ExpProduceSum, 0);
  double exp = 0;
  for (int id : {2001, 2002, 2003, 2004, 2005}) exp += KillExp(id);
  EXPECT_DOUBLE_EQ(Save().PlayerExp, exp);
  int level = 0;
  double levelExp = 0, nextExp = 0;
  GameConfig::Instance->m_PlayerLevelConfig->GetPlayerLevel(exp, level, levelExp, nextExp);
  EXPECT_EQ(Save().PlayerLevel, level);
}

}  // namespace
