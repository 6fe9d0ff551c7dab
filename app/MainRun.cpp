#include "MainRun.h"

#include "PanelBuyer.h"
#include "RealTimeFrames.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "core/startup/GameScenes.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/SceneControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

namespace {

// How long the run waits for the server's time, which stamps a new game.
constexpr double kTimeReplySeconds = 5;
constexpr const char* kCollectButton = "UIControl/SmallGameView/GameOffLineView/View/ButtonCancel";
constexpr const char* kReleaseButton = "UIControl/SmallGameView/GameAnger/GameObject/ButtonOpen";

std::unique_ptr<SavedData> ReadSave(const std::string& saveFile, std::string& error) {
  if (saveFile.empty()) {
    auto save = std::make_unique<SavedData>();
    save->Init();
    return save;
  }
  std::ifstream file(saveFile, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::unique_ptr<SavedData> save = file ? ToolsJson::LoadJsonFile3<SavedData>(text.str()) : nullptr;
  if (!save) error = "the save " + saveFile + " cannot be read";
  return save;
}

// The player's hand: collects the offline earnings when their page waits,
// releases a full rage meter's tide from its page, and taps each standing mimic
// twice, one tap every other frame.
class ScriptedPlayer {
 public:
  void Act(UserControl& user) {
    if (engine::GameObject::Find(kCollectButton)) engine::ui::Input::Click(kCollectButton);
    ReleaseTide(user);
    TapMimics();
  }

 private:
  void ReleaseTide(UserControl& user) {
    MinGameAnger* rage = user.m_SmallGameManager ? user.m_SmallGameManager->MinAnger.get() : nullptr;
    SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr;
    if (!rage || !window || rage->m_Start != ActivityStatus::Satisfy) return;
    window->ShowView(FunType::GameAnger);
    engine::ui::Input::Click(kReleaseButton);
  }
  void TapMimics() {
    ++frame_;
    if (engine::DeviceInput::GetMouseButton(0)) {
      engine::DeviceInput::ReleasePointer();
      return;
    }
    if (frame_ % 2 != 0) return;
    SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!scene || !camera) return;
    for (int slot = 1; slot <= SceneControl::kMimicSlots; ++slot) {
      engine::GameObject* mimic = scene->GetMimic(std::to_string(slot));
      if (!mimic || mimic->IsDestroyed()) continue;
      const engine::Vector3 at = camera->WorldToScreenPoint(mimic->transform().position() + engine::Vector3{0, 0.4f, 0});
      engine::DeviceInput::PressPointer({at.x, at.y});
      return;
    }
  }
  long long frame_ = 0;
};

}  // namespace

bool RunMain(int gameSeconds, const std::string& saveFile, bool buy, std::ostream& out, std::string& error) {
  std::unique_ptr<SavedData> save = ReadSave(saveFile, error);
  if (!save) return false;
  startup::EnsureSurvivingHubs();
  auto* user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
  app::RunFramesUntil([user] { return user->m_Timestamp.Times > 0; }, kTimeReplySeconds);
  // A new game starts now: it has been away for no time.
  if (saveFile.empty()) save->LastSavedTimer = user->GetTime();
  save->CheckData();
  user->SData = std::move(save);
  user->InitEffectDataValue();
  user->CreateSmallGameManager();
  const int startTide = static_cast<int>(user->SData->GetGameData(GameDataType::MinGameAngerNum));
  engine::SceneManager::LoadScene(startup::kMainScene);

  engine::Runner runner(app::kFrameSeconds);
  ScriptedPlayer player;
  app::PanelBuyer buyer;
  const int until = user->m_CurrentTimer + gameSeconds;
  while (user->m_CurrentTimer < until) {
    runner.Step();
    player.Act(*user);
    if (buy) buyer.Act(*user);
  }
  const SavedData& end = *user->SData;
  out << "Main ran " << gameSeconds << " game seconds from " << (saveFile.empty() ? "a new game" : saveFile)
      << " (the road from StartGame to Main is not part of the game yet): gold "
      << ToolsManager::NumFormat(user->GetCoins(CoinType::GoldenCoin)) << ", player level " << end.PlayerLevel
      << ", kills " << user->GetMonstersKillNum() << ", tides "
      << static_cast<int>(end.GetGameData(GameDataType::MinGameAngerNum)) - startTide << std::endl;
  if (buy) buyer.Report(out);
  return true;
}
