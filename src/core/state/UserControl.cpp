#include "core/state/UserControl.h"

#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "platform/engine/Application.h"
#include "ui/ButtonBarView.h"
#include "ui/UIControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "platform/engine/Time.h"

UserControl* UserControl::Instance = nullptr;

namespace {

// The hub's tuning constants, or their shipped values while there is no hub.
int TimesInterval() { return GameConfig::Instance ? GameConfig::Instance->TimesInterval : 300; }
int SavedInterval() { return GameConfig::Instance ? GameConfig::Instance->SavedInterval : 120; }

}  // namespace

void UserControl::Awake() {
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  m_UpdataTimer = static_cast<float>(TimesInterval());
  m_SavedTimer = static_cast<float>(SavedInterval());
  // The player's quit waits for the save uploads in flight.
  engine::Application::AddQuitCheck([] { return !Instance || Instance->AllowQuit(); });
  GetTimestamp();
}

void UserControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void UserControl::Update() {
  SendNextSignedRequest();
  m_SecondTimer += static_cast<float>(engine::Time::deltaTime());
  if (m_SecondTimer < 1.0f) return;
  // One game second per frame at most; a long frame's rest ticks on later frames.
  m_CurrentTimer += 1;
  m_SecondTimer -= 1.0f;
  if (m_UpdataTimer <= static_cast<float>(m_CurrentTimer)) {
    m_UpdataTimer = static_cast<float>(m_CurrentTimer + TimesInterval());
    GetTimestamp();
  }
  m_ClickDelayManager.Update();
  if (!IsStartGame()) return;
  UpdateActivity();
  // An autosave that fell due in another state is made on the first StartGame tick.
  if (m_SavedTimer <= static_cast<float>(m_CurrentTimer)) {
    m_SavedTimer = static_cast<float>(m_CurrentTimer + SavedInterval());
    SavePlyaerData("自动保存");
  }
}

void UserControl::UpdateActivity() {
  m_PaidUpTimer = GetTime();
  SData->AccumulatedGameTimer += 1;
  SettlementBuildingsCoin();
  SettlementMatchOutput();
  if (m_SmallGameManager) m_SmallGameManager->Update();
  const GameConfig* hub = GameConfig::Instance;
  if (!hub) return;
  // The two passes alternate, so no second runs both; what either unlocks lights
  // its tab's red dot.
  ButtonBarView* tabs = UIControl::Instance ? UIControl::Instance->GetButtonBarView() : nullptr;
  if (m_CurrentTimer % 2 != 0) {
    if (hub->m_AchievementsConfig->CheckAchievementUnlock() > 0) {
      if (tabs) tabs->ShowRedDot(FunType::ButtonBarView_ButtonAchievements, true);
      CalcBuildingsProduce(0);
    }
  } else if (hub->m_BuffsConfig->CheckBuffUnlock() > 0 && tabs) {
    tabs->ShowRedDot(FunType::ButtonBarView_BuffsView, true);
  }
}

void UserControl::OnGameEvent(const engine::GameEvent& event) {
  if (event.EventName == engine::EnumToName(TSEvent::BuffsStateBuy)) CalcBuildingsProduce(0);
}

int UserControl::GetPaidUpTime() const {
  const int stamp = SData ? SData->LastSavedTimer : 0;
  return m_PaidUpTimer && *m_PaidUpTimer > stamp ? *m_PaidUpTimer : stamp;
}

bool UserControl::IsStartGame() const { return SData && SData->IsGameState == GameState::StartGame; }

engine::OrderedMap<SettingType, int>* UserControl::GetSettings() { return SData ? &SData->Settings : nullptr; }

int UserControl::GetSettingsByType(SettingType type) const {
  if (!SData) return -1;
  const int* value = SData->Settings.Get(type);
  return value ? *value : -1;
}

void UserControl::SetSettingsByType(SettingType type, int value) {
  if (SData) SData->Settings.insert_or_assign(type, value);
}
