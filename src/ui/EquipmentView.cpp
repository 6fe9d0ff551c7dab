/*
 * Plays the reveal of a chest's piece in two stages and passes the player's choice to the chest.
 * Show reads the piece, fills the boxes while they are out of sight and starts the card's feedback
 * player, whose last step calls CallShowEquipment to uncover the worn piece and the buttons.
 * Either button acts on the chest, closes the layer and then opens the chest page. The piece is
 * not stored here between stages: each one reads the chest and the save again.
 */
#include "ui/EquipmentView.h"

#include <functional>
#include <string>
#include <utility>

#include "config/FunType.h"
#include "core/state/UserControl.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/EquipmentPiece.h"
#include "ui/FullView.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

constexpr double kGrowSeconds = 0.1;

// Null until the user state and its small-game manager exist; every caller checks for it.
MinGameChest* Chests() {
  const UserControl* user = UserControl::Instance;
  return user && user->m_SmallGameManager ? user->m_SmallGameManager->MinChest.get() : nullptr;
}

// Scales "View" up in 0.1 s, then runs then.
void GrowThen(GameObject* view, std::function<void()> then) {
  // The tween starts from the view's current scale and ends at 1, and the callback runs only after
  // it.
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(view->transform(), 1.0f, kGrowSeconds))
      .AppendCallback(std::move(then));
}

// A missing holder or player just means no animation.
void PlayReveal(GameObject* holder) {
  if (engine::FeedbackPlayer* reveal = holder ? engine::FindFeedbackPlayer(*holder, "RevealFeedback") : nullptr)
    reveal->PlayFeedbacks();
}

void OpenChestPage() {
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(FunType::GameChest);
}

}  // namespace

void EquipmentView::Show() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  GameObject* view = m_View.get();
  ItemInfo = engine::MakeHandle(toolkit::ChildAt(view, "ItemInfo"));
  CardsUI_Card1 = engine::MakeHandle(toolkit::ChildAt(view, "CardsUI_Card1"));
  ButtonConfirm = engine::MakeHandle(toolkit::ChildAt(view, "Button/ButtonConfirm"));
  ButtonCancel = engine::MakeHandle(toolkit::ChildAt(view, "Button/ButtonCancel"));
  GameObject* card = CardsUI_Card1.get();
  if (!view || !card || !ItemInfo || !ButtonConfirm || !ButtonCancel) return;
  // The view can be shown again after an earlier reveal, so whatever that one uncovered is hidden
  // before the new piece is read.
  ItemInfo->SetActive(false);
  toolkit::SetChildText(ItemInfo.get(), "Title/Text", toolkit::GetText(TextType::Text23));
  toolkit::SetChildText(card, "CardFront/ItemInfo/Text", toolkit::GetText(TextType::Text33));
  card->SetActive(false);
  ButtonConfirm->SetActive(false);
  ButtonCancel->SetActive(false);

  const MinGameChest* chests = Chests();
  const EquipmentData* piece = chests && chests->Data ? &*chests->Data : nullptr;
  // The row is null both when the chest holds no piece and when the table does not know the
  // piece's ID; either way the layer closes.
  const EquipmentInfo* row = piece ? views::PieceRow(*piece) : nullptr;
  if (!row) {
    Close();  // nothing to reveal
    return;
  }
  const EquipmentData* worn = views::WornPiece(piece->Type);

  if (auto* rect = engine::ui::GetRectTransform(card)) rect->SetAnchoredPosition({0, kCardY});
  toolkit::SetChildActive(card, "CardBack", true);
  toolkit::SetChildActive(card, "CardFront", false);
  card->SetActive(true);
  // The callback holds a handle, not the raw pointer, because the card may be destroyed while the
  // tween runs.
  GrowThen(view, [cardHandle = CardsUI_Card1] {
    GameObject* turned = cardHandle.get();
    if (!turned) return;
    // Counts on GetRandom leaving out its upper bound: the arguments 1 and 5 give "card1" to
    // "card4".
    const int back = ToolsManager::GetRandom(1, kCardBacks + 1);
    toolkit::SetChildSprite(turned, "CardBack", toolkit::GetIcon("card" + std::to_string(back)));
    PlayReveal(turned);
  });

  // Binding writes the plain labels, so it must come before the comparison below, or the
  // recommended label would be overwritten.
  ToolsManager::OnClickAddListener(ButtonConfirm.get(), TextType::FenJie, [this] { CallbackButtonConfirm(); },
                                   AudioClipType::Decomposeequipment);
  ToolsManager::OnClickAddListener(ButtonCancel.get(), TextType::ZhuangBei, [this] { CallbackButtonCancel(); },
                                   AudioClipType::Characterreplacementrig);

  GameObject* front = toolkit::ChildAt(card, "CardFront/ItemInfo");
  views::FillEquipmentPiece(front, *piece, *row, true);
  GameObject* arrow = toolkit::ChildAt(front, "Desc/Att1/Image");
  toolkit::SetChildActive(front, "Desc/Att2/Image", false);
  // With an empty slot there is nothing to compare: no arrow, and both labels stay plain.
  if (!worn) {
    if (arrow) arrow->SetActive(false);
    return;
  }
  // The row needs no check here, since WornPiece returns only pieces that have one.
  views::FillEquipmentPiece(ItemInfo.get(), *worn, *views::PieceRow(*worn), false);
  const double* mine = piece->Attributes.Get(1);
  const double* theirs = worn->Attributes.Get(1);
  // Only attribute 1 is compared, a missing one counting as 0. New 120 against worn 100 shows
  // "icon_01" and recommends equipping; 80 against 100 shows "icon_03" and recommends breaking
  // down; equal values hide the arrow and recommend neither.
  const double newValue = mine ? *mine : 0, wornValue = theirs ? *theirs : 0;
  if (arrow) arrow->SetActive(newValue != wornValue);
  if (newValue > wornValue) {
    toolkit::SetChildText(ButtonCancel.get(), "Text", toolkit::GetText(TextType::ZhuangBeiTuiJian));
    toolkit::SetSprite(arrow, toolkit::GetIcon("icon_01"));
  } else if (newValue < wornValue) {
    toolkit::SetChildText(ButtonConfirm.get(), "Text", toolkit::GetText(TextType::FenJieTuiJian));
    toolkit::SetSprite(arrow, toolkit::GetIcon("icon_03"));
  }
}

void EquipmentView::CallShowEquipment() {
  const MinGameChest* chests = Chests();
  // With an empty slot the break-down button stays hidden, which leaves equipping as the only
  // choice.
  const bool worn = chests && chests->Data && views::WornPiece(chests->Data->Type);
  if (worn && ItemInfo && m_View) {
    ItemInfo->SetActive(true);
    GrowThen(m_View.get(), [box = ItemInfo] { PlayReveal(box.get()); });
    if (ButtonConfirm) ButtonConfirm->SetActive(true);
  }
  if (ButtonCancel) ButtonCancel->SetActive(true);
}

// Despite its name this is the break-down button. The sale runs first, so the chest page opens on
// the state after it.
void EquipmentView::CallbackButtonConfirm() {
  if (MinGameChest* chests = Chests()) chests->Sell();
  Close();
  OpenChestPage();
}

// Despite its name this button accepts the new piece and puts it on.
void EquipmentView::CallbackButtonCancel() {
  if (MinGameChest* chests = Chests()) chests->Assembling();
  Close();
  OpenChestPage();
}

void EquipmentView::Close() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}
