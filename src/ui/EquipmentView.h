#pragma once
// The chest's equipment reveal (full-screen view EquipmentView, opened by the chest
// feature once a chest drew a piece; its backdrop does not close it). The new piece
// comes on a card that turns over (the card's "RevealFeedback" ends by calling
// CallShowEquipment); the piece worn in its slot is shown beside it, with an arrow
// and the recommended choice. Breaking the piece down sells it, equipping puts it
// on: the chest feature writes either to the save, and the chest page reopens.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class EquipmentView : public engine::Component {
 public:
  // The card's place on the view.
  static constexpr float kCardY = -140;
  // The card backs "card1" to "card4".
  static constexpr int kCardBacks = 4;

  void OnEnable() override { Show(); }

  // The first stage: the card of the chest's piece, face down, then turned; both
  // buttons bound with their plain labels, then relabelled by the comparison with
  // the worn piece. Without a piece to show the layer closes.
  void Show();
  // The second stage, once the card is turned: the worn piece's box and the
  // break-down button when the slot is worn, and the equip button.
  void CallShowEquipment();
  // Break down: the piece is sold; the layer closes and the chest page opens.
  void CallbackButtonConfirm();
  // Equip: the piece is put on; the layer closes and the chest page opens.
  void CallbackButtonCancel();
  void Close();

  engine::Handle<engine::GameObject> m_View, ItemInfo, CardsUI_Card1, ButtonConfirm, ButtonCancel;
};
