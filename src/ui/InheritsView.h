#pragma once
// The ascension tree (full-screen view InheritsView): every node of the magic book
// in its slot under "View/ScrollViewConversation/Viewport/Content/Image/Obj" (the
// slot named by the node id), drawn by its state: locked, unlocked (affordable or
// not) or bought. Tapping a node shows its details and places an overlay on it.
//
// The ascension takes two steps. Starting the magic book (after the ascension
// question) pauses the run and grants the round's magic coins; from then on the
// selected node's overlay buys it with a second tap, and the panel can only be
// left by ascending: its close button is hidden and the layer's backdrop does
// nothing. Ascending (after its confirmation, which needs the root node bought)
// resets the save for a new run with the bought nodes in force and reloads "Main".

#include "core/ads/CallbackType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/InheritsViewState.h"

class InheritsView : public engine::Component {
 public:
  // The backgrounds of a slot by state: locked, unlocked, unlocked but too dear, bought.
  static constexpr const char* kStateSprites[] = {"NotUnlocked", "Unlocked", "UnlockedNotBuy", "Buy"};

  void OnEnable() override { m_InheritsViewState = InheritsViewState::Select; }
  void OnDisable() override { m_InheritsViewState = InheritsViewState::Empty; }
  // Builds the tree's nodes in their slots, draws them and selects the root.
  void Start() override;

  // Redraws the start button, the coin count and every node slot.
  void UpdateInherits();
  // Selects node id: its details and its overlay.
  void ButtonItem(int id);
  // Buys the selected node; in Select only a toast says to start the book first.
  void ButtonBuy(int id);
  // Asks before starting the magic book; FunStart hears the answer.
  void ButtonStart();
  void FunStart(CallbackType type, double value);
  // Asks before ascending, which needs the root node bought; FunEnd hears the answer.
  void ButtonEnd();
  void FunEnd(CallbackType type, double value);
  // The close button: closes the layer, except once the book is started.
  void Close();
  // The slot's background for state 0 to 3 (kStateSprites), its icon shown and its
  // button tappable; any other state hides the icon and makes it untappable.
  void SwitchIconBG(engine::GameObject* slot, int state);

  InheritsViewState m_InheritsViewState = InheritsViewState::Empty;
  int CurrentID = 0;
  engine::Handle<engine::GameObject> m_View, m_Item, m_ItemMain, m_Obj, m_ItemBuyClick, m_ItemUnlockedNotBuyClick,
      m_ItemUnlockedClick, m_InfomationImage, m_InfomationNameImage, m_InfomationNameText, m_InfomationCoinText,
      m_InfomationDesc, m_ButtonStart, m_ButtonX, m_MagicLevel, m_MagicCoin;
  // The overlay placed on the selected node, at most one of them.
  engine::Handle<engine::GameObject> m_BuyClick, m_UnlockedNotBuyClick, m_UnlockedClick;

 private:
  void FindObjects();
  void PlaceNodes();
  engine::GameObject* Slot(int id) const;
  // A copy of the overlay template under the slot's "Item/Click", shown.
  engine::GameObject* PlaceOverlay(engine::GameObject* slot, const engine::Handle<engine::GameObject>& overlay);
  void RemoveOverlays();
};
