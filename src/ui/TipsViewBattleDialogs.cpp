// The battle, reward and letter dialogs of the tips layer: the challenge's victory
// and defeat dialogs, the letter with its community links, the devil's-eye reward,
// the golden-key chests and the equipment tooltip.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "config/DevilsEyeInfo.h"
#include "config/GameConfig.h"
#include "config/RewardListData.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "smallgames/features/PlayerGroupLinks.h"
#include "smallgames/seasons/Festival.h"
#include "smallgames/seasons/SeasonRules.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/EquipmentsInfo.h"
#include "ui/RewardInfo.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

// The victory dialog's backdrop hint, in one form for every language.
constexpr const char* kLevelCompletedHint = "点击空自处领取奖励并退出战斗";
// From this challenge level the victory dialog offers the doubled reward.
constexpr int kDoubledRewardLevel = 30;
// The doubled reward's ad cycle: an ad at position 1, free at 2 and 3.
constexpr int kAdCycle = 3;
// The devil's-eye dialog offers an ad until this many were watched today.
constexpr int kDevilsEyeAds = 5;
// The devil's-eye sprite without an open festival season.
constexpr int kPlainEye = 1;
// The rewrite of the amounts waits 0.2 s before each of the six items and 0.5 s after the last, so
// a full run takes 6 * 0.2 + 0.5 = 1.7 s.
constexpr double kRewriteStepSeconds = 0.2, kRewriteEndSeconds = 0.5;
const char* const kRewardItems = "Scroll View/Viewport/Content/RewardList/Item";

SavedData* Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }

std::string Number(double value) { return ToolsManager::NumFormat(value); }

// The item number is glued straight onto the prefix and counts from 1, so ItemPath(4, "Image")
// ends in "RewardList/Item4/Image".
std::string ItemPath(int item, const char* child) {
  return std::string(kRewardItems) + std::to_string(item) + "/" + child;
}

// The six amounts of a reward, in the order of the victory dialog's items.
std::array<double, 6> RewardAmounts(const RewardListData& data) {
  // The order is tied to the item numbers: the hero count must stay fourth and the monster count
  // fifth, because the victory dialog puts the hero's icon on item 4 and the monster's on item 5.
  return {data.lanping, data.lvping, data.huotui, static_cast<double>(data.role_num),
          static_cast<double>(data.monster_num), static_cast<double>(data.mofaping)};
}

// Gives null when either the species or its form is missing, and the victory dialog passes that
// null on as the sprite.
const engine::Sprite* MonsterFormIcon(int id, int idx) {
  const MonsterInfo* species = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(id);
  const MonsterFormInfo* form = species ? species->GetMonsterFormInfo(idx) : nullptr;
  return form ? form->Icon : nullptr;
}

// The number of the devil's-eye sprite: the open season's Idx in the season
// registry, the plain eye when no season is open.
int DevilsEyeIconNumber() {
  const Festival* open = seasons::OpenFestival();
  return open ? open->Idx : kPlainEye;
}

// One opening's answers of the devil's-eye dialog: at most one Empty or Confirm
// reaches the caller, so collecting and a late ad cannot both pay; Cancel (a
// failed ad) always does, and the dialog stays for another try.
CallbackFun0 PaysOnce(CallbackFun0 call) {
  // The flag sits behind a shared pointer because the callback is copied into several listeners. A
  // plain captured bool would be copied along with it, and each button could then pay once on its
  // own.
  auto paid = std::make_shared<bool>(false);
  return [call = std::move(call), paid](CallbackType type) {
    if (type != CallbackType::Cancel) {
      // The flag is set before the caller is reached, so an answer that comes back in during the
      // call already finds it set.
      if (*paid) return;
      *paid = true;
    }
    if (call) call(type);
  };
}

}  // namespace

// Attaches f to the button at path, behind the user's click-delay check for key. A true from Check
// drops the press; without a UserControl nothing is held back. A path without a button binds
// nothing.
void TipsView::BindDebounced(GameObject* dialog, const char* path, const std::string& key, int seconds,
                             std::function<void()> f) {
  engine::ui::Button* button = ToolsManager::OnClickAddListener1(toolkit::ChildAt(dialog, path), TextType::Empty);
  if (!button) return;
  button->onClick.AddListener([key, seconds, f = std::move(f)] {
    UserControl* user = UserControl::Instance;
    if (user && user->m_ClickDelayManager.Check(key, seconds)) return;
    f();
  });
}

// The callback is taken out of the member before it runs. A second answer therefore finds nothing
// to call, and a callback that opens the next victory dialog can store a new one without having it
// wiped afterwards.
void TipsView::AnswerLevelCompleted(CallbackType answer, double value) {
  if (CallbackFun1 held = std::exchange(m_ShowLevelCompletedCall, nullptr)) held(answer, value);
}

// Opens the victory dialog and keeps the caller's callback in the member that all its answers draw
// from. The value tells the caller which way was taken: the backdrop is given 2, ButtonConfirm
// answers Cancel with 3, and the doubled reward answers Confirm with 4.
void TipsView::ShowLevelCompleted(CallbackFun1 call, const RewardListData& rewardListData) {
  m_ShowLevelCompletedCall = std::move(call);
  // Each opening gets its own number, which the ad's callback compares with the latest one when
  // the ad ends.
  const int opening = ++m_LevelCompletedOpenings;
  GameObject* dialog = ShowTemplate(TipsType::LevelCompleted);
  // Every answer goes through the kept callback, so that the dialog answers once.
  const CallbackFun1 answer = [this](CallbackType type, double value) { AnswerLevelCompleted(type, value); };
  ShowButtonBG(answer, 2, true);
  toolkit::SetChildText(GetTipsDic(TipsType::ButtonBG), "Text", kLevelCompletedHint);

  const std::array<double, 6> amounts = RewardAmounts(rewardListData);
  // Items count from 1 and the array from 0, so item 1 shows amounts[0].
  for (int item = 1; item <= 6; ++item) toolkit::SetChildText(dialog, ItemPath(item, "Text"), Number(amounts[item - 1]));
  // A role_id without a hero leaves the image of item 4 as it is.
  if (const RolesInfo* hero = GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(rewardListData.role_id))
    toolkit::SetChildSprite(dialog, ItemPath(4, "Image"), hero->Icon);
  if (const BattleInfo* level = rewardListData.info)
    toolkit::SetChildSprite(dialog, ItemPath(5, "Image"), MonsterFormIcon(level->ID, level->Idx));

  BindDebounced(dialog, "ButtonConfirm", "ShowLevelCompletedButtonConfirm", 2,
                [this, answer] { Answer(answer, CallbackType::Cancel, 3); });

  SavedData* save = Save();
  GameObject* ad = toolkit::ChildAt(dialog, "ButtonAD");
  // The plain ways out are already bound at this point, so without the ad button or a save the
  // dialog can still be answered.
  if (!ad || !save) return;
  ad->SetActive(save->BattleDatas.L >= kDoubledRewardLevel);
  // The label follows the ad cycle: one text at position 1, where the press starts an ad, the
  // other at the remaining positions, where it pays at once.
  toolkit::SetChildText(ad, "Reward/Text",
                        toolkit::GetText(save->BattleDatas.AD == 1 ? TextType::WPText146 : TextType::WPText147));
  BindDebounced(dialog, "ButtonAD", "ShowLevelCompletedButtonAD", 3, [this, opening] {
    UserControl* user = UserControl::Instance;
    // The cycle position is read when the button is pressed, not when it is bound, so the press
    // acts on the current state of the save.
    if (user && user->SData && user->SData->BattleDatas.AD == 1) {
      // Only this opening hears its ad; a dialog opened since keeps its own answer.
      user->m_ADManager.ShowAD(
          [this, opening](CallbackType type) {
            if (opening == m_LevelCompletedOpenings) ShowLevelCompleted(type);
          },
          ADFunType::AD_BattleVictory);
    } else {
      ShowLevelCompleted(CallbackType::Confirm);
    }
    toolkit::PlaySound(AudioClipType::DefaultButton);
  });
}

// Finishes the doubled reward, after an ad or directly at a free position. A Cancel only shows a
// message: the cycle does not move and the callback stays held, so the dialog can still be
// answered.
void TipsView::ShowLevelCompleted(CallbackType type) {
  if (type == CallbackType::Cancel) {
    ShowInformation(TextType::InformationErrorTitle, TextType::WPText113, 2);
    return;
  }
  SavedData* save = Save();
  // An empty callback means the dialog has had its answer. Leaving here keeps the ad cycle from
  // advancing without a reward.
  if (!m_ShowLevelCompletedCall || !save) return;
  int& cycle = save->BattleDatas.AD;
  // Moves 1 to 2, 2 to 3 and 3 back to 1, so one press in three asks for an ad.
  cycle = cycle < kAdCycle ? cycle + 1 : 1;
  // The dialog is closed before the callback runs, so that whatever the callback opens is not
  // closed along with it.
  Close();
  AnswerLevelCompleted(CallbackType::Confirm, 4);
}

// Rewrites the six amounts one after another with those of the level before the saved one: with L
// at 31 they come from InitData(30). Without a save it ends at once, with no wait.
engine::Routine TipsView::ShowLevelCompletedTimerOut() {
  const SavedData* save = Save();
  if (!save) co_return;
  RewardListData previous;
  previous.InitData(save->BattleDatas.L - 1);
  const std::array<double, 6> amounts = RewardAmounts(previous);
  for (int item = 1; item <= 6; ++item) {
    co_await engine::WaitForSeconds(kRewriteStepSeconds);
    // The dialog is looked up again after every wait instead of being kept across it, because it
    // can change while the routine is suspended.
    toolkit::SetChildText(GetTipsDic(TipsType::LevelCompleted), ItemPath(item, "Text"),
                          toolkit::Texts().GetText(TextType::NumHong, Number(amounts[item - 1])));
  }
  co_await engine::WaitForSeconds(kRewriteEndSeconds);
}

// Both buttons answer Cancel and differ in the value: ButtonCancel sends 1, while ButtonConfirm1
// sends 0 and also opens the roles view. The backdrop is given 0 as well.
void TipsView::ShowLevelFailed(CallbackFun1 call) {
  GameObject* dialog = ShowTemplate(TipsType::LevelFailed);
  ShowButtonBG(call, 0, true);
  BindDebounced(dialog, "ButtonCancel", "ShowLevelFailedButtonCancel", 2, [this, call] {
    if (call) call(CallbackType::Cancel, 1);
    Close();
    toolkit::PlaySound(AudioClipType::DefaultButton);
  });
  BindDebounced(dialog, "Panel/ButtonConfirm1", "ShowLevelFailedButtonConfirm1", 2, [this, call] {
    if (call) call(CallbackType::Cancel, 0);
    if (UIControl::Instance) UIControl::Instance->ViewShow(ViewType::RolesView);
    Close();
    toolkit::PlaySound(AudioClipType::DefaultButton);
  });
}

// The backdrop gets no callback here, so the caller hears only from ButtonPlay, and what it hears
// is Confirm.
void TipsView::ShowLetter(CallbackFun0 call) {
  GameObject* letter = ShowTemplate(TipsType::Letter);
  ShowButtonBG(nullptr, 0, false);
  if (engine::ui::Button* play = ToolsManager::OnClickAddListener1(toolkit::ChildAt(letter, "ButtonPlay"), TextType::Empty))
    play->onClick.AddListener([this, call = std::move(call)] {
      const CallbackFun0 answerTo = call;  // the answer may open another letter
      Close();
      if (answerTo) answerTo(CallbackType::Confirm);
      toolkit::PlaySound(AudioClipType::DefaultButton);
    });
  smallgames::BindGroupLinks(letter);
}

// Offers a reward of sum, or pro times that. While ads are left today the player chooses between
// an ad and collecting the plain sum; after that only the free button is shown, which leads
// through the letter. With sum 200 and pro 3, Num1 shows 200 and Num2 shows 600.
void TipsView::ShowDevilsEyeDouble(const std::string& title, CallbackFun0 call, double sum, bool isDoub,
                                   const DevilsEyeInfo& info) {
  GameObject* dialog = ShowTemplate(TipsType::DevilsEye);
  ShowButtonBG(nullptr, 0, false);
  const SavedData* save = Save();
  // Without a save the count is taken as 0, which gives the layout with the ad button.
  const int watched = save ? save->AD_DevilsEye_Num : 0;
  const int pro = GameConfig::Instance->BuyDevilsEyePro;
  const TextConfig& texts = toolkit::Texts();
  toolkit::SetChildText(dialog, "View/Title/Text", texts.GetText(TextType::Text40));
  toolkit::SetChildText(dialog, "View/Name", title);
  toolkit::SetChildText(dialog, "View/Text", texts.GetText(TextType::WPText23, watched, kDevilsEyeAds));
  // Number 2 with isDoub set gives "icon_monster_eye_2_double", so every eye needs a second icon
  // under that name.
  const std::string eye = "icon_monster_eye_" + std::to_string(DevilsEyeIconNumber()) + (isDoub ? "_double" : "");
  toolkit::SetChildSprite(dialog, "View/Icon", toolkit::GetIcon(eye));
  toolkit::SetChildText(dialog, "View/GameObject/Reward/Text", info.GetDesc());
  toolkit::SetChildText(dialog, "View/Num1/Text", texts.GetText(TextType::Config191, Number(sum)));
  toolkit::SetChildText(dialog, "View/Num2/Text", texts.GetText(TextType::Config192, std::to_string(pro), Number(pro * sum)));
  toolkit::SetChildText(dialog, "View/ButtonFree/Reward/Text",
                        texts.GetText(TextType::WPText153) + texts.GetText(TextType::Config195, pro));
  toolkit::SetChildText(dialog, "View/ButtonAD/Reward/Text", texts.GetText(TextType::Config195, pro));
  toolkit::SetChildText(dialog, "View/ButtonCancel/Text", texts.GetText(TextType::Config193));
  // With 4 ads watched the ad and cancel buttons still show; from 5 on they give way to the free
  // button.
  const bool adsLeft = watched < kDevilsEyeAds;
  toolkit::SetChildActive(dialog, "View/ButtonAD", adsLeft);
  toolkit::SetChildActive(dialog, "View/ButtonCancel", adsLeft);
  toolkit::SetChildActive(dialog, "View/ButtonFree", !adsLeft);

  // All three buttons must share this one wrapper, since the single payment is counted inside it.
  // It also checks for an empty call, so the listeners can use answer without a test.
  const CallbackFun0 answer = PaysOnce(std::move(call));
  BindDebounced(dialog, "View/ButtonAD", "ShowDevilsEyeDoubleButtonAD", 5, [answer] {
    // The ad's result goes straight into answer. A failed ad arrives as Cancel and does not use up
    // the payment, so the button can start another.
    if (UserControl* user = UserControl::Instance) user->m_ADManager.ShowAD(answer, ADFunType::AD_DevilsEye);
  });
  // Collecting without an ad answers Empty, which sets it apart from the Confirm of the other two
  // ways.
  BindDebounced(dialog, "View/ButtonCancel", "ShowDevilsEyeDoubleButtonCancel", 5, [this, answer] {
    Close();
    answer(CallbackType::Empty);
    toolkit::PlaySound(AudioClipType::DefaultButton);
  });
  BindDebounced(dialog, "View/ButtonFree", "ShowDevilsEyeDoubleButtonFree", 5, [this, answer] {
    Close();
    // The reward is paid only when the letter's ButtonPlay is pressed, because answer is handed on
    // as the letter's callback.
    ShowLetter(answer);
  });
}

// Closes what is open, then lets the panel's own component decide: if Show returns false for
// value, or the component is missing, the panel is switched off.
void TipsView::ShowRewardInfo(int value) {
  Close();
  ShowButtonBG(nullptr, 0, false);
  GameObject* panel = GetTipsDic(TipsType::RewardInfo);
  auto* chests = panel ? panel->GetComponent<RewardInfo>() : nullptr;
  if (!chests || !chests->Show(value)) {
    if (panel) panel->SetActive(false);
  }
}

// Works like ShowRewardInfo but raises no backdrop; a name that Show turns down leaves the tooltip
// switched off.
void TipsView::ShowEquipmentsInfo(const std::string& name) {
  Close();
  GameObject* tooltip = GetTipsDic(TipsType::EquipmentsInfo);
  auto* piece = tooltip ? tooltip->GetComponent<EquipmentsInfo>() : nullptr;
  if (!piece || !piece->Show(name)) {
    if (tooltip) tooltip->SetActive(false);
  }
}
