/*
 * Drives the first scene: Awake publishes the instance and hides the letter, Start wires the
 * letter and hands control to the player state's coroutine, and ShowLetter brings the letter back.
 */
#include "core/startup/StartGameControl.h"

#include "core/net/AppInfo.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

StartGameControl* StartGameControl::Instance = nullptr;

void StartGameControl::Awake() {
  Instance = this;
  if (m_Letter) m_Letter->SetActive(false);
}

void StartGameControl::Start() {
  // The letter's buttons play no click sound.
  if (m_Letter) {
    if (auto* quit = ToolsManager::OnClickAddListener1(m_Letter->FindChild("ButtonPlay"), TextType::Empty))
      quit->onClick.AddListener([] { engine::Application::Quit(); });
    if (auto* link = ToolsManager::OnClickAddListener1(m_Letter->FindChild("Button"), TextType::Empty))
      link->onClick.AddListener([] { engine::Application::OpenURL(AppInfo::QQ_URL_4()); });
  }
  UserControl* user = UserControl::Instance;
  if (m_Desc) toolkit::SetText(m_Desc.get(), "Version:" + engine::Application::version() + "\n" + (user ? user->GetGUID() : ""));
  // Started on the UserControl rather than on this component, because the player state outlives
  // the scene.
  if (user) user->StartCoroutine(user->StartUpRoad());
}

void StartGameControl::OnDestroy() {
  // Clears the pointer only if it is still this controller's, so one published later is kept.
  if (Instance == this) Instance = nullptr;
}

void StartGameControl::ShowLetter() {
  if (m_Letter) m_Letter->SetActive(true);
}
