// The start scene: the first-launch notice with its two agreement texts, and the
// description overlay opened from the icon.

#include "core/startup/GameScenes.h"
#include "core/startup/PrivacyControl.h"
#include "core/startup/SceneWidgets.h"
#include "core/startup/StartSceneViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "toolkit/Widgets.h"

namespace startup {

namespace {

// Each text holds its simplified Chinese, traditional Chinese and English forms in that order,
// separated by backquotes; a backquote inside a sentence would break the split.
constexpr const char* kNoticeText =
    "欢迎来到布林德维克！开始游戏前，请阅读并同意《用户协议》与《隐私政策》。我们只在提供游戏服务所需的范围内处理您的信"
    "息。"
    "`歡迎來到布林德維克！開始遊戲前，請閱讀並同意《用戶協議》與《隱私政策》。我們只在提供遊戲服務所需的範圍內處理您的"
    "資訊。"
    "`Welcome to Brindlewick! Before you play, please read and accept the User Agreement and the Privacy Policy. We "
    "process your information only as far as the game's services need it.";
constexpr const char* kUserAgreementText =
    "用户协议：本游戏为单机放置游戏，存档保存在游戏服务器上。请勿利用漏洞或外挂影响游戏数据；礼包码仅限本人兑换。"
    "`用戶協議：本遊戲為單機放置遊戲，存檔保存在遊戲伺服器上。請勿利用漏洞或外掛影響遊戲數據；禮包碼僅限本人兌換。"
    "`User Agreement: this is a single-player idle game whose save is kept on the game server. Do not use flaws or "
    "cheats to alter game data; gift codes may be redeemed by their owner only.";
constexpr const char* kPrivacyPolicyText =
    "隐私政策：我们保存您的存档、登录天数与魔法瓶余额，用于同步进度与发放奖励；广告与商店服务按其各自的政策处理数据。"
    "`隱私政策：我們保存您的存檔、登入天數與魔法瓶餘額，用於同步進度與發放獎勵；廣告與商店服務按其各自的政策處理數據。"
    "`Privacy Policy: we keep your save, your login days and your magic-bottle balance to sync your progress and grant "
    "rewards; the ad and store services handle data under their own policies.";
constexpr const char* kDescriptionText =
    "布林德维克是一款放置点击游戏：英雄自动前进击败史莱姆，矿场在您离线时也持续产出金币。"
    "`布林德維克是一款放置點擊遊戲：英雄自動前進擊敗史萊姆，礦場在您離線時也持續產出金幣。"
    "`Brindlewick is an idle clicker: the hero marches on and defeats slimes, and the mines keep paying gold while you "
    "are away.";

constexpr const char* kAccept = "同意并进入`同意並進入`Accept and play";
constexpr const char* kClose = "关闭`關閉`Close";
constexpr const char* kUserAgreement = "《用户协议》`《用戶協議》`User Agreement";
constexpr const char* kPrivacyPolicy = "《隐私政策》`《隱私政策》`Privacy Policy";
constexpr const char* kNotice = "用户协议与隐私政策`用戶協議與隱私政策`Agreement and privacy";
constexpr const char* kMoreInfo = "了解更多`了解更多`Learn more";
constexpr const char* kAbout = "关于游戏`關於遊戲`About the game";

using views::Look;
using views::Widget;
constexpr views::Box kScreen = views::kFullScreen;

// Builds the notice with the agreement panel inside it, then links the two through
// m_GameAgreement.
void BuildNotice(engine::GameObject* root) {
  // GameDesc1View binds by path, not by caption: ButtonPlay1 closes the notice and ButtonPlay2
  // goes on to the login scene. Swapping the captions alone would make the accept button just
  // close the page. The two agreement buttons stand 470 apart and are 440 wide, which leaves a gap
  // of 30.
  engine::GameObject* notice = BuildPanel(root, "GameDesc1",
                                          {{"", Widget::Picture, kScreen},
                                           {"Text", Widget::Label, {0, 400, 920, 600}, kNoticeText},
                                           {"ButtonPlay1", Widget::Button, {0, -540, 800, 140}},
                                           {"ButtonPlay1/Text", Widget::Label, {}, kClose},
                                           {"ButtonPlay2", Widget::Button, {0, -330, 800, 160}},
                                           {"ButtonPlay2/Text", Widget::Label, {}, kAccept},
                                           {"Button1", Widget::Button, {-235, 0, 440, 130}},
                                           {"Button1/Text", Widget::Label, {}, kUserAgreement},
                                           {"Button2", Widget::Button, {235, 0, 440, 130}},
                                           {"Button2/Text", Widget::Label, {}, kPrivacyPolicy}},
                                          {{"", Look::Page},
                                           {"Text", Look::Paragraph},
                                           {"Button1", Look::Inset},
                                           {"Button2", Look::Inset},
                                           {"ButtonPlay1", Look::Quiet}});
  // A child of the notice, so hiding the notice hides it too. Both texts use the same box because
  // GameAgreementView::Show activates exactly one of them. The name ButtonPlay can repeat the
  // scene button's, as each view searches from its own object.
  engine::GameObject* agreement =
      BuildPanel(notice, "GameAgreement",
                 {{"", Widget::Picture, kScreen},
                  {"ScrollViewConversation1", Widget::Label, {0, 250, 920, 1100}, kUserAgreementText},
                  {"ScrollViewConversation2", Widget::Label, {0, 250, 920, 1100}, kPrivacyPolicyText},
                  {"ButtonPlay", Widget::Button, {0, -700, 640, 150}},
                  {"ButtonPlay/Text", Widget::Label, {}, kClose}},
                 {{"", Look::Page}, {"ScrollViewConversation1", Look::Paragraph}, {"ScrollViewConversation2", Look::Paragraph}});
  agreement->SetActive(false);  // until one of the two texts is asked for
  agreement->AddComponent<GameAgreementView>();
  // ShowAgreement reads the handle when a text button is clicked, so setting it after AddComponent
  // is early enough; with an empty handle those clicks do nothing.
  notice->AddComponent<GameDesc1View>()->m_GameAgreement = agreement->handle();
}

void BuildDescription(engine::GameObject* root) {
  // GameDescView::Awake hides ButtonDesc2 and binds ButtonPlay by these paths, so a renamed piece
  // must be renamed there as well.
  BuildPanel(root, "GameDesc",
             {{"", Widget::Picture, kScreen},
              {"Text", Widget::Label, {0, 300, 920, 500}, kDescriptionText},
              {"ButtonDesc2", Widget::Button, {0, -250, 640, 150}},
              {"ButtonDesc2/Text", Widget::Label, {}, kMoreInfo},
              {"ButtonPlay", Widget::Button, {0, -480, 640, 150}},
              {"ButtonPlay/Text", Widget::Label, {}, kClose}},
             {{"", Look::Page}, {"Text", Look::Paragraph}})
      ->AddComponent<GameDescView>();
}

}  // namespace

// Builds the canvas, the two standing buttons and the two pages, then the controller.
// PrivacyControl looks up ButtonPlay, GameDesc and GameDesc1 from its own object, so all three are
// made directly under this root.
void BuildStartScene() {
  EnsureSurvivingHubs();
  engine::GameObject* root = engine::ui::CreateCanvas("Privacy");
  BuildPanel(root, "ButtonPlay", {{"", Widget::Button, {0, -260, 760, 160}}, {"Text", Widget::Label, {}, kNotice}});
  engine::GameObject* icon = BuildPanel(
      root, "Icon16", {{"", Widget::Button, {0, -470, 760, 140}}, {"Text", Widget::Label, {}, kAbout}}, {{"", Look::Quiet}});
  // The notice is made after the description, so as the later sibling it is drawn on top while
  // both are active.
  BuildDescription(root);
  BuildNotice(root);
  // Added once the pages exist, since its Awake hides GameDesc and shows GameDesc1 by name. The
  // click handler below captures this pointer, and the icon belongs to the same root.
  auto* privacy = root->AddComponent<PrivacyControl>();
  // The icon opens the description; it is the scene's own wiring.
  icon->GetComponent<engine::ui::Button>()->onClick.AddPersistentListener([privacy] {
    // Played by hand because this listener goes straight onto the button, while the views pass
    // their clip to OnClickAddListener.
    toolkit::PlaySound(AudioClipType::DefaultButton);
    privacy->OnClickIcon16();
  });
}

}  // namespace startup
