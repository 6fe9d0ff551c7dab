/*
 * Shows the two save-upload dialogs by picking their texts for the current language and handing
 * them, with the caller's callbacks, to the current TipsView. Nothing is kept here: the callbacks
 * move into the lambda given to the view. Without a tips layer both functions return silently and
 * no callback runs, so a caller that depends on an answer has to ask CanShow first.
 */
#include "ui/SaveNotices.h"

#include <utility>

#include "toolkit/ToolsManager.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace savenotices {

namespace {

constexpr const char* kNotStoredTitle = "进度未能保存`進度未能保存`Progress not saved";
constexpr const char* kNotStoredText =
    "您的进度未能保存到游戏服务器（{0}）。您可以重试，或仍然退出并放弃上次保存之后的进度。"
    "`您的進度未能保存到遊戲伺服器（{0}）。您可以重試，或仍然退出並放棄上次保存之後的進度。"
    "`Your progress could not be saved on the game server ({0}). Retry, or quit anyway and lose the progress since the "
    "last save.";
constexpr const char* kRetry = "重试`重試`Retry";
constexpr const char* kQuitAnyway = "仍然退出`仍然退出`Quit anyway";

constexpr const char* kNewerTitle = "云端有更新的进度`雲端有更新的進度`Newer progress in the cloud";
constexpr const char* kNewerText =
    "游戏服务器上保存着此账号更新的进度，来自另一台设备。为了不覆盖它，本设备之后的进度不再上传。"
    "`遊戲伺服器上保存著此帳號更新的進度，來自另一台裝置。為了不覆蓋它，本裝置之後的進度不再上傳。"
    "`The game server holds newer progress of this account, from another device. So as not to overwrite it, this "
    "device's progress is no longer sent.";
constexpr const char* kLoadNewer = "载入新进度`載入新進度`Load it";
constexpr const char* kQuit = "退出游戏`退出遊戲`Quit";

std::string Text(const char* forms) { return ToolsManager::GetTextLanguageOf(forms); }

// Expects the one form already picked by Text: only the first {0} is replaced, so in the joined
// forms just the first language would get the reason. A text without the marker comes back
// unchanged.
std::string WithWhy(const std::string& text, const std::string& why) {
  std::string filled = text;
  if (const auto at = filled.find("{0}"); at != std::string::npos) filled.replace(at, 3, why);
  return filled;
}

}  // namespace

bool CanShow() { return UIControl::CurrentTipsView() != nullptr; }

void ShowQuitNotStored(const std::string& why, std::function<void()> retry, std::function<void()> quitAnyway) {
  TipsView* tips = UIControl::CurrentTipsView();
  if (!tips) return;
  tips->ShowQuestion(
      Text(kNotStoredTitle), WithWhy(Text(kNotStoredText), why), Text(kRetry), Text(kQuitAnyway),
      [retry = std::move(retry), quitAnyway = std::move(quitAnyway)](CallbackType type, double) {
        // Whatever type other than Confirm the view reports counts as quitting anyway.
        const auto& answer = type == CallbackType::Confirm ? retry : quitAnyway;
        if (answer) answer();
      },
      0);
}

// quitting changes only the button's label; done runs the same way in both cases.
void ShowNewerCopyInCloud(bool quitting, std::function<void()> done) {
  TipsView* tips = UIControl::CurrentTipsView();
  if (!tips) return;
  tips->ShowNotice(
      Text(kNewerTitle), Text(kNewerText), Text(quitting ? kQuit : kLoadNewer),
      [done = std::move(done)](CallbackType, double) {
        if (done) done();
      },
      0);
}

}  // namespace savenotices
