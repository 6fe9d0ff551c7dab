// The field controller's life: publishing itself, the battle kind, and the
// start-up sequence of "Main".
#include "core/world/GameControl.h"

#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/RoleControl.h"
#include "core/world/SceneControl.h"
#include "platform/tween/Tween.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/SmallGameView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

GameControl* GameControl::Instance = nullptr;

void GameControl::Awake() {
  Instance = this;
  if (GameConfig::Instance) GameConfig::Instance->SetBattleType(BattleTypes::GameControlBattle);
}

void GameControl::Start() {
  UserControl* user = UserControl::Instance;
  // Without a loaded save the whole sequence is skipped, the sound and the background included.
  if (!user || !user->SData) return;
  if (user->m_SmallGameManager) user->m_SmallGameManager->Init();
  if (RoleControl* hero = user->GetRoleControl(0).get()) hero->InitRole();
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->Close();
  user->Calc();
  user->CalcBuildingsProduce(0);
  user->CalcBuildingsProduceAtBoostEnds();
  // The argument is one less than the stored number: 5 passes 4.
  user->MatchOutput(user->SData->BattleDatas.L - 1);
  // The window is null without a UIControl; the offline page is then left out and the start goes
  // on.
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(FunType::GameOffLineView);
  // The chosen music starts once the jukebox small game is part of the game.
  if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(AudioClipType::StartGame);
  if (SceneControl* scene = m_SceneControl.get()) scene->SetBG(user->GetSettingsByType(SettingType::GameBGIdx));
  fieldviews::InitMonstersView();
}

// KillAll takes no target, so disabling this object also ends tweens that others started.
void GameControl::OnDisable() { engine::tween::KillAll(); }

void GameControl::OnDestroy() {
  // If the next field's Awake has already replaced Instance, the old one's destruction must not
  // clear it.
  if (Instance == this) Instance = nullptr;
}
