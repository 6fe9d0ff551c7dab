/*
 * Draws the medal board and carries a claim from the tap to the granted medal. The medal rules
 * decide which toggles exist, the config rows supply texts and prices, and the saved records hold
 * ownership. Show resets the toggles, a toggle leads to ClickToggle, and that binds the one claim
 * button to BuyButton. Free medals are granted on the spot; the others wait for the answer to the
 * bottle request, and both ways end in Grant.
 */
#include "smallgames/features/GameMedalView.h"

#include <string>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "smallgames/core/BottleRequests.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/MedalSeries.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

constexpr int kFirstMedal = 50001;

// GameConfig::Instance is used unchecked, so the tables must be loaded before any medal is looked
// up; callers still test the row for null.
const MedalInfo* Row(int id) { return GameConfig::Instance->m_MedalConfig->GetMedalInfosByID(id); }

// Null without a user or a save as well, so one null test on the record covers all of these cases.
MedalData* Record(int id) {
  SavedData* save = UserControl::Instance ? UserControl::Instance->SData.get() : nullptr;
  return save ? save->GetMedalDataByID(id) : nullptr;
}

void Toast(TextType text) {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(TextType::InformationErrorTitle, text, 2);
}

// A balance equal to the price is enough: 30 bottles buy a medal that costs 30.
bool Affordable(const MedalInfo& row) { return row.buyCoin <= UserControl::Instance->UData.MagicBottle; }

// Whether the claim button of the medal may be pressed: its series rule, the
// previous medal owned and, past the free series, the price.
bool Claimable(const medals::MedalRule& rule, const MedalInfo& row) {
  // The chain runs over neighbouring ids: unless 50013 opens a series, the record of 50012 must be
  // owned first.
  if (!medals::IsFirstOfSeries(rule.id) && !medals::IsOwned(Record(rule.id - 1))) return false;
  if (!rule.condition(*UserControl::Instance, rule.threshold)) return false;
  return rule.free || Affordable(row);
}

}  // namespace

// The id encodes the place on the page: tens pick the panel and the last digit the toggle. For
// 50012, (50012 - 50000) / 10 + 1 gives Panel2 and 50012 % 10 gives Toggle2. New medals must
// follow this numbering or their toggle is not found.
engine::GameObject* GameMedalView::ToggleOf(engine::GameObject& page, int id) {
  const int panel = (id - 50000) / 10 + 1, place = id % 10;
  return page.FindChild("GameObject/Panel" + std::to_string(panel) + "/Toggle" + std::to_string(place));
}

void GameMedalView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->MinMedal.get();
  engine::GameObject& page = gameObject();
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::WPText155));
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  for (const medals::MedalRule& rule : medals::Rules())
    ToolsManager::OnClickToggleAddListener(
        ToggleOf(page, rule.id), [this](int id) { ClickToggle(id); }, rule.id, AudioClipType::DefaultButton);
}

void GameMedalView::Show() {
  if (!UserControl::Instance) return;
  // Every toggle is switched off before the first one goes on, so that switching it on is a change
  // of state even if it was already on.
  for (const medals::MedalRule& rule : medals::Rules()) InitToggle(ToggleOf(gameObject(), rule.id), rule.id);
  if (auto* first = ToggleOf(gameObject(), kFirstMedal)) {
    if (auto* toggle = first->GetComponent<engine::ui::Toggle>()) toggle->SetIsOn(true);
  }
}

void GameMedalView::InitToggle(engine::GameObject* go, int id) {
  // The toggle is switched off before the null checks, so a medal without a row or record does not
  // stay selected.
  if (auto* toggle = go ? go->GetComponent<engine::ui::Toggle>() : nullptr) toggle->SetIsOn(false);
  const MedalInfo* row = Row(id);
  const MedalData* record = Record(id);
  if (!row || !record || !go) return;
  const bool owned = medals::IsOwned(record);
  if (owned) toolkit::SetChildText(go, "Label", row->GetMedalLevel());
  toolkit::SetChildActive(go, "Label", owned);
  toolkit::SetChildActive(go, "Image", !owned);
}

void GameMedalView::ClickToggle(int id) {
  const MedalInfo* row = Row(id);
  const medals::MedalRule* rule = medals::RuleOf(id);
  if (!row || !rule || !UserControl::Instance) return;
  engine::GameObject& page = gameObject();
  toolkit::SetChildSprite(&page, "Label/Icon", row->Icon);
  toolkit::SetChildText(&page, "Label/Name", row->GetName());
  toolkit::SetChildText(&page, "Label/Label/Text", row->GetMedalLevel());
  toolkit::SetChildText(&page, "Label/Desc", row->GetDesc());
  toolkit::SetChildText(&page, "Label/Desc1", row->GetDescCondition());
  toolkit::SetChildText(&page, "Label/Desc2", row->GetDescAttribute());
  engine::GameObject* button = page.FindChild("Label/Button");
  if (!button) return;
  // All medals share this button, so the click is bound again with the id of the medal now shown.
  ToolsManager::OnClickAddListener(button, [this](int medal) { BuyButton(medal); }, id, AudioClipType::DefaultButton);
  const MedalData* previous = medals::IsFirstOfSeries(id) ? nullptr : Record(id - 1);
  // An owned medal has nothing left to claim, and one whose predecessor is still missing is out of
  // turn: the button is hidden. Past this point it is shown, and Claimable only decides whether it
  // can be pressed.
  if (medals::IsOwned(Record(id)) || (previous && !medals::IsOwned(previous))) {
    button->SetActive(false);
    return;
  }
  button->SetActive(true);
  if (rule->free) {
    toolkit::SetChildText(button, "Reward/Text", toolkit::GetText(TextType::WPText156));
  } else {
    toolkit::SetChildText(button, "Reward/Text",
                          toolkit::Texts().GetText(TextType::FontStyle1, ToolsManager::NumFormat(row->buyCoin)));
  }
  toolkit::SetChildActive(button, "Reward/Image", !rule->free);
  if (auto* widget = button->GetComponent<engine::ui::Button>()) widget->SetInteractable(Claimable(*rule, *row));
}

void GameMedalView::BuyButton(int id) {
  UserControl* user = UserControl::Instance;
  // The delay key contains the medal's id, so a tap on one medal does not hold up a tap on
  // another.
  if (!user || user->m_ClickDelayManager.Check("BuyButton" + std::to_string(id), 2)) return;
  const MedalInfo* row = Row(id);
  const medals::MedalRule* rule = medals::RuleOf(id);
  MedalData* record = Record(id);
  if (!row || !rule || !record) return;
  // The medal may have been granted after the pane was drawn, for instance by an answer that came
  // in meanwhile; the redraw brings the board up to date.
  if (medals::IsOwned(record)) {
    Toast(TextType::WPText125);
    Show();
    return;
  }
  if (rule->free) {
    if (!rule->condition(*user, rule->threshold)) {
      Toast(rule->refusal);
      return;
    }
    Grant(id);
    Show();
    return;
  }
  if (!Affordable(*row)) {
    Toast(TextType::WPText129);
    return;
  }
  // The amount is negative because bottles are spent: a price of 30 is sent as -30. The callback
  // holds a handle and the id instead of the bare page pointer, as the page may close before the
  // answer comes.
  smallgames::ChangeMagicBottles(-static_cast<int>(row->buyCoin),
                                 [view = engine::MakeHandle(this), id](bool answered) {
                                   CallbackButtonBuyCoin(view, id, answered);
                                 });
}

// Row and record are looked up again because time has passed since the request, and Grant uses the
// record unchecked. Only the redraw depends on the page; the grant does not.
void GameMedalView::CallbackButtonBuyCoin(engine::Handle<GameMedalView> view, int id, bool answered) {
  if (!answered || !Row(id) || !Record(id)) return;
  Grant(id);
  if (view) view->Show();
}

// Callers must have checked that the record exists, which also implies a user. The state is
// written first, so that the medal model and the production calculation that follow find the medal
// owned.
void GameMedalView::Grant(int id) {
  Record(id)->S = InfoState::U;
  if (SmallGameManager* manager = Manager()) manager->MinMedal->Opened();
  UserControl::Instance->CalcBuildingsProduce(0);
}
