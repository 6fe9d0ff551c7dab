/*
 * Plays "Main" headless with scripted input and closes the game through its own save upload.
 * RunMain checks that a save is loaded, lets PlayMain step frames, prints the result and then
 * waits for the quit to be answered. In PlayMain the engine steps first, then ScriptedPlayer and
 * the optional buyer act on what that frame left on screen. UseSaveFile comes before all this, as
 * the start-up road reads the text it leaves in UserControl.
 */
#include "MainRun.h"

#include "PanelBuyer.h"
#include "RealTimeFrames.h"

#include <array>
#include <fstream>
#include <sstream>

#include "core/startup/GameScenes.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/SceneControl.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FoundObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/Saturating.h"
#include "toolkit/ToolsManager.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

namespace {

constexpr const char* kCollectButton = "UIControl/SmallGameView/GameOffLineView/View/ButtonCancel";
constexpr const char* kReleaseButton = "UIControl/SmallGameView/GameAnger/GameObject/ButtonOpen";
// A save upload ends within the requests' time-out (15 s), twice after a clock refusal.
constexpr double kUploadWaitSeconds = 35;

// The player's hand: collects the offline earnings when their page waits,
// releases a full rage meter's tide from its page, and taps each standing mimic
// twice, one tap every other frame.
class ScriptedPlayer {
 public:
  // Called once after each frame; TapMimics counts these calls to time its presses.
  void Act(UserControl& user) {
    if (engine::GameObject* collect = collect_.Active()) engine::ui::Input::Click(collect);
    ReleaseTide(user);
    TapMimics();
  }

 private:
  void ReleaseTide(UserControl& user) {
    MinGameAnger* rage = user.m_SmallGameManager ? user.m_SmallGameManager->MinAnger.get() : nullptr;
    SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr;
    // The tide is released only while the meter's status is Satisfy; in any other state the page
    // stays as it is.
    if (!rage || !window || rage->m_Start != ActivityStatus::Satisfy) return;
    // The page is shown before the tap, because the release button sits on it.
    window->ShowView(FunType::GameAnger);
    engine::ui::Input::Click(kReleaseButton);
  }
  // A press lasts from one call to the next. Call 2 presses, call 3 finds the button down and
  // releases it, call 4 presses again. The lowest standing slot is served first, one press a call,
  // so a mimic is tapped until it is gone before the next slot gets its turn.
  void TapMimics() {
    ++frame_;
    if (engine::DeviceInput::GetMouseButton(0)) {
      engine::DeviceInput::ReleasePointer();
      return;
    }
    if (frame_ % 2 != 0) return;
    SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr;
    if (!scene) return;
    for (int slot = 1; slot <= SceneControl::kMimicSlots; ++slot) {
      engine::GameObject* mimic = scene->GetMimic(kSlotNames[slot]);
      if (!mimic || mimic->IsDestroyed()) continue;
      const engine::Camera* camera = engine::Camera::main();
      if (!camera) return;
      // Aims 0.4 units above the mimic's position, converted to the screen point the pointer
      // needs.
      const engine::Vector3 at = camera->WorldToScreenPoint(mimic->transform().position() + engine::Vector3{0, 0.4f, 0});
      engine::DeviceInput::PressPointer({at.x, at.y});
      return;
    }
  }
  // The slots' names, their numbers as text.
  static inline const std::array<std::string, SceneControl::kMimicSlots + 1> kSlotNames = [] {
    // Slots count from 1, so entry 0 stays empty and the slot number is the index.
    std::array<std::string, SceneControl::kMimicSlots + 1> names;
    for (int slot = 1; slot <= SceneControl::kMimicSlots; ++slot) names[slot] = std::to_string(slot);
    return names;
  }();
  engine::FoundObject collect_{kCollectButton};
  long long frame_ = 0;
};

}  // namespace

bool UseSaveFile(const std::string& saveFile, std::string& error) {
  std::ifstream file(saveFile, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // The parse only proves that the text is a save; its result is dropped and the raw text is
  // handed on.
  if (!file || !ToolsJson::LoadJsonFile3<SavedData>(text.str())) {
    error = "the save " + saveFile + " cannot be read";
    return false;
  }
  UserControl::SaveInPlaceOfDownload = text.str();
  return true;
}

// The length is measured on the save's own timer, not in frames or real time: from 120, a run of 5
// ends at 125. A quit request ends it sooner.
void PlayMain(int gameSeconds, app::PanelBuyer* buyer) {
  UserControl* user = UserControl::Instance;
  if (!user) return;
  engine::Runner runner(app::kFrameSeconds);
  ScriptedPlayer player;
  const int until = user->m_CurrentTimer + gameSeconds;
  // Instance is tested first, so user is not read once the instance is gone.
  while (UserControl::Instance && user->m_CurrentTimer < until && !engine::Application::State().quitRequested) {
    runner.Step();
    player.Act(*user);
    if (buyer) buyer->Act(*user);
  }
}

bool RunMain(int gameSeconds, const std::string& saveFile, bool buy, std::ostream& out, std::string& error) {
  UserControl* user = UserControl::Instance;
  if (!user || !user->SData || engine::SceneManager::GetActiveSceneName() != startup::kMainScene) {
    error = "the start-up road left no save to play in Main";
    return false;
  }
  // A save never uploaded is the road's new game.
  const std::string from = !saveFile.empty() ? saveFile : user->SData->DataOrder == 0 ? "a new game" : "a saved game";
  // The save's tide counter runs on across sessions, so its start value is taken off in the
  // report: 12 before and 14 after gives 2 tides.
  const int startTide = toolkit::SaturatingInt(user->SData->GetGameData(GameDataType::MinGameAngerNum));

  app::PanelBuyer buyer;
  PlayMain(gameSeconds, buy ? &buyer : nullptr);
  const SavedData& end = *user->SData;
  out << "Main ran " << gameSeconds << " game seconds from " << from << ": gold "
      << ToolsManager::NumFormat(user->GetCoins(CoinType::GoldenCoin)) << ", player level " << end.PlayerLevel
      << ", kills " << user->GetMonstersKillNum() << ", tides "
      << toolkit::SaturatingAdd(toolkit::SaturatingInt(end.GetGameData(GameDataType::MinGameAngerNum)), -startTide)
      << std::endl;
  if (buy) buyer.Report(out);

  // The player's close: the save is uploaded and the game ends once the server stored it.
  engine::Application::RequestQuit();
  // Either outcome ends the wait: the quit went through, or the upload left a problem to report.
  const auto answered = [user] { return engine::Application::State().quitRequested || !user->QuitProblem().empty(); };
  if (!app::RunFramesUntil(answered, kUploadWaitSeconds)) {
    error = "the save upload did not finish";
    return false;
  }
  // The wait is also true for a failed upload; quitRequested tells the two apart.
  if (!engine::Application::State().quitRequested) {
    error = "the game server did not store the save (" + user->QuitProblem() + ")";
    return false;
  }
  return true;
}
