#pragma once
// The dialog and toast layer of the UI root (slot TipsView). Its dialogs are
// template children named after their TipsType member, hidden when the layer is
// created; opening one fills its texts, rebinds its buttons and shows it. A toast
// is a copy of a toast template that shows a title and a text and destroys itself
// after its time; several may stand at once and Close leaves them alone.
//
// The answer of a dialog: confirm answers (Confirm, value), cancel, close and a
// tap on a closable backdrop answer (Cancel, value), value being the caller's int.
// The dialog first closes every dialog, then calls back, then plays its click
// sound, so a dialog the callback opens stays open. Opening a dialog closes none
// that is open; the backdrop answers the newest one.

#include <functional>
#include <string>

#include "config/AudioClipType.h"
#include "config/TextType.h"
#include "core/ads/CallbackType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "toolkit/CallbackFun.h"
#include "ui/TipsType.h"

class DevilsEyeInfo;
class RewardListData;

struct TipsManager {
  engine::Handle<engine::GameObject> go;  // the dialog's template
};

class TipsView : public engine::Component {
 public:
  // Range of the heights the repeated-press confirm jumps to.
  static constexpr float kJumpLow = -100, kJumpHigh = 300;

  void Awake() override;

  // Hides every template, the backdrop and WindowBg included; toasts stay.
  void Close();
  // The template of the type, or null when the layer has none.
  engine::GameObject* GetTipsDic(TipsType type) const;
  // Keeps go as the template of the type and hides it (isClose is not kept).
  void InitTipsManager(TipsType type, engine::GameObject* go, bool isClose);
  // Shows WindowBg with the game's title.
  void ShowWindowBg();
  // Shows the modal backdrop, bound to the newest dialog: when isClose, a tap
  // closes the dialogs and answers (Cancel, value); otherwise a tap does nothing.
  void ShowButtonBG(CallbackFun1 call, int value, bool isClose);

  // A toast on the template Information for time seconds: the error title plays
  // Purchasefailed, any other title Generalsystemmessages.
  void ShowInformation(TextType titleType, TextType textType, float time);
  void ShowInformation(TextType titleType, const std::string& text, float time);
  // The same on the template Information2.
  void ShowInformation2(TextType titleType, TextType textType, float time);
  void ShowInformation2(TextType titleType, const std::string& text, float time);

  // A yes-or-no question.
  void ShowConfirm(const std::string& title, const std::string& text, CallbackFun1 call, int value);
  // A question with a magic-bottle amount on its confirm button.
  void ShowConfirm1(const std::string& title, const std::string& text, int potion, CallbackFun1 call, int value);
  // A question whose confirm must be pressed clickCount more times: each extra
  // press moves the dialog to a random height.
  void ShowConfirm2(const std::string& title, const std::string& confirmText, const std::string& cancelText,
                    int clickCount, CallbackFun1 call, int value);
  // An ad offer with the two button texts given.
  void ShowConfirmAD(const std::string& title, const std::string& text, const std::string& buttonText1,
                     const std::string& buttonText2, CallbackFun1 call, int value);
  // The language question, its button labels in the language value being chosen.
  void ShowConfirmLanguage(const std::string& title, const std::string& text, CallbackFun1 call, int value);
  // The question before buying mine value's next quality level for Q + 1 bottles.
  void ShowBuildingQuality(CallbackFun1 call, int value);
  // The question before an ascension; it refuses to answer without round magic coins.
  void ShowSeeDesc(CallbackFun1 call);
  // A notice with one button and an inert backdrop; its button leaves a running
  // challenge (the challenge panel's ButtonEnd2(Cancel, 0)).
  void ShowConfirmInformation(const std::string& title, const std::string& text);
  // A question whose two buttons carry the labels given; its backdrop is inert, so
  // only a button answers: confirm (Confirm, value), cancel (Cancel, value).
  void ShowQuestion(const std::string& title, const std::string& text, const std::string& confirmLabel,
                    const std::string& cancelLabel, CallbackFun1 call, int value);
  // A notice whose one button, labelled label, answers (Confirm, value); its
  // backdrop is inert.
  void ShowNotice(const std::string& title, const std::string& text, const std::string& label, CallbackFun1 call,
                  int value);
  // Refreshes the ad-progress panel and, when flag, shows it.
  void ShowADInfomation2(bool flag);

  // The battle, reward and letter dialogs (TipsViewBattleDialogs.cpp).
  //
  // The challenge's victory dialog with the rewards just paid: its backdrop
  // answers (Cancel, 2), "ButtonConfirm" (Cancel, 3), and from level 30 on
  // "ButtonAD" the doubled reward (Confirm, 4), with an ad every third time. The
  // dialog answers once: an answer drops the kept callback.
  void ShowLevelCompleted(CallbackFun1 call, const RewardListData& rewardListData);
  // The doubled reward's ad answer: a failed ad keeps the dialog open; any other
  // answer moves the ad cycle on and answers (Confirm, 4), unless the dialog has
  // answered already.
  void ShowLevelCompleted(CallbackType type);
  // Rewrites the victory dialog's reward texts, in red, with the reward of the
  // level before the current one, one every 0.2 s.
  engine::Routine ShowLevelCompletedTimerOut();
  // The challenge's defeat dialog: its backdrop and "Panel/ButtonConfirm1" answer
  // (Cancel, 0), the latter then opening the heroes panel; "ButtonCancel" retries
  // with (Cancel, 1). Its buttons answer before they close the dialogs.
  void ShowLevelFailed(CallbackFun1 call);
  // The letter: only "ButtonPlay" answers, with Confirm; its four community
  // buttons open their links and leave it open.
  void ShowLetter(CallbackFun0 call);
  // The devil's-eye reward: collect (Empty), watch an ad for the sum times
  // BuyDevilsEyePro (Confirm, or Cancel for a failed ad), or, once the day's five
  // ads are watched, claim it free through the letter. One opening passes at most
  // one Empty or Confirm; Cancel always passes.
  void ShowDevilsEyeDouble(const std::string& title, CallbackFun0 call, double sum, bool isDoub,
                           const DevilsEyeInfo& info);
  // Opens value golden-key chests on the RewardInfo panel.
  void ShowRewardInfo(int value);
  // The tooltip of the piece worn in the slot called name; nothing for a slot
  // that holds nothing the tables know.
  void ShowEquipmentsInfo(const std::string& name);

  engine::OrderedMap<TipsType, TipsManager> m_TipsDic;
  // The callback of the open level-completed dialog, until it answers.
  CallbackFun1 m_ShowLevelCompletedCall;

 private:
  void ShowToast(TipsType toastTemplate, TextType titleType, const std::string& text, float time);
  // Shows the template of type and answers it (null when the layer lacks it).
  engine::GameObject* ShowTemplate(TipsType type);
  // Binds the dialog's button at path, labelled label (Empty keeps the label), to
  // answer (answer, value).
  void BindAnswer(engine::GameObject* dialog, const char* path, TextType label, const CallbackFun1& call,
                  CallbackType answer, int value);
  // Closes the dialogs, answers call when there is one, then plays sound.
  void Answer(const CallbackFun1& call, CallbackType answer, int value,
              AudioClipType sound = AudioClipType::DefaultButton);
  // Answers the victory dialog's kept callback, which it drops first.
  void AnswerLevelCompleted(CallbackType answer, double value);
  // Binds the dialog's button at path (label unchanged) to run f unless the tap
  // debounce refuses the key within seconds game seconds.
  void BindDebounced(engine::GameObject* dialog, const char* path, const std::string& key, int seconds,
                     std::function<void()> f);
  // Counts the victory dialogs opened, so that an ad's late answer reaches only its own.
  int m_LevelCompletedOpenings = 0;
};
