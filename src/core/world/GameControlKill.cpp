// The field's kill path: hits, the timed kill routine with its rewards, and the
// house a monster reaches.
#include "config/AudioClipType.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/GameControl.h"
#include "core/world/SeasonRolls.h"
#include "core/world/MonsterControl.h"
#include "core/world/MonsterMovers.h"
#include "core/world/PixelMonster.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/tween/Tween.h"
#include "smallgames/core/SmallGameManager.h"

namespace {

// Counted from the killing hit; together with the pay delay the gold comes 0.33 + 0.1 = 0.43 s
// after it.
constexpr double kFlinchDelay = 0.33;
constexpr double kPayDelay = 0.1;
constexpr int kMimicSpecies = 2010;
// A mimic tide clone pays this many seconds of the mines' output.
constexpr double kMimicTideSeconds = 30;
constexpr int kRagePerKill = 3;

void PlaySound(AudioClipType type) {
  if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(type);
}

// The gold of the kill, paid and shown at the hit point.
void PayGold(engine::GameObject* body, int id, int idx, engine::Vector3 at, bool flag) {
  UserControl* user = UserControl::Instance;
  // A set flag sends even a mimic down the ordinary path. There SettlementMonstersCoin both
  // settles the gold and returns the amount to show, so dropping the text would drop the payment.
  if (flag || id != kMimicSpecies) {
    PlaySound(AudioClipType::Hitthemonster6);
    fieldviews::ShowFloatingText(at, user->SettlementMonstersCoin(id, idx), fieldviews::RewardKind::Gold);
    return;
  }
  PlaySound(AudioClipType::Thetreasurechestmonsterwashitanddidnotexplode);
  // With mines yielding 50 a second, the mimic pays 30 * 50 = 1500. The body serves only for the
  // burst, so a null body still pays.
  const double amount = kMimicTideSeconds * user->GetBuildingsProduceSum();
  if (engine::GameObject* cube = body ? body->FindChild("Cube Effect") : nullptr) {
    cube->SetActive(true);
    if (auto* particles = cube->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  user->SBCoins(99, CoinType::GoldenCoin, amount);
  fieldviews::ShowFloatingText(at, amount, fieldviews::RewardKind::Gold);
  RollMimicTideSeasons();
}

// The species' kill count, which the kill achievements and the statistics read.
void RecordKill(UserControl& user, int id) {
  if (MonsterData* record = user.GetMonsterDataByID(id)) record->K += 1;
}

// A pooled body goes back to the conveyor, lying dead.
void Park(engine::GameObject& body) {
  ParkMonster(body);
  // Cleared so that KillMonster accepts hits on this body in its next life; its movers stay dead
  // until ReviveMonster wakes them.
  if (auto* pm = body.GetComponent<PixelMonster>()) pm->SetIsDying(false);
  ForEachMover(&body, [](MonsterMover& mover) { mover.SetIsDead(true); });
}

}  // namespace

bool GameControl::KillMonster(engine::GameObject* go, int id, int idx, engine::Vector3 beginPos, bool flag) {
  PixelMonster* pm = go ? go->GetComponent<PixelMonster>() : nullptr;
  // The dying test comes before CheckHP, which counts the hit: a body in its 0.43 s of dying must
  // not take another hit or start a second routine.
  if (!pm || pm->IsDying()) return false;
  if (!pm->CheckHP()) return false;
  pm->SetIsDying(true);
  StartCoroutine(AutoKill(go->handle(), id, idx, beginPos, flag));
  return true;
}

engine::Routine GameControl::AutoKill(engine::Handle<engine::GameObject> go, int id, int idx,
                                      engine::Vector3 beginPos, bool flag) {
  co_await engine::WaitForSeconds(kFlinchDelay);
  // The body can be destroyed during a wait, for instance when StartMatch clears a tide clone, so
  // the handle is tested again after each one. If it is gone by now, the kill pays nothing; if it
  // goes during the second wait, the kill still pays and only the clean-up is skipped.
  if (!go) co_return;
  if (auto* pm = go->GetComponent<PixelMonster>()) pm->InjuredFront();
  ForEachMover(go.get(), [](MonsterMover& mover) { mover.SetStop(); });
  co_await engine::WaitForSeconds(kPayDelay);

  UserControl* user = UserControl::Instance;
  if (!user || !user->SData) co_return;
  PayGold(go.get(), id, idx, beginPos, flag);
  RollKillSeasons(id, idx);
  RecordKill(*user, id);
  user->KillMonsterToMonsterStatisticsData(id, idx);
  SmallGameManager* games = user->m_SmallGameManager.get();
  if (games && games->MinAutoBattle) {
    const double banked = games->MinAutoBattle->KillMonsterAddTime();
    if (banked > 0) fieldviews::ShowFloatingText(beginPos, banked, fieldviews::RewardKind::AutoBattle);
  }
  fieldviews::ShowFloatingText(beginPos, user->AddPlayerExp(id, idx), fieldviews::RewardKind::Exp);
  if (games && games->MinAnger && games->MinAnger->AddAnger(kRagePerKill))
    fieldviews::ShowFloatingText(beginPos, kRagePerKill, fieldviews::RewardKind::Rage);

  engine::GameObject* body = go.get();
  if (!body) co_return;
  // A tween still running would go on moving a body that is parked or about to be destroyed.
  engine::tween::Kill(body->transform());
  const PixelMonster* pm = body->GetComponent<PixelMonster>();
  // A tide clone belongs to no pool slot, so it is destroyed; a conveyor slime is still listed in
  // MonsterControl and must survive for its next turn.
  if (pm && pm->MonsterAnger)
    engine::Destroy(body);
  else
    Park(*body);
}

void GameControl::KillHouse(engine::GameObject* go, int /*id*/, engine::Collider2D* coll) {
  UserControl* user = UserControl::Instance;
  SmallGameManager* games = user ? user->m_SmallGameManager.get() : nullptr;
  // The meter may be missing; the -1 and the door still show then, as they depend only on coll.
  if (games && games->MinAnger) games->MinAnger->AddAnger(-1);
  if (coll) {
    fieldviews::ShowFloatingText(coll->transform().position(), -1, fieldviews::RewardKind::Rage);
    if (engine::FeedbackPlayer* door = engine::FindFeedbackPlayer(coll->gameObject(), "Door")) door->PlayFeedbacks();
  }
  if (go) engine::tween::Kill(go->transform());
  PlaySound(AudioClipType::MonstersattacktheirhometownOpenthedoor);
}
