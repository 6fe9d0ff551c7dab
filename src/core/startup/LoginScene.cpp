// The "Login" scene: the sign-in and sign-out buttons, the update panel and the
// controller that survives it.

#include "core/startup/GameScenes.h"
#include "core/startup/LoginManager.h"
#include "core/startup/SceneWidgets.h"
#include "platform/ui/Canvas.h"

namespace startup {

namespace {

constexpr const char* kSignOut = "退出登录`登出`Sign out";
constexpr const char* kNewVersion =
    "发现新版本，建议更新后继续游戏。`發現新版本，建議更新後繼續遊戲。`A new version is out; updating is recommended.";
constexpr const char* kLater = "稍后再说`稍後再說`Later";
constexpr const char* kUpdate = "立即更新`立即更新`Update";

using views::Look;
using views::Widget;

}  // namespace

void BuildLoginScene() {
  EnsureSurvivingHubs();
  engine::GameObject* canvas = engine::ui::CreateCanvas("Login");
  // The sign-in button's label is written when the button is bound.
  engine::GameObject* play =
      BuildPanel(canvas, "ButtonPlay", {{"", Widget::Button, {0, -420, 760, 170}}, {"Text", Widget::Label}});
  engine::GameObject* quit = BuildPanel(
      canvas, "ButtonQuit", {{"", Widget::Button, {0, -630, 760, 140}}, {"Text", Widget::Label, {}, kSignOut}},
      {{"", Look::Quiet}});
  engine::GameObject* update = BuildPanel(canvas, "UpdateVersion",
                                          {{"", Widget::Picture, {0, 0, 920, 720}},
                                           {"Text", Widget::Label, {0, 120, 820, 340}, kNewVersion},
                                           {"ButtonPlay1", Widget::Button, {-215, -220, 380, 150}},
                                           {"ButtonPlay1/Text", Widget::Label, {}, kLater},
                                           {"ButtonPlay2", Widget::Button, {215, -220, 380, 150}},
                                           {"ButtonPlay2/Text", Widget::Label, {}, kUpdate}},
                                          {{"ButtonPlay1", Look::Quiet}});
  update->SetActive(false);  // until the server publishes a newer version

  // Its own root: the controller survives the scene, its buttons do not.
  auto* login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
  login->m_ButtonPlay = play->handle();
  login->m_ButtonQuit = quit->handle();
  login->m_UpdateVersion = update->handle();
}

}  // namespace startup
