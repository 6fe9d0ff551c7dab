/*
 * Sets the tutorial's village going and handles the death of its monsters. Awake publishes the
 * instance and the game state, and Start opens the create view and the music. SetIsAction(true)
 * prepares the hero and brings the three cameras to its body. KillMonster decides whether a
 * monster may die and marks it, then AutoKill plays the flinch, pays the coins, advances the story
 * and marks the body dead, with waits in between.
 */
#include "core/world/NoviceGameControl.h"

#include "config/AudioClipType.h"
#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "core/world/PixelMonster.h"
#include "core/world/RoleControl.h"
#include "platform/physics/Collider2D.h"
#include "ui/FullView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

NoviceGameControl* NoviceGameControl::Instance = nullptr;

namespace {

template <class F>
void ForEachMover(engine::GameObject& body, F f) {
  if (auto* flyer = body.GetComponent<MonsterFlyingController>()) f(*flyer);
  if (auto* walker = body.GetComponent<MonsterController>()) f(*walker);
}

// The camera follows body from now on and stands at its distance at once.
void JumpTo(CameraFollow* camera, const engine::GameObject& body) {
  if (!camera) return;
  camera->SetTarget(const_cast<engine::GameObject*>(&body), false);
  // A frozen axis keeps the camera's own coordinate. With the body at x 10, an offset of 1.4 and y
  // and z frozen, the camera lands at x 11.4 and keeps its height and depth.
  const engine::Vector3 goal = body.transform().position() + camera->offset;
  engine::Vector3 at = camera->transform().position();
  if (!camera->freazeX) at.x = goal.x;
  if (!camera->freazeY) at.y = goal.y;
  if (!camera->freazeZ) at.z = goal.z;
  camera->transform().SetPosition(at);
}

}  // namespace

void NoviceGameControl::Awake() {
  Instance = this;
  if (UserControl::Instance) UserControl::Instance->SetGameState(GameState::NoviceStartGame);
  if (GameConfig::Instance) GameConfig::Instance->SetBattleType(BattleTypes::NoviceGameControlBattle);
}

void NoviceGameControl::Start() {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->Close();
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->ShowCreateView();
  if (FeelControl::Instance) FeelControl::Instance->SetBackgroundMusicLoop(AudioClipType::NoviceVillage);
}

void NoviceGameControl::OnDestroy() {
  // Clears the pointer only if it is still this object, so a successor that has already registered
  // itself is not erased.
  if (Instance == this) Instance = nullptr;
}

void NoviceGameControl::SetIsAction(bool action) {
  m_IsAction = action;
  if (!action) return;
  RoleControl* hero = UserControl::Instance ? UserControl::Instance->GetRoleControl(0).get() : nullptr;
  if (!hero) return;
  hero->InitRoleNovice();
  // Fetched after InitRoleNovice, so the cameras follow the body the hero has once that call is
  // done.
  const engine::GameObject* body = hero->GetRoleObj();
  if (!body) return;
  for (CameraFollow* camera : {m_CameraFollow.get(), m_CameraFollow1.get(), m_CameraFollow2.get()}) JumpTo(camera, *body);
}

bool NoviceGameControl::KillMonster(engine::GameObject* go, int id, int idx, engine::Vector3 beginPos) {
  PixelMonster* pm = go ? go->GetComponent<PixelMonster>() : nullptr;
  if (!pm || pm->IsDying()) return false;
  if (!pm->CheckHP()) return false;
  // Set before the coroutine starts: a second call for the same body during the waits is turned
  // down above, so its coins are paid once.
  pm->SetIsDying(true);
  StartCoroutine(AutoKill(go->handle(), id, idx, beginPos));
  return true;
}

engine::Routine NoviceGameControl::AutoKill(engine::Handle<engine::GameObject> go, int id, int idx,
                                            engine::Vector3 beginPos) {
  co_await engine::WaitForSeconds(kFlinchDelay);
  if (!go) co_return;
  // With its box off, the body no longer takes part in collisions or triggers while the rest of
  // its death plays.
  if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (auto* pm = go->GetComponent<PixelMonster>()) pm->InjuredFront();
  ForEachMover(*go, [](MonsterMover& mover) { mover.SetStop(); });
  if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(AudioClipType::Hitthemonster6);
  co_await engine::WaitForSeconds(kPayDelay);

  UserControl* user = UserControl::Instance;
  // The body may have been destroyed during the wait, in which case nothing is paid and the story
  // does not advance.
  if (!go || !user || !user->SData) co_return;
  fieldviews::ShowFloatingText(beginPos, user->SettlementMonstersCoin(id, idx), fieldviews::RewardKind::Gold);
  fieldviews::StoryKillMonster();
  // Tested once more, because the payment and story calls have run since the last test.
  if (go) ForEachMover(*go, [](MonsterMover& mover) { mover.SetIsDead(true); });
}
