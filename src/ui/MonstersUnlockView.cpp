/*
 * Builds a talent tree once and afterwards only redraws it. Awake hides the templates and clones
 * them into a column per monster, keeping the widget handles of the nodes in m_ItemDic and
 * m_ItemCardDic. Show, run on each enable, works out the state s of the nodes from the player's
 * records, the coins or cards held and the price tables. The tap handlers act on that stored s, so
 * a node has to be updated before it can be tapped. A purchase changes the player's record, then
 * refreshes just its own node and the information panel.
 */
#include "ui/MonstersUnlockView.h"

#include <string>

#include "config/GameConfig.h"
#include "config/IconConfig.h"
#include "config/MonstersConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/ToolsLine.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

constexpr float kToastSeconds = 2;

UserControl* User() { return UserControl::Instance; }
// The configuration is a precondition: GameConfig and its monster table must be loaded before this
// view wakes. The player may be absent, in which case Record answers null and Coins answers 0.
const MonstersConfig& Monsters() { return *GameConfig::Instance->m_MonstersConfig; }
const TextConfig& Texts() { return toolkit::Texts(); }

MonsterStatisticsData* Record(int uid) { return User() ? User()->GetMonsterStatisticsDatas(uid) : nullptr; }

// The row count doubles as the top level: with 10 rows, a record at level 10 has reached its
// maximum. That relies on the tables numbering their levels from 1 without gaps.
int TalentRows() { return static_cast<int>(Monsters().GetMonsterUnlockLeve().size()); }
int CardRows() { return static_cast<int>(Monsters().GetMonsterUnlockCard().size()); }

// The magic coins that reach talent level `level`; none past the table.
const MonsterUnlockLevel* TalentRow(int level) { return Monsters().GetMonsterUnlockLevelByID(level); }
const MonsterUnlockCard* CardRow(int level) { return Monsters().GetMonsterUnlockCardByID(level); }

// Cards of monster that reach card level `level`; 0 past the table.
int CardsNeeded(int monster, int level) {
  // 0 also stands for a monster that the row does not list, so it must not be read as a free
  // level; ButtonItemCard refuses to raise on it.
  const MonsterUnlockCard* row = CardRow(level);
  const int* need = row ? row->MonsterCardNum.Get(monster) : nullptr;
  return need ? *need : 0;
}

// A level without a row gives a bonus of 0, so the panel can print the current and the next level
// without testing either.
int TalentPro(int level) {
  const MonsterUnlockLevel* row = TalentRow(level);
  return row ? row->Pro : 0;
}
int CardPro(int level, int flag) {
  const MonsterUnlockCard* row = CardRow(level);
  return row ? row->GetPro(flag) : 0;
}

double Coins() { return User() && User()->SData ? User()->SData->MagicCoinCurrent : 0; }

// Follows the record's ID and Idx back into the configuration; null when the table has no such
// monster or form.
const MonsterFormInfo* FormOf(const MonsterStatisticsData& record) {
  const MonsterInfo* kind = Monsters().GetMonsterInfosByID(record.ID);
  return kind ? kind->GetMonsterFormInfo(record.Idx) : nullptr;
}

void Colour(engine::ui::Image* image, std::string_view hex) {
  if (image) image->color = IconConfig::ColorFromHex(hex);
}

void Colour(GameObject* object, std::string_view hex) {
  Colour(object ? object->GetComponent<engine::ui::Image>() : nullptr, hex);
}

// Held against needed: red when short, green otherwise.
std::string HeldOf(double held, double needed) {
  // Equal amounts count as enough, which agrees with the strict comparisons UpdateItem and
  // UpdateItemCard use to choose a node's state.
  return Texts().GetText(needed > held ? TextType::WPText38 : TextType::Config75, ToolsManager::NumFormat(held),
                         ToolsManager::NumFormat(needed));
}

void SetLevel(ItemState& node, int level, bool shown) {
  if (engine::ui::Text* text = node.LevelText.get()) text->text = std::to_string(level);
  if (GameObject* badge = node.Level.get()) badge->SetActive(shown);
}

template <class T>
engine::Handle<T> WidgetOf(GameObject* node, std::string_view path) {
  // A missing child or component ends up as a handle made from null, which is why the drawing code
  // tests get() before each use.
  GameObject* object = toolkit::ChildAt(node, path);
  return engine::MakeHandle(object ? object->GetComponent<T>() : nullptr);
}

}  // namespace

void MonstersUnlockView::Awake() {
  m_Content = engine::MakeHandle(toolkit::ChildAt(&gameObject(), "ScrollViewConversation/Viewport/Content"));
  GameObject* tree = Tree();
  m_Line = engine::MakeHandle(toolkit::ChildAt(tree, "Line"));
  m_Item = engine::MakeHandle(toolkit::ChildAt(tree, "Item"));
  m_ItemCard = engine::MakeHandle(toolkit::ChildAt(tree, "ItemCard"));
  // The templates are switched off before the tree is built, so AddNode has to switch each copy
  // on.
  for (GameObject* nodeTemplate : {m_Line.get(), m_Item.get(), m_ItemCard.get()}) {
    if (!nodeTemplate) continue;
    toolkit::SetChildActive(nodeTemplate, "ImageLvUp", false);
    nodeTemplate->SetActive(false);
  }
  m_InfomationItem = engine::MakeHandle(toolkit::DirectChild(gameObject(), "InfomationItem"));
  m_InfomationItemCard = engine::MakeHandle(toolkit::DirectChild(gameObject(), "InfomationItemCard"));
  for (GameObject* panel : {m_InfomationItem.get(), m_InfomationItemCard.get()})
    if (panel) panel->SetActive(false);
  // The panel is its own fold button: tapping it collapses or expands it.
  ToolsManager::OnClickAddListener(m_InfomationItem.get(), [this] { ButtonInfomationItem(); },
                                   AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(m_InfomationItemCard.get(), [this] { ButtonInfomationItemCard(); },
                                   AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(toolkit::DirectChild(gameObject(), "ButtonX"), [this] { Close(); },
                                   AudioClipType::DefaultButton);
  // The bound is written as i + 1 < size on a signed size, so an empty table gives no turns;
  // size() - 1 on the unsigned value would wrap to a huge count.
  const auto& monsters = Monsters().GetMonsterInfos();
  // The last row, the mimic, has no talents.
  for (int i = 0; i + 1 < static_cast<int>(monsters.size()); ++i) AddMonster(monsters, i);
}

GameObject* MonstersUnlockView::Tree() const { return toolkit::ChildAt(m_Content.get(), "Image"); }

// m_Pos is the cursor that carries the layout from one call to the next, so the monsters must be
// added in table order. Form 0 of the first monster stands at (300, 200) with its cards at (130,
// 320) and (470, 320), form 1 at (300, 500), and the second monster starts at (850, 200).
void MonstersUnlockView::AddMonster(const engine::OrderedMap<int, MonsterInfo>& monsters, int i) {
  const MonsterInfo& kind = (monsters.begin() + i)->second;
  const int m = kind.ID;
  for (int idx = 0; idx < static_cast<int>(kind.Forms.size()); ++idx) {
    const int uid = MonstersConfig::GetUID(m, idx);
    // A form without a record leaves no gap, because m_Pos.y has not moved yet and the next
    // recorded form takes the place. Show adds no nodes, so a record created after Awake has
    // nothing to draw on.
    if (!Record(uid)) continue;
    const MonsterFormInfo& form = kind.Forms[static_cast<std::size_t>(idx)];
    GameObject* node = AddNode(m_Item.get(), uid, m_Pos.x, m_Pos.y, form.Icon);
    if (!node) return;
    // The cards come after the talent node since AddCard draws a line from the card to it, and
    // before m_Pos.y moves on, since they are placed relative to this form.
    AddCard(m, uid, Monsters().m_CardFlag1, m_Pos.x - kCardX, m_Pos.y + kCardY,
            form.GetIconCard(Monsters().m_CardFlag1));
    AddCard(m, uid, Monsters().m_CardFlag2, m_Pos.x + kCardX, m_Pos.y + kCardY,
            form.GetIconCard(Monsters().m_CardFlag2));
    m_Pos.y += kFormStep;
    // Forms are visited in ascending order, so the line runs back to the form below; form 0 has
    // none.
    if (idx > 0) Line(Tree(), uid, MonstersConfig::GetUID(m, idx - 1));
    m_ItemDic.insert_or_assign(uid, NodeState(node));
    for (GameObject* tap : {node, toolkit::ChildAt(node, "ImageLvUp")})
      ToolsManager::OnClickAddListener(tap, [this](int id, int tapped) { ButtonItem(id, tapped); }, m, uid,
                                       AudioClipType::DefaultButton);
  }
  // The next column starts at the bottom again, one width to the right, even when this monster got
  // no node.
  m_Pos.y = kFirstNode.y;
  m_Pos.x += kColumnWidth;
}

void MonstersUnlockView::AddCard(int monster, int uid, int flag, float x, float y, const engine::Sprite* icon) {
  // The sum is both the map key and the object name, and card and talent nodes share one parent.
  // The flags must therefore keep the sums apart from each other and from the plain uids.
  const int key = flag + uid;
  GameObject* card = AddNode(m_ItemCard.get(), key, x, y, icon);
  if (!card) return;
  Line(Tree(), key, uid);
  for (GameObject* tap : {card, toolkit::ChildAt(card, "ImageLvUp")})
    ToolsManager::OnClickAddListener(
        tap, [this](int id, int tapped, int cardFlag) { ButtonItemCard(id, tapped, cardFlag); }, monster, uid, flag,
        AudioClipType::DefaultButton);
  m_ItemCardDic.insert_or_assign(key, NodeState(card));
}

// The name set here is the decimal key by which a node is told apart under the tree. Null comes
// back when the template is missing or the copy fails, and the callers then register nothing for
// that key.
GameObject* MonstersUnlockView::AddNode(GameObject* nodeTemplate, int key, float x, float y,
                                        const engine::Sprite* icon) {
  GameObject* node = nodeTemplate ? engine::Instantiate(nodeTemplate, Tree()) : nullptr;
  if (!node) return nullptr;
  node->SetActive(true);
  node->SetName(std::to_string(key));
  toolkit::SetChildActive(node, "ImageLvUp", false);
  toolkit::SetChildSprite(node, "Icon", icon);
  if (auto* rect = engine::ui::GetRectTransform(node)) rect->SetAnchoredPosition({x, y});
  return node;
}

// Resolves the child paths once, so that redraws work through handles and do not search the
// hierarchy. The state s is not chosen here; the first UpdateItem or UpdateItemCard does that.
ItemState MonstersUnlockView::NodeState(GameObject* node) const {
  ItemState state;
  state.go = node->handle();
  state.Background = WidgetOf<engine::ui::Image>(node, "Background");
  state.Outline = WidgetOf<engine::ui::Image>(node, "Background/Outline");
  state.Level = engine::MakeHandle(toolkit::ChildAt(node, "Level"));
  state.LevelText = WidgetOf<engine::ui::Text>(node, "Level/Text");
  state.ImageLvUp = engine::MakeHandle(toolkit::ChildAt(node, "ImageLvUp"));
  state.Bar = WidgetOf<engine::ui::Slider>(node, "Bar");
  return state;
}

// The name makes the call repeatable: ids 12 and 11 give "Image12_11", and a second request for
// that pair finds the child and stops. The order counts, as 11 and 12 would give another name and
// a second line. An id of 0 means there is no partner.
void MonstersUnlockView::Line(GameObject* item, int id, int id2) {
  if (!item || id == 0 || id2 == 0) return;
  const std::string name = "Image" + std::to_string(id) + "_" + std::to_string(id2);
  if (toolkit::DirectChild(*item, name)) return;
  ToolsLine::CreateLine(item, m_Line.get(), id, id2, name);
}

ItemState* MonstersUnlockView::GetItemDic(int uid) { return m_ItemDic.Get(uid); }
// Despite its name, the parameter takes the card key, flag + uid, and not the plain uid.
ItemState* MonstersUnlockView::GetItemCardDic(int uid) { return m_ItemCardDic.Get(uid); }

void MonstersUnlockView::Show() {
  const auto& monsters = Monsters().GetMonsterInfos();
  // Uses the same bound as Awake. Forms that got no node are passed over inside the update
  // methods.
  for (int i = 0; i + 1 < static_cast<int>(monsters.size()); ++i) {
    const MonsterInfo& kind = (monsters.begin() + i)->second;
    for (int idx = 0; idx < static_cast<int>(kind.Forms.size()); ++idx) {
      UpdateItem(kind, idx);
      UpdateItemCard(kind, idx, Monsters().m_CardFlag1);
      UpdateItemCard(kind, idx, Monsters().m_CardFlag2);
    }
  }
}

// The tests run from strongest to weakest: a form not yet unlocked is U whatever its level, a top
// level is L whatever the coins, and only then does the price decide between C and OK. With 80
// coins and a next price of 100 the node is C; with 100 it is OK.
void MonstersUnlockView::UpdateItem(const MonsterInfo& info, int idx) {
  const int uid = MonstersConfig::GetUID(info.ID, idx);
  const MonsterStatisticsData* record = Record(uid);
  ItemState* node = GetItemDic(uid);
  if (!record || !node) return;
  SetLevel(*node, record->L, true);
  const MonsterUnlockLevel* next = TalentRow(record->L + 1);
  if (record->S == InfoState::N) {
    node->s = S::U;
    SetLevel(*node, record->L, false);
  } else if (record->L >= TalentRows()) {
    node->s = S::L;
  } else if (next && next->Coin > Coins()) {
    node->s = S::C;
  } else {
    node->s = S::OK;
  }
  static constexpr const char* kColours[][2] = {
      {"3C4043", "949494"}, {"3C4043", "949494"}, {"B98E1D", "D8B557"}, {"3C4043", "949494"}, {"314a3a", "399D5E"}};
  // The rows are picked by the numeric value of S, so a change to the order or number of its
  // values must be matched in kColours. Each row holds the background colour, then the outline
  // colour.
  const auto* colours = kColours[static_cast<int>(node->s)];
  Colour(node->Background.get(), colours[0]);
  Colour(node->Outline.get(), colours[1]);
}

void MonstersUnlockView::UpdateItemCard(const MonsterInfo& info, int j, int flag) {
  const int uid = MonstersConfig::GetUID(info.ID, j);
  const MonsterStatisticsData* record = Record(uid);
  ItemState* node = GetItemCardDic(flag + uid);
  if (!record || !node) return;
  const int l = record->GetCardL(flag), c = record->GetCardC(flag);
  SetLevel(*node, l, true);
  const int need = CardsNeeded(info.ID, l + 1);
  // These defaults are the look of a node that can be raised, a full yellow bar, so the OK branch
  // below sets only the state.
  float bar = 1;
  const char* fill = "FillYellowSmall";
  if (record->S == InfoState::N) {
    node->s = S::U;
    SetLevel(*node, l, false);
    bar = 0;
    fill = "FillGreySmall";
  } else if (l >= CardRows()) {
    node->s = S::L;
    fill = "FillRedSmall";
  } else if (c < need) {
    // Reached only with c below need, so for a card count of 0 or more the divisor is above 0.
    // Holding 3 of 12 cards fills the bar to 0.25.
    node->s = S::C;
    bar = static_cast<float>(c) / static_cast<float>(need);
    fill = "FillGreySmall";
  } else {
    node->s = S::OK;
  }
  if (engine::ui::Slider* slider = node->Bar.get()) {
    slider->SetValue(bar);
    toolkit::SetChildSprite(&slider->gameObject(), "Fill Area/Fill", toolkit::GetIcon(fill));
  }
}

// Sweeps only the map it is given, so talent nodes and card nodes each keep their own visible
// level-up button.
void MonstersUnlockView::HideLevelUps(engine::OrderedMap<int, ItemState>& nodes) {
  for (auto& [key, node] : nodes)
    if (GameObject* button = node.ImageLvUp.get()) button->SetActive(false);
}

void MonstersUnlockView::ShowLevelUp(ItemState& node, bool interactable) {
  GameObject* button = node.ImageLvUp.get();
  if (!button) return;
  button->SetActive(true);
  if (auto* tap = button->GetComponent<engine::ui::Button>()) tap->SetInteractable(interactable);
}

bool MonstersUnlockView::LevelUpShown(const ItemState& node) {
  const GameObject* button = node.ImageLvUp.get();
  return button && button->activeSelf();
}

// The node and its level-up button share this handler, and the visibility of the button tells the
// first tap from the paying one. The panel is filled before any early return, so locked and fully
// raised nodes can be inspected too.
void MonstersUnlockView::ButtonItem(int /*id*/, int uid) {
  ItemState* node = GetItemDic(uid);
  if (!node) return;
  ShowInfomationItem(uid);
  MonsterStatisticsData* record = Record(uid);
  if (!record) return;
  // The level is read from the record as well as from the state, so the tap that follows the last
  // purchase hides the button that was left showing.
  if (node->s == S::U || record->L >= TalentRows()) return HideLevelUps(m_ItemDic);
  // An unaffordable node still shows its button, but disabled, so the tap cannot lead on to a
  // payment.
  if (node->s == S::C) {
    HideLevelUps(m_ItemDic);
    return ShowLevelUp(*node, false);
  }
  if (!LevelUpShown(*node)) {
    HideLevelUps(m_ItemDic);
    return ShowLevelUp(*node, true);
  }
  const MonsterUnlockLevel* next = TalentRow(record->L + 1);
  SavedData& save = *User()->SData;
  // The price is tested again because the state may be out of date: buying on one node spends the
  // shared coins but leaves the s of the other nodes as it was.
  if (!next || next->Coin > save.MagicCoinCurrent) {
    if (TipsView* tips = UIControl::CurrentTipsView())
      tips->ShowInformation2(TextType::InformationErrorTitle, TextType::WPText134, kToastSeconds);
    return;
  }
  // The level rises only once the coins have been taken; a refused payment leaves the record
  // untouched.
  if (!save.DelMagicCoinCurrent(next->Coin)) return;
  record->L += 1;
  // Recomputes s at the new level, which the next tap depends on. If the coins no longer reach,
  // that tap finds C and disables the button.
  if (const MonsterInfo* kind = Monsters().GetMonsterInfosByID(record->ID)) UpdateItem(*kind, record->Idx);
  ShowInfomationItem(uid);
}

// Follows the same two-tap path as ButtonItem, but here id is used, because the card price depends
// on the monster as well as on the level.
void MonstersUnlockView::ButtonItemCard(int id, int uid, int flag) {
  ItemState* node = GetItemCardDic(flag + uid);
  if (!node) return;
  ShowInfomationItemCard(uid, flag);
  MonsterStatisticsData* record = Record(uid);
  if (!record) return;
  const int l = record->GetCardL(flag);
  if (node->s == S::U || l >= CardRows()) return HideLevelUps(m_ItemCardDic);
  if (node->s == S::C) {
    HideLevelUps(m_ItemCardDic);
    return ShowLevelUp(*node, false);
  }
  if (!LevelUpShown(*node)) {
    HideLevelUps(m_ItemCardDic);
    return ShowLevelUp(*node, true);
  }
  const int need = CardsNeeded(id, l + 1);
  // A need of 0 means the table has no price for this monster and level. UpdateItemCard marks such
  // a node OK, so this test is what stops it from being raised for nothing.
  if (need <= 0 || record->GetCardC(flag) < need) {
    if (TipsView* tips = UIControl::CurrentTipsView())
      tips->ShowInformation2(TextType::InformationErrorTitle, TextType::WPText135, kToastSeconds);
    return;
  }
  // need was read for l + 1 before the level moved, so the cards removed are the price of the
  // level just gained. Looking it up again from the record after CardLvUp would give the price of
  // the following level.
  record->CardLvUp(flag);
  record->DelCard(flag, need);
  if (const MonsterInfo* kind = Monsters().GetMonsterInfosByID(record->ID)) UpdateItemCard(*kind, record->Idx, flag);
  ShowInfomationItemCard(uid, flag);
}

// Opening this panel closes the card panel, so the two do not show together. It reads the state
// stored on the node, so after a purchase it must be called after UpdateItem, as ButtonItem does.
void MonstersUnlockView::ShowInfomationItem(int uid) {
  GameObject* panel = m_InfomationItem.get();
  if (!panel) return;
  panel->SetActive(true);
  if (GameObject* other = m_InfomationItemCard.get()) other->SetActive(false);
  const MonsterStatisticsData* record = Record(uid);
  const ItemState* node = GetItemDic(uid);
  const MonsterFormInfo* form = record ? FormOf(*record) : nullptr;
  if (!record || !node || !form) return;
  toolkit::SetChildSprite(panel, "Icon", form->Icon);
  toolkit::SetChildText(panel, "Icon/Level/Text", Texts().GetText(TextType::LV, record->L));
  Colour(toolkit::ChildAt(panel, "Title"), "00AC64");
  const std::string title = Texts().GetText(TextType::WPText42);
  toolkit::SetChildText(panel, "Title/Text", title);
  toolkit::SetChildText(panel, "Name",
                        node->s == S::U ? Texts().GetText(TextType::WPText47, form->GetName()) : form->GetName());
  GameObject* detail = toolkit::ChildAt(panel, "Detail");
  const MonsterInfo* kind = Monsters().GetMonsterInfosByID(record->ID);
  toolkit::SetChildText(detail, "Text/Desc", kind ? kind->GetAttributeDesc(record->Idx) : std::string());
  toolkit::SetChildText(detail, "Text1", title + "：");
  toolkit::SetChildText(detail, "Text2", Texts().GetText(TextType::WPText48) + "：");
  const bool last = node->s == S::L;
  // At the top level there is no next bonus to compare with, so the text takes one number in place
  // of the current and next pair.
  toolkit::SetChildText(detail, "Text1/Desc",
                        last ? Texts().GetText(TextType::WPText36, TalentPro(record->L))
                             : Texts().GetText(TextType::WPText35, TalentPro(record->L), TalentPro(record->L + 1)));
  const MonsterUnlockLevel* next = TalentRow(record->L + 1);
  // Without a further level there is no price, and a fixed text replaces the held and needed
  // amounts.
  toolkit::SetChildText(detail, "Text2/Desc",
                        last || !next ? Texts().GetText(TextType::WPText45) : HeldOf(Coins(), next->Coin));
}

void MonstersUnlockView::ShowInfomationItemCard(int uid, int flag) {
  GameObject* panel = m_InfomationItemCard.get();
  if (!panel) return;
  if (GameObject* other = m_InfomationItem.get()) other->SetActive(false);
  panel->SetActive(true);
  const MonsterStatisticsData* record = Record(uid);
  const ItemState* node = GetItemCardDic(flag + uid);
  const MonsterFormInfo* form = record ? FormOf(*record) : nullptr;
  if (!record || !node || !form) return;
  const int l = record->GetCardL(flag), c = record->GetCardC(flag);
  toolkit::SetChildSprite(panel, "Icon", form->GetIconCard(flag));
  toolkit::SetChildText(panel, "Icon/Level/Text", Texts().GetText(TextType::LV, l));
  const std::string name = form->GetNameCard(flag);
  toolkit::SetChildText(panel, "Name", node->s == S::U ? Texts().GetText(TextType::WPText46, name) : name);
  // The flag decides colour and title together, so one panel serves both kinds of card.
  const bool experience = IsExpCardFlag(flag);
  Colour(toolkit::ChildAt(panel, "Title"), experience ? "832AAE" : "B98E1D");
  const std::string title = Texts().GetText(experience ? TextType::WPText44 : TextType::WPText43);
  toolkit::SetChildText(panel, "Title/Text", title);
  GameObject* detail = toolkit::ChildAt(panel, "Detail");
  toolkit::SetChildText(detail, "Desc", form->GetDescCard(flag, form->GetName()));
  toolkit::SetChildText(detail, "Text1", title + "：");
  toolkit::SetChildText(detail, "Text2", Texts().GetText(TextType::WPText49) + "：");
  toolkit::SetChildText(detail, "Text1/Desc",
                        l < CardRows() ? Texts().GetText(TextType::WPText35, CardPro(l, flag), CardPro(l + 1, flag))
                                       : Texts().GetText(TextType::WPText36, CardPro(l, flag)));
  toolkit::SetChildText(detail, "Text2/Desc",
                        CardRow(l + 1) ? HeldOf(c, CardsNeeded(record->ID, l + 1)) : Texts().GetText(TextType::WPText45));
}

void MonstersUnlockView::Fold(GameObject* panel, float fullHeight) {
  auto* rect = panel ? engine::ui::GetRectTransform(panel) : nullptr;
  if (!rect) return;
  // The panel's own height is the only record of whether it is open. At 560 the talent panel
  // shrinks to 180; at 180 it is below 560 and grows again. The full height must be the one for
  // this panel, since a card panel at 400 measured against 560 would count as collapsed.
  const bool expanded = rect->sizeDelta().y >= fullHeight;
  rect->SetSizeDelta({rect->sizeDelta().x, expanded ? kCollapsedHeight : fullHeight});
  // expanded describes the panel before the tap, so the details and ImageArrow2 appear when it was
  // collapsed, and ImageArrow1 when it was open.
  toolkit::SetChildActive(panel, "Detail", !expanded);
  toolkit::SetChildActive(panel, "ImageArrow1", expanded);
  toolkit::SetChildActive(panel, "ImageArrow2", !expanded);
}

void MonstersUnlockView::ButtonInfomationItem() { Fold(m_InfomationItem.get(), kTalentPanelHeight); }
void MonstersUnlockView::ButtonInfomationItemCard() { Fold(m_InfomationItemCard.get(), kCardPanelHeight); }

void MonstersUnlockView::Close() {
  // The taps change the records and coins held by the player object; this is where the view asks
  // for them to be saved, before the layer closes.
  if (UserControl* user = User()) user->SavePlyaerData("MonstersUnlockView");
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}
