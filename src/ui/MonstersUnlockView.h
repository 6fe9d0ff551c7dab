#pragma once
// The monster talent tree (full view MonstersUnlockView), opened from the monster
// strip after the first ascension. Every monster form with a collection record
// has a talent node, raised with magic coins (its level raises the form's card
// drops), and two card nodes above it, raised with the form's experience and gold
// cards (their levels raise the experience and the gold of its kills). Each
// monster but the mimic is a column; its forms go up the column. A node is raised
// with two taps: the first shows its level-up button, the next (on the node or on
// that button) pays and raises it, and the button stays, so further taps go on
// raising while the price can be paid. An information panel shows the tapped
// node's bonus now and next and its price.
//
// Nodes are named by their key written in decimal: a talent node by the form's
// uid, a card node by its card flag + uid.

#include "config/MonsterInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/ItemState.h"

struct MonsterStatisticsData;

class MonstersUnlockView : public engine::Component {
 public:
  // Where the first talent node stands, the width of a column, the step up to the
  // next form and where a card node stands beside its talent node.
  static constexpr engine::Vector3 kFirstNode{300, 200, 0};
  static constexpr float kColumnWidth = 550, kFormStep = 300, kCardX = 170, kCardY = 120;
  // The heights of the expanded information panels and of a collapsed one.
  static constexpr float kTalentPanelHeight = 560, kCardPanelHeight = 400, kCollapsedHeight = 180;

  // Binds the panels and the close button and builds the tree.
  void Awake() override;
  void OnEnable() override { Show(); }

  // Redraws every node.
  void Show();
  void ButtonItem(int id, int uid);
  void ButtonItemCard(int id, int uid, int flag);
  // Collapse or expand the information panels.
  void ButtonInfomationItem();
  void ButtonInfomationItemCard();
  // Uploads the save and closes the full-screen layer.
  void Close();

  void AddMonster(const engine::OrderedMap<int, MonsterInfo>& monsters, int i);
  void UpdateItem(const MonsterInfo& info, int idx);
  void UpdateItemCard(const MonsterInfo& info, int j, int flag);
  void ShowInfomationItem(int uid);
  void ShowInfomationItemCard(int uid, int flag);
  void Line(engine::GameObject* item, int id, int id2);
  ItemState* GetItemDic(int uid);
  ItemState* GetItemCardDic(int uid);

  engine::Handle<engine::GameObject> m_Content;
  engine::Handle<engine::GameObject> m_Line;
  engine::Handle<engine::GameObject> m_Item;
  engine::Handle<engine::GameObject> m_ItemCard;
  engine::Handle<engine::GameObject> m_InfomationItem;
  engine::Handle<engine::GameObject> m_InfomationItemCard;
  engine::OrderedMap<int, ItemState> m_ItemDic;
  engine::OrderedMap<int, ItemState> m_ItemCardDic;
  engine::Vector3 m_Pos = kFirstNode;

 private:
  engine::GameObject* Tree() const;
  // Clones the template under the tree, named key, at (x, y), with its icon.
  engine::GameObject* AddNode(engine::GameObject* nodeTemplate, int key, float x, float y, const engine::Sprite* icon);
  ItemState NodeState(engine::GameObject* node) const;
  void AddCard(int monster, int uid, int flag, float x, float y, const engine::Sprite* icon);
  // Hides the level-up button of every node of nodes.
  static void HideLevelUps(engine::OrderedMap<int, ItemState>& nodes);
  static void ShowLevelUp(ItemState& node, bool interactable);
  static bool LevelUpShown(const ItemState& node);
  // Collapses the panel when it stands at its full height, else expands it.
  static void Fold(engine::GameObject* panel, float fullHeight);
};
