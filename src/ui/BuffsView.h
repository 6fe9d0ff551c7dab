#pragma once
// The buff shop (slot BuffsView): the buffs the unlock pass has opened (state U,
// never Special), cheapest first, each row an UpgradeItem; the counter of bought
// buffs; the buy-all button (from the first load of "Main" after ascension node
// 7038 was bought); the book button, which opens the whole catalogue.
//
// The list for sale is m_ContentDic, built at the panel's first frame from the
// save and grown by AddBuffs whenever a buff becomes U while the panel exists; it
// is not saved, the save's buff states are rebuilt into it at every load of
// "Main". The panel listens to the game-event bus for the whole scene (it stays
// enabled while hidden) to reprice its entries.

#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/feedback/GameEventBus.h"
#include "platform/ui/RecyclingScrollList.h"
#include "ui/ContentItem.h"
#include "ui/LowerPanelView.h"

class BuffsView : public LowerPanelView {
 public:
  void Awake() override;
  // The panel's set-up: hidden, the book button bound, the title, every buff for
  // sale listed (with the tab's red dot), the list counted, the buy-all button.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show(bool active) override;
  // Lists a buff at its price rounded down; one listed already, or whose saved
  // state is not U, is ignored. The list's item count waits for the next show or
  // purchase.
  void AddBuffs(int buffID);
  // Bought buffs against the catalogue's records.
  void SetNum();
  // Buys the entries cheapest first, except the five that pay gold at once, until
  // the gold runs out; one "BuffsStateBuy" for the run.
  void ButtonBuyAll();
  const engine::OrderedMap<int, ContentItem>& GetContentDic() const { return m_ContentDic; }
  // The entry at position idx, or null outside 0 to count - 1.
  const ContentItem* GetContentItem(int idx) const;
  // Removes the entry at idx, re-sorts and counts the list again.
  void DelContentItem(int idx);
  // Orders the entries by price; equal prices keep their order.
  void SetSiblingIndex();
  // Opens the buff book.
  void ButtonShow();
  // "buffTotalPriceChange" reprices every entry (unrounded) and re-sorts them.
  void OnGameEvent(const engine::GameEvent& event);

  engine::Handle<engine::GameObject> m_View;
  engine::OrderedMap<int, ContentItem> m_ContentDic;
  engine::OrderedMap<int, ContentItem> m_ContentDicTmp;
  engine::Handle<engine::ui::RecyclingScrollList> scrollView;
  float UpdataTimer = 0;

 private:
  void CountList();
  engine::GameEventSubscription m_Events;
};
