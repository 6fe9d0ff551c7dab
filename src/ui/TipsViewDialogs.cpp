// The confirm dialogs of the tips layer and the panels that share its backdrop.

#include <memory>
#include <string>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/MatchOffView.h"
#include "ui/PlayerStateReads.h"
#include "ui/TipsView.h"

using engine::GameObject;

namespace {

void SetTitleAndText(GameObject* dialog, const std::string& title, const std::string& text) {
  toolkit::SetChildText(dialog, "Title", title);
  toolkit::SetChildText(dialog, "Text", text);
}

}  // namespace

// The same callback and value are handed to the backdrop and to both buttons, so the caller can
// use value to tell which of its questions was answered.
void TipsView::ShowConfirm(const std::string& title, const std::string& text, CallbackFun1 call, int value) {
  ShowButtonBG(call, value, true);
  GameObject* dialog = ShowTemplate(TipsType::Confirm);
  SetTitleAndText(dialog, title, text);
  BindAnswer(dialog, "ButtonConfirm", TextType::QueDing, call, CallbackType::Confirm, value);
  BindAnswer(dialog, "ButtonCancel", TextType::WoZaiXiangXiang, call, CallbackType::Cancel, value);
}

// Like ShowConfirm, but the confirm button carries the potion amount in its reward text in place
// of a worded label. The amount is only displayed here; charging it is up to the callback.
void TipsView::ShowConfirm1(const std::string& title, const std::string& text, int potion, CallbackFun1 call,
                            int value) {
  ShowButtonBG(call, value, true);
  GameObject* dialog = ShowTemplate(TipsType::Confirm1);
  SetTitleAndText(dialog, title, text);
  toolkit::SetChildText(dialog, "ButtonConfirm/GameObject/Reward/Text", std::to_string(potion));
  BindAnswer(dialog, "ButtonConfirm", TextType::Empty, call, CallbackType::Confirm, value);
  BindAnswer(dialog, "ButtonCancel", TextType::WoZaiXiangXiang, call, CallbackType::Cancel, value);
}

// A confirm dialog that has to be pressed several times: each early press makes it jump, and only
// the press after clickCount jumps answers. With clickCount 2 the first two presses jump and the
// third confirms; with 0 the first press confirms.
void TipsView::ShowConfirm2(const std::string& title, const std::string& confirmText, const std::string& cancelText,
                            int clickCount, CallbackFun1 call, int value) {
  ShowButtonBG(call, value, true);
  GameObject* dialog = ShowTemplate(TipsType::Confirm2);
  if (!dialog) return;
  // The jumps move the dialog itself, so every opening puts it back to the origin and does not
  // start where an earlier one ended.
  dialog->transform().localPosition = {0, 0, 0};
  toolkit::SetChildText(dialog, "Title", title);
  toolkit::SetChildText(dialog, "ButtonConfirm/Text", confirmText);
  toolkit::SetChildText(dialog, "ButtonCancel/Text", cancelText);
  // The presses this opening still asks for before it answers.
  auto remaining = std::make_shared<int>(clickCount);
  if (engine::ui::Button* confirm = ToolsManager::OnClickAddListener1(dialog->FindChild("ButtonConfirm"), TextType::Empty))
    confirm->onClick.AddListener([this, dialog = dialog->handle(), remaining, call, value] {
      // The count is tested before it is lowered, which is why the answer takes one press more
      // than clickCount.
      if (*remaining <= 0) {
        Answer(call, CallbackType::Confirm, value, AudioClipType::Empty);
        return;
      }
      // Only the height changes. The dialog is held by handle and tested, because the listener may
      // run after the object is gone; such a press is still counted.
      if (dialog) dialog->transform().localPosition = {0, ToolsManager::GetRandom(kJumpLow, kJumpHigh), 0};
      // The count lives behind a pointer because the listener cannot change its own captures, and
      // copies of it have to count down the same number.
      --*remaining;
      toolkit::PlaySound(AudioClipType::DefaultButton);
    });
  // Cancelling takes a single press, whatever count is left.
  BindAnswer(dialog, "ButtonCancel", TextType::Empty, call, CallbackType::Cancel, value);
}

// Both button texts come from the caller, and no ad is started here: a Confirm only reports the
// choice, and the callback has to act on it.
void TipsView::ShowConfirmAD(const std::string& title, const std::string& text, const std::string& buttonText1,
                             const std::string& buttonText2, CallbackFun1 call, int value) {
  ShowButtonBG(call, value, true);
  GameObject* dialog = ShowTemplate(TipsType::ConfirmAD);
  SetTitleAndText(dialog, title, text);
  toolkit::SetChildText(dialog, "ButtonConfirm/GameObject/Reward/Text", buttonText1);
  toolkit::SetChildText(dialog, "ButtonCancel/Text", buttonText2);
  BindAnswer(dialog, "ButtonConfirm", TextType::Empty, call, CallbackType::Confirm, value);
  BindAnswer(dialog, "ButtonCancel", TextType::Empty, call, CallbackType::Cancel, value);
}

// Reuses the Confirm template with value in two roles: it selects the language of the two labels
// and is also the value handed to the callback.
void TipsView::ShowConfirmLanguage(const std::string& title, const std::string& text, CallbackFun1 call, int value) {
  ShowButtonBG(call, value, true);
  GameObject* dialog = ShowTemplate(TipsType::Confirm);
  SetTitleAndText(dialog, title, text);
  BindAnswer(dialog, "ButtonConfirm", TextType::Empty, call, CallbackType::Confirm, value);
  BindAnswer(dialog, "ButtonCancel", TextType::Empty, call, CallbackType::Cancel, value);
  // The buttons are bound with an empty label and written here, since the labels must come from
  // the language in value and not from the usual text lookup.
  toolkit::SetChildText(dialog, "ButtonConfirm/Text", toolkit::Texts().GetTextLanguage(TextType::QueDing, value));
  toolkit::SetChildText(dialog, "ButtonCancel/Text",
                        toolkit::Texts().GetTextLanguage(TextType::WoZaiXiangXiang, value));
}

// Asks whether to raise the mine with this id by one quality level. Both lookups come before the
// backdrop is raised, so an unknown id leaves the screen untouched. The upgrade itself is left to
// the callback.
void TipsView::ShowBuildingQuality(CallbackFun1 call, int value) {
  UserControl* user = UserControl::Instance;
  const BuildingStatisticsData* quality =
      user && user->SData ? user->SData->BuildingStatisticsDatas.Get(value) : nullptr;
  const BuildingInfo* mine = GameConfig::Instance->m_BuildingsConfig->GetBuildingInfosByID(value);
  if (!quality || !mine) return;  // no such mine: nothing to ask
  ShowButtonBG(call, value, true);
  GameObject* dialog = ShowTemplate(TipsType::BuildingQuality);
  const TextConfig& texts = toolkit::Texts();
  const int q = quality->Q;
  toolkit::SetChildSprite(dialog, "Item/Item", mine->Icon);
  toolkit::SetChildText(dialog, "Name", mine->GetName());
  toolkit::SetChildText(dialog, "Quality/Text", texts.GetText(TextType::LV, q));
  toolkit::SetChildText(dialog, "Desc", mine->GetDesc());
  toolkit::SetChildText(dialog, "Text1", texts.GetText(TextType::WPText188, ToolsManager::NumFormat(quality->GetPro())));
  // Names the step from q to q + 1: at quality 4 the text is given 4 and 5.
  toolkit::SetChildText(dialog, "Text2",
                        texts.GetText(TextType::Config129, mine->GetName(), std::to_string(q), std::to_string(q + 1)));
  GameObject* play = toolkit::ChildAt(dialog, "ButtonPlay");
  // The price grows with the target level and is passed as a negative amount: going from quality 4
  // to 5 gives -5.
  ToolsUI::SetButton(play, ButtonType::RedPotion3, -(q + 1));
  BindAnswer(dialog, "ButtonPlay", TextType::Empty, call, CallbackType::Confirm, value);
  BindAnswer(dialog, "ButtonCancel", TextType::WoZaiXiangXiang, call, CallbackType::Cancel, value);
}

// Asks for the ascension and shows what it would bring. The figures are worked out once at
// opening, and the confirm button later judges by that same round value.
void TipsView::ShowSeeDesc(CallbackFun1 call) {
  ShowButtonBG(call, 0, true);
  GameObject* dialog = ShowTemplate(TipsType::SeeDesc);
  const TextConfig& texts = toolkit::Texts();
  toolkit::SetChildText(dialog, "Title", texts.GetText(TextType::Text29));
  toolkit::SetChildText(dialog, "Text1", texts.GetText(TextType::Text30));
  toolkit::SetChildText(dialog, "Text2", texts.GetText(TextType::Text31));
  toolkit::SetChildText(dialog, "Text3", texts.GetText(TextType::Text32));
  // The round's magic coins against those held and ever granted, and the mine
  // multiplier before and after the ascension.
  const double round = UserControl::Instance ? UserControl::Instance->GetCoins(CoinType::MagicCoinRound) : 0;
  const double held = views::MagicCoinCurrent(), history = views::MagicCoinHistory();
  const double pro = GameConfig::Instance->MagicCoinHistoryPro;
  // Shows what the player would hold afterwards: 10 coins from the round and 5 held give 15.
  toolkit::SetChildText(dialog, "Coin/Reward/Text", ToolsManager::NumFormat(round + held));
  // The multiplier is history * pro + 1, so a player with no coins yet stands at 1. With pro 0.1,
  // a history of 20 and a round of 10, this line shows 3 and the next shows 4.
  toolkit::SetChildText(dialog, "Num/Text1", texts.GetText(TextType::Config72, ToolsManager::NumFormat(history * pro + 1)));
  toolkit::SetChildText(dialog, "Num/Text2",
                        texts.GetText(TextType::Config72, ToolsManager::NumFormat((round + history) * pro + 1)));
  if (engine::ui::Button* confirm = ToolsManager::OnClickAddListener1(toolkit::ChildAt(dialog, "ButtonConfirm"),
                                                                      TextType::QiDong))
    confirm->onClick.AddListener([this, call, round] {
      // A round that earned nothing cannot be confirmed: the press shows a message and returns
      // without answering, so the callback is not run.
      if (round <= 0) {
        ShowInformation(TextType::InformationTitle, TextType::WPText145, 2);
        return;
      }
      Answer(call, CallbackType::Confirm, 0, AudioClipType::ActivateMagicArray);
    });
  BindAnswer(dialog, "ButtonCancel", TextType::WoZaiXiangXiang, call, CallbackType::Cancel, 0);
  // ButtonX is a second way to cancel and sends the same answer as ButtonCancel.
  BindAnswer(dialog, "ButtonX", TextType::Empty, call, CallbackType::Cancel, 0);
}

// A message with a single button and no callback for the caller; the backdrop gets none either, so
// only the button leads on.
void TipsView::ShowConfirmInformation(const std::string& title, const std::string& text) {
  ShowButtonBG(nullptr, 0, false);
  GameObject* dialog = ShowTemplate(TipsType::ConfirmInformation);
  SetTitleAndText(dialog, title, text);
  // Its OK leaves a running challenge, and otherwise sets the challenge panel back to its level page.
  BindAnswer(dialog, "ButtonConfirm", TextType::QueDing, [](CallbackType, double) { MatchOffView::LeaveChallenge(); },
             CallbackType::Cancel, 0);
}

// Shares the Confirm template with ShowConfirm, but the backdrop gets no callback, so the answer
// has to come from one of the two buttons.
void TipsView::ShowQuestion(const std::string& title, const std::string& text, const std::string& confirmLabel,
                            const std::string& cancelLabel, CallbackFun1 call, int value) {
  ShowButtonBG(nullptr, 0, false);
  GameObject* dialog = ShowTemplate(TipsType::Confirm);
  SetTitleAndText(dialog, title, text);
  BindAnswer(dialog, "ButtonConfirm", TextType::Empty, call, CallbackType::Confirm, value);
  BindAnswer(dialog, "ButtonCancel", TextType::Empty, call, CallbackType::Cancel, value);
  // Other dialogs write their own labels into the same template, so both have to be set at every
  // opening.
  toolkit::SetChildText(dialog, "ButtonConfirm/Text", confirmLabel);
  toolkit::SetChildText(dialog, "ButtonCancel/Text", cancelLabel);
}

// Uses the same template as ShowConfirmInformation, but its button answers the caller with Confirm
// and does not touch the challenge. The label is written each time because the two share it.
void TipsView::ShowNotice(const std::string& title, const std::string& text, const std::string& label,
                          CallbackFun1 call, int value) {
  ShowButtonBG(nullptr, 0, false);
  GameObject* dialog = ShowTemplate(TipsType::ConfirmInformation);
  SetTitleAndText(dialog, title, text);
  BindAnswer(dialog, "ButtonConfirm", TextType::Empty, call, CallbackType::Confirm, value);
  toolkit::SetChildText(dialog, "ButtonConfirm/Text", label);
}

// With flag set the panel is opened; without it the existing panel is only refreshed, so the
// progress can be updated without bringing it up.
void TipsView::ShowADInfomation2(bool flag) {
  GameObject* panel = flag ? ShowTemplate(TipsType::ADInfomation) : GetTipsDic(TipsType::ADInfomation);
  // The goal lies five ads beyond those already received: with 10 received it is 15, and 12
  // watched fill the bar to 12 / 15 = 0.8.
  const int watched = views::ShowADCount(), goal = views::ReceiveADCount() + 5;
  toolkit::SetChildText(panel, "Text", toolkit::Texts().GetText(TextType::WPText6, watched, goal));
  GameObject* bar = toolkit::ChildAt(panel, "Bar");
  // Both counts are converted first, because an integer division would leave the bar at 0 until
  // the goal is reached.
  if (auto* slider = bar ? bar->GetComponent<engine::ui::Slider>() : nullptr)
    slider->SetValue(static_cast<float>(watched) / static_cast<float>(goal));
}
