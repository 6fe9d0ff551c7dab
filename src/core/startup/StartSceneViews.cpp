/*
 * Runs the start scene's pages: each view binds its buttons in Awake and closes by deactivating
 * its own object, so a closed page can be shown again. The notice leads on to the login scene and
 * opens the agreement panel with a flag that picks the text.
 */
#include "core/startup/StartSceneViews.h"

#include "core/startup/GameScenes.h"
#include "core/startup/LoginState.h"
#include "platform/prefs/PlayerPrefs.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace {

void Bind(engine::Component& view, const char* button, CallbackFun call) {
  ToolsManager::OnClickAddListener(view.gameObject().FindChild(button), std::move(call), AudioClipType::DefaultButton);
}

}  // namespace

void GameDesc1View::Awake() {
  Bind(*this, "ButtonPlay1", [this] { Close(); });
  Bind(*this, "ButtonPlay2", [this] { Open(); });
  Bind(*this, "Button1", [this] { Button1(); });
  Bind(*this, "Button2", [this] { Button2(); });
  // A stored value such as "TapTap" takes the same path as the accept button; an empty one leaves
  // the notice up.
  if (!engine::PlayerPrefs::GetString(startup::kLoginStateKey).empty()) Open();
}

void GameDesc1View::Open() {
  gameObject().SetActive(false);
  ToolsManager::LoadScene(startup::kLoginScene);
}

void GameDesc1View::Close() { gameObject().SetActive(false); }

void GameDesc1View::Button1() { ShowAgreement(1); }

void GameDesc1View::Button2() { ShowAgreement(2); }

void GameDesc1View::ShowAgreement(int flag) {
  // An empty handle or a panel without the view both end as null, and the click does nothing.
  if (auto* agreement = m_GameAgreement ? m_GameAgreement->GetComponent<GameAgreementView>() : nullptr)
    agreement->Show(flag);
}

void GameAgreementView::Awake() {
  Bind(*this, "ButtonPlay", [this] { Close(); });
}

void GameAgreementView::Show(int flag) {
  gameObject().SetActive(true);
  toolkit::SetChildActive(&gameObject(), "ScrollViewConversation1", flag == 1);
  toolkit::SetChildActive(&gameObject(), "ScrollViewConversation2", flag != 1);
}

void GameAgreementView::Close() { gameObject().SetActive(false); }

void GameDescView::Awake() {
  toolkit::SetChildActive(&gameObject(), "ButtonDesc2", false);
  Bind(*this, "ButtonPlay", [this] { Close(); });
}

void GameDescView::Close() { gameObject().SetActive(false); }
