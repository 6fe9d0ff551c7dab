/*
 * Runs the ascension panel: it shows the state of each node, the details of the selected one, and
 * leads the player through an ascension. Start finds the widgets, fills the slots, draws the
 * states and selects the root. The save's records say what is bought or unlocked, while
 * m_InheritsViewState moves from Select to FormalStart to FormalEnd and decides what the start
 * button does, whether nodes can be bought and whether the panel may close. After a change,
 * UpdateInherits redraws all nodes and ButtonItem then renews the selection.
 */
#include "ui/InheritsView.h"

#include <string>

#include "config/GameConfig.h"
#include "config/InheritsConfig.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/TipsView.h"
#include "ui/Toasts.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

constexpr int kRoot = InheritsConfig::kRootID;
constexpr float kToastSeconds = 2;
// Path from "View" to the object that holds the slots and the hidden originals. The closing slash
// lets FindObjects append a name directly.
const std::string kTree = "ScrollViewConversation/Viewport/Content/Image/";

UserControl* User() { return UserControl::Instance; }
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }
// Needs GameConfig to be in place, as the pointers are followed without a test.
const InheritsConfig& Book() { return *GameConfig::Instance->m_InheritsConfig; }
// Without a save this reads 0, so no node with a price counts as affordable.
double Coins() { return Save() ? Save()->MagicCoinCurrent : 0; }

engine::Handle<GameObject> Find(GameObject* view, const std::string& path) {
  return engine::MakeHandle(toolkit::ChildAt(view, path));
}

void SetTappable(GameObject* object, bool tappable) {
  if (auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr) button->SetInteractable(tappable);
}

// The slot background of a node's state: bought 3; unlocked 1 when affordable, else 2; locked 0.
int StateBackground(const InheritData& record, const InheritInfo& row) {
  // For a price of 50, an unlocked node gives 1 with 80 coins or with exactly 50, and 2 with 30.
  switch (record.S) {
    case InfoState::B: return 3;
    case InfoState::U: return Coins() >= row.BuyCoin ? 1 : 2;
    default: return 0;
  }
}

// While the book is started the layer's backdrop takes no taps: the panel is left
// only by ascending.
void SetBackdropTappable(bool tappable) {
  FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr;
  if (layer) SetTappable(layer->GetFullViewDic(FullViewType::WindowBg), tappable);
}

}  // namespace

// The order matters: UpdateInherits and ButtonItem work on the "Item" children that PlaceNodes
// creates, and all of them use the handles set by FindObjects.
void InheritsView::Start() {
  FindObjects();
  toolkit::SetSprite(m_InfomationImage.get(), toolkit::GetIcon("tag_already_have"));
  ToolsManager::OnClickAddListener(m_ButtonX.get(), [this] { Close(); }, AudioClipType::DefaultButton);
  PlaceNodes();
  UpdateInherits();
  ButtonItem(kRoot);
}

void InheritsView::FindObjects() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  GameObject* view = m_View.get();
  m_Item = Find(view, kTree + "Item");
  m_ItemMain = Find(view, kTree + "ItemMain");
  m_Obj = Find(view, kTree + "Obj");
  m_ItemBuyClick = Find(view, kTree + "BuyClick");
  m_ItemUnlockedNotBuyClick = Find(view, kTree + "UnlockedNotBuyClick");
  m_ItemUnlockedClick = Find(view, kTree + "UnlockedClick");
  m_InfomationImage = Find(view, "Infomation/Image");
  m_InfomationNameImage = Find(view, "Infomation/Name/Image");
  m_InfomationNameText = Find(view, "Infomation/Name/Text");
  m_InfomationCoinText = Find(view, "Infomation/Coin/Reward/Text");
  m_InfomationDesc = Find(view, "Infomation/Desc");
  m_ButtonStart = Find(view, "ButtonStart");
  m_ButtonX = Find(view, "ButtonX");
  m_MagicLevel = Find(view, "ButtonStart/MagicLevel");
  m_MagicCoin = Find(view, "ButtonStart/MagicCoin/Reward/Text");
}

// Callers test m_Obj first, because it is dereferenced here.
GameObject* InheritsView::Slot(int id) const { return toolkit::DirectChild(*m_Obj, std::to_string(id)); }

// Goes by the save's records rather than the config table, and passes over a record that lacks a
// slot, a config row or a face to copy.
void InheritsView::PlaceNodes() {
  auto* records = User() ? User()->GetInheritDatas() : nullptr;
  if (!records || !m_Obj) return;
  for (const auto& [id, record] : *records) {
    GameObject* slot = Slot(id);
    const InheritInfo* row = Book().GetInheritInfosByID(id);
    const GameObject* shape = id == kRoot ? m_ItemMain.get() : m_Item.get();
    if (!slot || !row || !shape) continue;
    if (auto* image = slot->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
    GameObject* item = engine::Instantiate(shape, slot);
    // Both faces get the same name, so that paths such as "Item/BG1" and "Item/Click" work for the
    // root as well as for ordinary nodes.
    item->SetName("Item");
    toolkit::SetChildSprite(item, "Icon", row->Icon);
    ToolsManager::OnClickAddListener(toolkit::ChildAt(item, "BG1"), [this](int node) { ButtonItem(node); }, id,
                                     AudioClipType::DefaultButton);
    item->SetActive(true);
  }
}

// Redraws everything that depends on the view state or the coins, and leaves the selection's
// details and overlay to ButtonItem. The level text counts from MagicArrayNum: with 3 stored it
// gets 4 before the start and 5 once started.
void InheritsView::UpdateInherits() {
  SavedData* save = Save();
  if (!save || !m_View) return;
  const TextConfig& texts = toolkit::Texts();
  GameObject* start = m_ButtonStart.get();
  if (m_InheritsViewState == InheritsViewState::FormalStart) {
    toolkit::SetChildText(m_View.get(), "Desc/Text", toolkit::GetText(TextType::Text42));
    toolkit::SetText(m_MagicLevel.get(), texts.GetText(TextType::Config71, save->MagicArrayNum + 2));
    ToolsManager::OnClickAddListener(start, TextType::Text5, [this] { ButtonEnd(); }, AudioClipType::DefaultButton);
    ToolsUI::SetButtonInteractable(start, true, "Gold2");
  } else {
    toolkit::SetChildText(m_View.get(), "Desc/Text", toolkit::GetText(TextType::Text41));
    toolkit::SetText(m_MagicLevel.get(), texts.GetText(TextType::Config70, save->MagicArrayNum + 1));
    ToolsManager::OnClickAddListener(start, TextType::Text6, [this] { ButtonStart(); }, AudioClipType::DefaultButton);
    ToolsUI::SetButtonInteractable(start, true, "Blue");
  }
  toolkit::SetText(m_MagicCoin.get(), ToolsManager::NumFormat(save->MagicCoinCurrent));
  toolkit::SetChildText(start, "Num", texts.GetText(TextType::WPText80, User()->GetInheritDatasUlockCount(),
                                                    static_cast<int>(save->InheritDatas.size())));
  for (const auto& [id, record] : save->InheritDatas) {
    GameObject* slot = m_Obj ? Slot(id) : nullptr;
    const InheritInfo* row = Book().GetInheritInfosByID(id);
    if (!slot || !row) continue;
    slot->SetActive(true);
    SwitchIconBG(slot, StateBackground(record, *row));
  }
}

// The icon is hidden and the button disabled first, so a state outside kStateSprites leaves the
// node blank and untappable. A locked node, state 0, goes through the same path as the others and
// can still be selected.
void InheritsView::SwitchIconBG(GameObject* slot, int state) {
  toolkit::SetChildActive(slot, "Item/Icon", false);
  GameObject* background = toolkit::ChildAt(slot, "Item/BG1");
  SetTappable(background, false);
  if (state < 0 || state >= static_cast<int>(std::size(kStateSprites))) return;
  toolkit::SetSprite(background, toolkit::GetIcon(kStateSprites[state]));
  toolkit::SetChildActive(slot, "Item/Icon", true);
  SetTappable(background, true);
}

// Answers null when the original or the slot's "Item/Click" is missing. ButtonItem stores the
// result in a handle either way.
GameObject* InheritsView::PlaceOverlay(GameObject* slot, const engine::Handle<GameObject>& overlay) {
  GameObject* click = toolkit::ChildAt(slot, "Item/Click");
  GameObject* copy = overlay && click ? engine::Instantiate(overlay.get(), click) : nullptr;
  if (!copy) return nullptr;
  // Ahead of an overlay removed this frame, which stays until the frame ends.
  copy->transform().SetSiblingIndex(0);
  copy->SetActive(true);
  return copy;
}

void InheritsView::RemoveOverlays() {
  for (engine::Handle<GameObject>* overlay : {&m_BuyClick, &m_UnlockedNotBuyClick, &m_UnlockedClick}) {
    if (GameObject* placed = overlay->get()) {
      // Destruction waits for the end of the frame, so the old overlay is hidden now to keep it
      // from showing together with its successor.
      placed->SetActive(false);
      engine::Destroy(placed);
    }
    overlay->reset();
  }
}

// Selects a node. The lookups come before any change, so an id without a row, record or slot
// leaves the former selection standing. A locked node gets its details shown but no overlay.
void InheritsView::ButtonItem(int id) {
  const InheritInfo* row = Book().GetInheritInfosByID(id);
  const InheritData* record = User() ? User()->GetInheritDatasByID(id) : nullptr;
  GameObject* slot = m_Obj ? Slot(id) : nullptr;
  if (!row || !record || !slot) return;
  CurrentID = id;
  RemoveOverlays();
  // The tag for an owned node is hidden for each selection, and only the bought branch below shows
  // it again.
  if (m_InfomationImage) m_InfomationImage->SetActive(false);
  toolkit::SetSprite(m_InfomationNameImage.get(), row->Icon);
  toolkit::SetText(m_InfomationNameText.get(), row->GetName());
  toolkit::SetText(m_InfomationCoinText.get(),
                   toolkit::Texts().GetText(TextType::Config121, ToolsManager::NumFormat(row->BuyCoin)));
  toolkit::SetText(m_InfomationDesc.get(), row->GetDesc());
  // The same test that gives background 1 in StateBackground, so the two have to change together.
  if (record->S == InfoState::U && Coins() >= row->BuyCoin) {
    GameObject* overlay = PlaceOverlay(slot, m_ItemUnlockedClick);
    m_UnlockedClick = engine::MakeHandle(overlay);
    // Before the ascension starts the node can be looked at but not bought: the buy mark is hidden
    // and the overlay gets no listener. FunStart selects the root again after changing the state,
    // which builds a fresh overlay.
    if (m_InheritsViewState == InheritsViewState::Select)
      toolkit::SetChildActive(overlay, "Image", false);
    else
      ToolsManager::OnClickAddListener(overlay, [this](int node) { ButtonBuy(node); }, id, AudioClipType::Buymagic);
  } else if (record->S == InfoState::U) {
    m_UnlockedNotBuyClick = engine::MakeHandle(PlaceOverlay(slot, m_ItemUnlockedNotBuyClick));
  } else if (record->S == InfoState::B) {
    m_BuyClick = engine::MakeHandle(PlaceOverlay(slot, m_ItemBuyClick));
    if (m_InfomationImage) m_InfomationImage->SetActive(true);
  }
}

// Checks the record again at the time of the tap, so a node that is no longer merely unlocked is
// ignored. The panel is redrawn only if BuyInherit accepts.
void InheritsView::ButtonBuy(int id) {
  const InheritData* record = User() ? User()->GetInheritDatasByID(id) : nullptr;
  if (!record || record->S != InfoState::U) return;
  if (m_InheritsViewState == InheritsViewState::Select) {
    ShowToast(TextType::ConfigText1, TextType::ConfigText2, kToastSeconds);
    return;
  }
  if (!User()->BuyInherit(id)) return;
  // All nodes are judged again, not just this one, because they share one coin total and another
  // may have changed between affordable and not.
  UpdateInherits();
  ButtonItem(id);
}

// Nothing changes until the tips view calls back, and without a tips view the tap has no effect.
void InheritsView::ButtonStart() {
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowSeeDesc([this](CallbackType type, double value) { FunStart(type, value); });
}

void InheritsView::FunStart(CallbackType type, double /*value*/) {
  SavedData* save = Save();
  if (type != CallbackType::Confirm || !save) return;
  // Set before the redraw below, since UpdateInherits and ButtonItem choose their buttons and
  // overlays by this state.
  m_InheritsViewState = InheritsViewState::FormalStart;
  engine::tween::KillAll();
  if (SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr) scene->CloseBG();
  // The upload this sends holds the save as it was before the round's coins.
  User()->SetGameState(GameState::StopGame);
  // The round's coins join both the spendable total and the history before the redraw, so they
  // count towards what is affordable. With 200 in hand and 50 from the round, nodes priced up to
  // 250 become buyable.
  const double round = User()->GetCoins(CoinType::MagicCoinRound);
  if (round > 0) {
    save->MagicCoinCurrent += round;
    save->MagicCoinHistory += round;
  }
  UpdateInherits();
  ButtonItem(kRoot);
  if (m_ButtonX) m_ButtonX->SetActive(false);
  SetBackdropTappable(false);
}

// The ascension cannot be finished until the root is bought. Until then a toast names the root and
// the panel stays in FormalStart.
void InheritsView::ButtonEnd() {
  if (!User()) return;
  if (!User()->CheckInheritBuy(kRoot)) {
    const InheritInfo* root = Book().GetInheritInfosByID(kRoot);
    ShowToast(TextType::InformationErrorTitle,
              toolkit::Texts().GetText(TextType::WPText132, root ? root->GetName() : std::string()), kToastSeconds);
    return;
  }
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowConfirm2(toolkit::GetText(TextType::InheritsTitle1), toolkit::GetText(TextType::QueDing),
                       toolkit::GetText(TextType::WoZaiXiangXiang), 0,
                       [this](CallbackType type, double value) { FunEnd(type, value); }, 0);
}

// Any answer but Confirm leaves the state at FormalStart, so the player can go on buying nodes and
// try again.
void InheritsView::FunEnd(CallbackType type, double /*value*/) {
  if (type != CallbackType::Confirm) return;
  Book().StartInherit();
  // Leaving FormalStart also lifts the block in Close.
  m_InheritsViewState = InheritsViewState::FormalEnd;
}

void InheritsView::Close() {
  // Backs up the hidden close button and the untappable backdrop, so that other calls to Close
  // cannot leave a started ascension either.
  if (m_InheritsViewState == InheritsViewState::FormalStart) return;
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}
