// The "StartGame" scene: the letter on which start-up stops when the save cannot
// be had, its controller, and the player state, which survives the scene.

#include "core/startup/GameScenes.h"
#include "core/startup/SceneWidgets.h"
#include "core/startup/StartGameControl.h"
#include "core/state/UserControl.h"
#include "platform/ui/Canvas.h"

namespace startup {

namespace {

// Adjacent literals join with nothing between them, so the English pieces carry their own trailing
// spaces and the backquote that separates two language forms is written out.
constexpr const char* kLetterText =
    "亲爱的玩家：我们暂时无法读取您在服务器上的存档。为保护您的进度，游戏不会用新存档覆盖它。请稍后再试，或加入玩家群联系"
    "我们，并附上下方的信息。"
    "`親愛的玩家：我們暫時無法讀取您在伺服器上的存檔。為保護您的進度，遊戲不會用新存檔覆蓋它。請稍後再試，或加入玩家群聯"
    "繫我們，並附上下方的資訊。"
    "`Dear player, your save on the game server cannot be read right now. To keep your progress safe, the game will not "
    "replace it with a new one. Please try again later, or join the player group and send us the lines below.";
constexpr const char* kQuit = "退出游戏`退出遊戲`Quit";
constexpr const char* kJoinGroup = "加入玩家群`加入玩家群`Join the group";

using views::Look;
using views::Widget;

}  // namespace

void BuildStartGameScene() {
  EnsureSurvivingHubs();
  engine::GameObject* canvas = engine::ui::CreateCanvas("StartGame");
  // "Desc" gets no text here because StartGameControl::Start fills it with the version and the
  // player's id. The two buttons stand 440 apart and are 400 wide, which leaves a gap of 40.
  engine::GameObject* letter = BuildPanel(canvas, "Letter",
                                          {{"", Widget::Picture, {0, 0, 960, 1100}},
                                           {"Text", Widget::Label, {0, 230, 860, 440}, kLetterText},
                                           {"Desc", Widget::Label, {0, -110, 860, 140}},
                                           {"ButtonPlay", Widget::Button, {-220, -400, 400, 150}},
                                           {"ButtonPlay/Text", Widget::Label, {}, kQuit},
                                           {"Button", Widget::Button, {220, -400, 400, 150}},
                                           {"Button/Text", Widget::Label, {}, kJoinGroup}},
                                          {{"Text", Look::Paragraph}, {"Desc", Look::Caption}, {"ButtonPlay", Look::Quiet}});
  // Awake can hide the letter only if m_Letter is already set when it runs, so the handles are
  // filled in right after the component is added.
  auto* control = canvas->AddComponent<StartGameControl>();
  control->m_Letter = letter->handle();
  control->m_Desc = letter->FindChild("Desc")->handle();
  // The player state survives the scene, so a second visit finds the instance and must not create
  // another one.
  if (!UserControl::Instance) engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
}

}  // namespace startup
