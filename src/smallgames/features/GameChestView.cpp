/*
 * Draws the chest page and passes its taps on to the model, the dialogs and the game core. Update
 * redraws the common and rare rows once per new second, while Show handles the golden-key count,
 * which changes only on opening or after a key ad. Openings go to the model at once. Purchases go
 * through a confirm dialog whose static callback receives the chest id back, and the key ad runs
 * through a dialog, then the ad, then the reward.
 */
#include "smallgames/features/GameChestView.h"

#include <string>

#include "config/GameConfig.h"
#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/AdLimits.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/ButtonBarView.h"
#include "ui/TipsView.h"
#include "ui/Toasts.h"
#include "ui/UIControl.h"

namespace {

// These ids serve three uses that must stay in step: the chest's config entry, its stock in the
// save and its row name, "Item1" or "Item2".
constexpr int kCommon = 1, kRare = 2;
// OpenedChest's type of the rare chest bought with bottles.
constexpr int kRareForBottles = 3;
// Used only as the price shown in the confirm dialog; the purchase call passes nothing but the
// chest id.
constexpr int kCommonChestPrice = 1, kRareChestPrice = 5;
constexpr float kToastSeconds = 2;

UserControl* User() { return UserControl::Instance; }
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }
const TextConfig& Texts() { return toolkit::Texts(); }

const ChestInfo* Kind(int id) {
  return GameConfig::Instance ? GameConfig::Instance->m_ChestConfig->GetChestsByID(id) : nullptr;
}

std::string KindName(int id) {
  const ChestInfo* kind = Kind(id);
  return kind ? kind->GetName() : "";
}

void SetTappable(engine::GameObject* button, bool tappable) {
  if (auto* widget = button ? button->GetComponent<engine::ui::Button>() : nullptr) widget->SetInteractable(tappable);
}

TipsView* Tips() { return UIControl::CurrentTipsView(); }

}  // namespace

void GameChestView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->MinChest.get();
  engine::GameObject& page = gameObject();
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::Title7));
  toolkit::SetChildText(&page, "Item1/Name", KindName(kCommon));
  toolkit::SetChildText(&page, "Item2/Name", KindName(kRare));
  toolkit::SetChildText(&page, "Item3/Name", toolkit::GetText(TextType::WPText154));
  ToolsManager::OnClickAddListener(page.FindChild("Item1/Button"), TextType::KaiQi2,
                                   [this] { CallbackItemButton(kCommon); }, AudioClipType::Flipofordinarytreasurechest);
  ToolsManager::OnClickAddListener(page.FindChild("Item2/Button"), [this] { CallbackItemButton(kRareForBottles); },
                                   AudioClipType::Flipoftheseniortreasurechest);
  // The rare draw without a spend is not offered.
  toolkit::SetChildActive(&page, "Item2/ButtonAD", false);
  // The number of keys is captured by value, because the loop variable is gone by the time a
  // button is tapped.
  for (int keys : {1, 10})
    ToolsManager::OnClickAddListener(page.FindChild(keys == 1 ? "Item3/Button" : "Item3/Button2"),
                                     [this, keys] { CallbackItemButtonGoldenKey(keys); },
                                     AudioClipType::Flipoftheseniortreasurechest);
  // In each row the button under Num buys capacity and the button under Icon buys one more chest.
  for (int id : {kCommon, kRare}) {
    const std::string item = "Item" + std::to_string(id);
    ToolsManager::OnClickAddListener(page.FindChild(item + "/Num/Button"), [this, id] { ButtonBuyMaxNum(id); },
                                     AudioClipType::DefaultButton);
    ToolsManager::OnClickAddListener(page.FindChild(item + "/Icon/Button"), [this, id] { ButtonBuyNum(id); },
                                     AudioClipType::DefaultButton);
  }
  ToolsManager::OnClickAddListener(page.FindChild("GoldenKey/Button"), [this] { ButtonBuyGoldenKey(); },
                                   AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
}

void GameChestView::Show() {
  SavedData* save = Save();
  if (!save) return;
  toolkit::SetChildText(&gameObject(), "GoldenKey/Text", std::to_string(save->GoldenKey));
  // The day's count is brought up to date on opening, before the key dialog can print it or test
  // it against the limit.
  ToolsManager::RestartDailyCount(ToolsManager::GetDayOfYear(), save->GoldenKeyADDay, save->GoldenKeyADDayCount);
}

void GameChestView::Update() {
  const SavedData* save = Save();
  // IsNewSecond stands last so that it is asked only once the model, the save and a started game
  // are there.
  if (!Model || !save || !User()->IsStartGame() || !IsNewSecond()) return;
  engine::GameObject& page = gameObject();
  toolkit::SetChildText(&page, "Text", toolkit::GetText(TextType::WPText14));
  DrawChest(kCommon, "Item1");
  DrawChest(kRare, "Item2");
  // This must follow DrawChest, which sets the same button by stock. Here the hero level has the
  // last word: at kRareLevel the button is tappable even with a stock of 0, and below it the
  // button is locked whatever the stock.
  engine::GameObject* rare = page.FindChild("Item2/Button");
  if (save->PlayerLevel >= kRareLevel) {
    SetTappable(rare, true);
    toolkit::SetChildActive(rare, "Reward/Image", true);
    ToolsUI::SetButton(rare, ButtonType::RedPotion3, -MinGameChest::kRarePrice);
  } else {
    SetTappable(rare, false);
    toolkit::SetChildActive(rare, "Reward/Image", false);
    toolkit::SetChildText(rare, "Reward/Text", toolkit::GetText(TextType::WPText68));
  }
}

// Uses the save without a test because Update has already checked it; another caller must do the
// same. A missing stock, config entry or row leaves the row as it was.
void GameChestView::DrawChest(int id, const char* item) const {
  const SavedData* save = Save();
  const ChestData* stock = save->ChestDatas.Get(id);
  const ChestInfo* kind = Kind(id);
  engine::GameObject* row = gameObject().FindChild(item);
  if (!stock || !kind || !row) return;
  toolkit::SetChildText(row, "Name", kind->GetName());
  toolkit::SetChildText(row, "Num/Text", Texts().GetText(TextType::WPText29, stock->Num, save->GetChestMaxNum(id)));
  toolkit::SetChildText(row, "Badge/Image/Text", Texts().GetText(TextType::WPText29, stock->Timer, kind->GetMaxTimer()));
  SetTappable(row->FindChild("Button"), stock->Num > 0);
}

// A refused opening leaves the page open and the lower panel unchanged.
void GameChestView::CallbackItemButton(int type) {
  if (!Model || !Model->OpenedChest(type)) return;
  if (ButtonBarView* bar = UIControl::Instance ? UIControl::Instance->GetButtonBarView() : nullptr) bar->ShowRolesView();
  Close();
}

void GameChestView::CallbackItemButtonGoldenKey(int value) {
  UserControl* user = User();
  if (!user || !user->SData) return;
  if (user->SData->GoldenKey < value) {
    ShowToast(TextType::InformationErrorTitle, TextType::WPText115, kToastSeconds);
    return;
  }
  // The number of keys is part of the delay's name, so the one-key and ten-key buttons are checked
  // separately. No keys are deducted here; the dialog receives only the number.
  if (user->m_ClickDelayManager.Check("CallbackItemButtonGoldenKey" + std::to_string(value), 1)) return;
  if (TipsView* tips = Tips()) tips->ShowRewardInfo(value);
}

// The text shows the capacity before and after, such as 5 and 6, and the price is negated to show
// as a spend. User() needs no test here, since a save was found through it.
void GameChestView::ButtonBuyMaxNum(int id) {
  const SavedData* save = Save();
  TipsView* tips = Tips();
  if (!save || !tips) return;
  const int places = save->GetChestMaxNum(id);
  tips->ShowConfirm1(toolkit::GetText(id == kCommon ? TextType::Config161 : TextType::Config162),
                     Texts().GetText(TextType::Config197, places, places + 1), -User()->GetChestNumMagicBottle(id),
                     &GameChestView::CallBuyMaxNum, id);
}

// The id travels through the dialog as a double; 1 and 2 are held exactly, so the cast gives back
// the same id.
void GameChestView::CallBuyMaxNum(CallbackType type, double id) {
  if (type == CallbackType::Confirm && User()) User()->BuyChestMaxNum(static_cast<int>(id));
}

void GameChestView::ButtonBuyNum(int id) {
  const SavedData* save = Save();
  const ChestData* stock = save ? save->ChestDatas.Get(id) : nullptr;
  TipsView* tips = Tips();
  if (!stock || !tips) return;
  tips->ShowConfirm1(toolkit::GetText(id == kCommon ? TextType::Config198 : TextType::Config199),
                     Texts().GetText(TextType::Config197, stock->Num, stock->Num + 1),
                     id == kCommon ? -kCommonChestPrice : -kRareChestPrice, &GameChestView::CallBuyNum, id);
}

void GameChestView::CallBuyNum(CallbackType type, double id) {
  if (type == CallbackType::Confirm && User()) User()->BuyChestNum(static_cast<int>(id));
}

void GameChestView::ButtonBuyGoldenKey() {
  UserControl* user = User();
  TipsView* tips = Tips();
  if (!user || !user->SData || !tips || user->m_ClickDelayManager.Check("ButtonBuyGoldenKey", 2)) return;
  // The dialog opens even when the day's ads are used up; the limit is enforced on confirming, in
  // CallButtonBuyGoldenKey.
  tips->ShowConfirmAD(
      toolkit::GetText(TextType::WPText117),
      toolkit::GetText(TextType::WPText118) +
          Texts().GetText(TextType::WPText29, user->SData->GoldenKeyADDayCount, kDailyKeyAds),
      toolkit::GetText(TextType::WPText119), toolkit::GetText(TextType::WPText120),
      [view = engine::MakeHandle(this)](CallbackType type, double value) {
        // The dialog may answer after the page is gone, so the handle is tested before the member
        // call.
        if (view) view->CallButtonBuyGoldenKey(type, value);
      },
      0);
}

void GameChestView::CallButtonBuyGoldenKey(CallbackType type, double /*value*/) {
  UserControl* user = User();
  if (type != CallbackType::Confirm || !user || !user->SData) return;
  // A count of 2 still plays an ad, whose reward makes it 3; the next confirm then gets the toast.
  if (user->SData->GoldenKeyADDayCount >= kDailyKeyAds) {
    ShowToast(TextType::InformationErrorTitle, TextType::WPText116, kToastSeconds);
    return;
  }
  user->m_ADManager.ShowAD(
      [view = engine::MakeHandle(this)](CallbackType answer) { CallButtonBuyGoldenKeyAD(view, answer); },
      ADFunType::AD_GoldenKeyAD);
}

// The save is fetched anew and credited without needing the page; the handle serves only the
// redraw. A count of 2 with 7 keys becomes 3 with 10.
void GameChestView::CallButtonBuyGoldenKeyAD(engine::Handle<GameChestView> view, CallbackType type) {
  SavedData* save = Save();
  if (type == CallbackType::Cancel || !save) return;
  save->GoldenKeyADDayCount += 1;
  save->GoldenKey += kKeysPerAd;
  if (view) view->Show();
}
