/*
 * Fills the widgets that several views share: price and reward buttons, function text panels,
 * upgrade lists and the panel fitted above the button bar. For buttons, one affordability result
 * decides both whether they can be pressed and how the amount is coloured. Upgrade lists combine
 * catalogue rows with the player's save records and reuse the rows made by earlier calls. The
 * helpers read the player state, the configuration and the scene through their global instances,
 * so views call again after a change to refresh what is shown.
 */
#include "toolkit/ToolsUI.h"

#include <cmath>
#include <optional>
#include <string>

#include "buffs/BuffsConfig.h"
#include "config/InheritsConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/SceneControl.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "toolkit/Balances.h"
#include "toolkit/CTUtils.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

using engine::GameObject;

namespace {

// Does nothing for a null object or one without a Button.
void SetInteractable(GameObject* object, bool value) {
  if (auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr) button->SetInteractable(value);
}

// The sprite the button itself shows (its target image).
void SetButtonSprite(GameObject* button, const engine::Sprite* sprite) {
  auto* widget = button ? button->GetComponent<engine::ui::Button>() : nullptr;
  if (auto* image = widget ? widget->image() : nullptr) image->sprite = sprite;
}

// Hides the label for an empty text, else writes the text and leaves the label's
// visibility alone (a label hidden once stays hidden).
void SetOptionalText(GameObject* label, const std::string& text) {
  if (!label) return;
  if (text.empty())
    label->SetActive(false);
  else
    toolkit::SetText(label, text);
}

// An amount the balance cannot pay, in red.
std::string Unaffordable(const std::string& amount) { return toolkit::Texts().GetText(TextType::NumHong, amount); }

// num is the price and sum the balance. One CanPay result drives both the button's state and the
// colour, so they cannot disagree: a price of 500 against a balance of 300 gives a disabled button
// with a red 500.
void PaintCost(GameObject* button, std::string_view amountPath, double num, double sum) {
  const bool affordable = toolkit::CanPay(num, sum);
  SetInteractable(button, affordable);
  const std::string amount = ToolsManager::NumFormat(num);
  toolkit::SetChildText(button, amountPath, affordable ? amount : Unaffordable(amount));
}

// What a currency button shows and what it is paid from.
struct CurrencyLook {
  // frame and reward are icon names: SetButton puts the first on the button's own image and the
  // second on "Reward/Image". The views point at string literals, so they stay valid after LookOf
  // returns.
  std::string_view frame;
  std::string_view reward;
  double balance;
};

CurrencyLook LookOf(ButtonType type) {
  // Without a player state the balances read from it count as 0, so costs in those currencies
  // cannot be met.
  const UserControl* user = UserControl::Instance;
  switch (type) {
    case ButtonType::RedPotion3:
      return {"Green", "Red Potion3", user ? static_cast<double>(user->UData.MagicBottle) : 0.0};
    case ButtonType::Video:
      // No balance is read for a video; the fixed 1 means that a value of -1 is checked as a cost
      // of 1 against 1.
      return {"Blue", "Video", 1};
    case ButtonType::GoldenCoin:
      return {"Blue", "Golden Coin", user ? user->GetCoins(CoinType::GoldenCoin) : 0.0};
  }
  // Button types without a case of their own get the blue frame and a balance of 0.
  return {"Blue", "", 0};
}

// One entry of an upgrade list as its row shows it.
struct UpgradeEntry {
  std::string desc;
  const engine::Sprite* icon = nullptr;
  bool bought = false;
};

// The row and the save record of the entry; none when either is missing. A buff
// entry reads the buff catalogue, any other kind the magic book.
template <class Info, class Data>
std::optional<UpgradeEntry> EntryOf(const Info* info, const Data* data) {
  if (!info || !data) return std::nullopt;
  return UpgradeEntry{info->GetDesc(), info->Icon, data->S == InfoState::B};
}

// Needs a loaded GameConfig. A missing player state, catalogue row or save record gives no entry,
// and SetUpgradeView then skips that id.
std::optional<UpgradeEntry> ReadUpgradeEntry(int id, UpgradeType kind) {
  UserControl* user = UserControl::Instance;
  if (!user) return std::nullopt;
  if (kind == UpgradeType::Buff)
    return EntryOf(GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(id), user->GetBuffDatasByID(id));
  return EntryOf(GameConfig::Instance->m_InheritsConfig->GetInheritInfosByID(id), user->GetInheritDatasByID(id));
}

// The row of the entry under list, made from the list's "Item" when it has none.
GameObject* UpgradeRow(GameObject* list, int id, bool& created) {
  // The id doubles as the row's name: entry 12 lives in the row "12", which is how a later call
  // finds it instead of adding a duplicate.
  const std::string name = std::to_string(id);
  // created is left untouched for a row that exists, so over a whole loop it tells whether at
  // least one row was made; the caller starts it at false.
  if (GameObject* row = toolkit::DirectChild(*list, name)) return row;
  GameObject* item = list->FindChild("Item");
  GameObject* row = item ? engine::Instantiate(item, list) : nullptr;
  if (!row) return nullptr;
  // The copy is switched on here, so the "Item" it is made from may itself stay hidden in the
  // list.
  row->SetActive(true);
  row->SetName(name);
  created = true;
  return row;
}

// The main field's anchor in the UI canvas, which the field's scene control
// computes; a scene without the main field has none.
std::optional<engine::Vector2> MainFieldAnchor() {
  const SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr;
  if (!scene) return std::nullopt;
  return scene->GetPintPos();
}

}  // namespace

// An existing direct child is returned as it is, active or not; otherwise the page of that name is
// loaded and built under tr. The result is null when tr is null or no such page exists. Callers
// must activate a new page themselves.
GameObject* ToolsUI::GetTransformFind(GameObject* tr, std::string_view name) {
  if (!tr) return nullptr;
  if (GameObject* child = toolkit::DirectChild(*tr, name)) return child;
  const engine::ObjectBuilder* page = ToolsManager::ResourcesLoadPrefabs(std::string(kSmallGamePages) + std::string(name));
  if (!page) return nullptr;
  // Built inactive, so the page wakes only when the caller shows it.
  return engine::Instantiate(
      [page](GameObject* parent) {
        GameObject* copy = (*page)(parent);
        if (copy) copy->SetActive(false);
        return copy;
      },
      tr);
}

// Changes only visibility and label. The amount and the interactable state stay as an earlier call
// left them.
void ToolsUI::SetButtonCloseNotCoin(GameObject* button, TextType type) {
  if (!button) return;
  button->SetActive(true);
  toolkit::SetChildText(button, "Text", toolkit::GetText(type));
}

// Shows the button with its price: num is what it costs, sum what the player has, and PaintCost
// settles the rest.
void ToolsUI::SetButtonOpen(GameObject* button, TextType buttonName, double num, double sum,
                            const engine::Sprite* icon) {
  if (!button) return;
  button->SetActive(true);
  toolkit::SetChildSprite(button, "Num/Reward/Image", icon);
  if (GameObject* label = button->FindChild("Text")) toolkit::SetText(label, toolkit::GetText(buttonName));
  PaintCost(button, "Num/Reward/Text", num, sum);
}

// Same layout as SetButtonOpen, but with a fixed label. The button is still disabled when num
// cannot be paid.
void ToolsUI::SetButtonClose(GameObject* button, double num, double sum, const engine::Sprite* icon) {
  if (!button) return;
  button->SetActive(true);
  toolkit::SetChildSprite(button, "Num/Reward/Image", icon);
  toolkit::SetChildText(button, "Text", toolkit::GetText(TextType::GuanBi));
  PaintCost(button, "Num/Reward/Text", num, sum);
}

// The sign of value picks the case: 0 shows no amount, a positive value is a reward and a negative
// one a cost. So 50 reads "+50" and can be pressed, while -50 in golden coins with a balance of 30
// reads "-50" in red and cannot.
void ToolsUI::SetButton(GameObject* button, ButtonType type, double value) {
  if (!button) return;
  const CurrencyLook look = LookOf(type);
  SetButtonSprite(button, toolkit::GetIcon(look.frame));
  toolkit::SetChildSprite(button, "Reward/Image", toolkit::GetIcon(look.reward));
  GameObject* amount = button->FindChild("Reward/Text");
  if (value == 0) {
    SetInteractable(button, true);
    if (amount) amount->SetActive(false);
    return;
  }
  // An earlier call with value 0 may have hidden the amount, so it has to be shown again.
  if (amount) amount->SetActive(true);
  if (value > 0) {
    SetInteractable(button, true);
    toolkit::SetText(amount, "+" + ToolsManager::NumFormat(value));
    return;
  }
  // A cost: its magnitude against the balance, the amount shown with its sign.
  const bool affordable = toolkit::CanPay(-value, look.balance);
  SetInteractable(button, affordable);
  const std::string text = ToolsManager::NumFormat(value);
  toolkit::SetText(amount, affordable ? text : Unaffordable(text));
}

// A disabled button shows the "Inactive" sprite whatever icon says, so pass the normal icon on
// each call; it is needed to restore the look when the button becomes active again.
void ToolsUI::SetButtonInteractable(GameObject* tr, bool active, std::string_view icon) {
  SetInteractable(tr, active);
  SetButtonSprite(tr, toolkit::GetIcon(active ? icon : "Inactive"));
}

void ToolsUI::SetFunctionTextView(GameObject* functionText, TextType Title, const std::string& Desc,
                                  std::string_view imageName, FunctionTextState stateType) {
  if (!functionText) return;
  toolkit::SetChildText(functionText, "Title/Text", toolkit::GetText(Title));
  SetOptionalText(functionText->FindChild("Desc"), Desc);
  toolkit::SetChildSprite(functionText, "Title/Icon", toolkit::GetIcon(imageName));
  // Empty hides both markers, and the other two states show exactly one of them. Any state not
  // listed here leaves the markers as they were.
  if (stateType == FunctionTextState::StateStart || stateType == FunctionTextState::StateNot ||
      stateType == FunctionTextState::Empty) {
    toolkit::SetChildActive(functionText, "Title/StateNot", stateType == FunctionTextState::StateNot);
    toolkit::SetChildActive(functionText, "Title/StateStart", stateType == FunctionTextState::StateStart);
  }
  // Both texts are written whichever marker is visible, so they are right once a later call shows
  // the other one.
  toolkit::SetChildText(functionText, "Title/StateNot/Text", toolkit::GetText(TextType::Text24));
  toolkit::SetChildText(functionText, "Title/StateStart/Text", toolkit::GetText(TextType::Text25));
}

// Despite the parameter's name, this overload writes to the title label; the "Desc" child is not
// touched.
void ToolsUI::SetFunctionTextView(GameObject* functionText, const std::string& Desc) {
  toolkit::SetChildText(functionText, "Title/Text", Desc);
}

// Can be called again to refresh: rows are found by id, listeners replaced and the count redone.
// Rows whose id is no longer in dic are not removed.
void ToolsUI::SetUpgradeView(const engine::OrderedMap<int, UpgradeType>& dic, GameObject* Upgrade,
                             TextType TitleTextType, const std::string& TitleDesc, TextType NumTextType) {
  if (!Upgrade) return;
  toolkit::SetChildText(Upgrade, "Title/Text", toolkit::GetText(TitleTextType));
  SetOptionalText(Upgrade->FindChild("Title/Desc"), TitleDesc);
  GameObject* list = Upgrade->FindChild("View/List");
  if (!list) return;
  // The listeners outlive this call, so they hold the description text by handle and not by
  // pointer.
  engine::Handle<GameObject> descText = engine::MakeHandle(Upgrade->FindChild("View/Text"));
  bool created = false;
  int bought = 0;
  engine::ui::Toggle* first = nullptr;
  for (const auto& [id, kind] : dic) {
    const std::optional<UpgradeEntry> entry = ReadUpgradeEntry(id, kind);
    GameObject* row = entry ? UpgradeRow(list, id, created) : nullptr;
    if (!row) continue;
    // Only a bought entry gets its icon; the others keep the background they have.
    if (entry->bought) {
      toolkit::SetChildSprite(row, "Background", entry->icon);
      ++bought;
    }
    // Clearing first keeps a refresh from stacking listeners, which would repeat the sound and the
    // text on each selection.
    engine::ui::Toggle* toggle = ToolsManager::OnClickToggleAddListener1(row);
    if (!toggle) continue;
    // The text is fixed now: after a purchase the row goes on showing the Config4 text until
    // SetUpgradeView runs again.
    const std::string shown = entry->bought ? entry->desc : toolkit::GetText(TextType::Config4);
    toggle->onValueChanged.AddListener([descText, shown](bool isOn) {
      if (!isOn) return;
      toolkit::PlaySound(AudioClipType::DefaultButton);
      toolkit::SetText(descText.get(), shown);
    });
    if (!first) first = toggle;
  }
  // The total is the size of dic, so skipped entries still count: five entries with two bought
  // pass 2 and 5 to the text.
  toolkit::SetChildText(Upgrade, "View/Num/Text",
                        toolkit::Texts().GetText(NumTextType, bought, static_cast<int>(dic.size())));
  // Selects the first usable row only when this call made a row, so a plain refresh keeps the
  // player's selection. It comes after the loop, when the listener is attached, so that a change
  // to on fills the description.
  if (created && first) first->SetIsOn(true);
}

std::optional<engine::Vector2> ToolsUI::FieldAnchor() { return MainFieldAnchor(); }

// Without a main field in the scene there is no anchor, and the panel keeps its place and size.
void ToolsUI::SetPost(GameObject* tr) {
  if (const std::optional<engine::Vector2> anchor = MainFieldAnchor()) SetPost(tr, *anchor);
}

// Stretches the panel from the field's anchor down to the button bar. It needs "UIControl" and its
// "ButtonBarView" in the scene; if either is missing, nothing changes.
void ToolsUI::SetPost(GameObject* tr, engine::Vector2 pintPos) {
  engine::ui::RectTransform* panel = engine::ui::GetRectTransform(tr);
  GameObject* bar = GameObject::Find("UIControl/ButtonBarView");
  GameObject* root = GameObject::Find("UIControl");
  if (!panel || !bar || !root) return;
  // The bar's world position is converted into the root's space, so that its y can be combined
  // with the anchor's.
  const float barY = CTUtils::World2UI(true, bar->transform().position(), engine::ui::GetRectTransform(root),
                                       engine::Camera::main())
                         .y;
  panel->SetAnchoredPosition({panel->anchoredPosition().x, pintPos.y});
  // Adding the absolute value gives the distance when the anchor lies above the origin and the bar
  // below it: 300 and -800 give 1100, less kTabBarMargin.
  panel->SetSizeDelta({0, pintPos.y + std::fabs(barY) - kTabBarMargin});
}

engine::Color ToolsUI::GetQualityColor2(EquipmentQualityType type) {
  // The channels are written as 0 to 255 and scaled to 0 to 1, so 176 becomes about 0.69; alpha is
  // fully opaque.
  auto rgb = [](float r, float g, float b) { return engine::Color{r / 255, g / 255, b / 255, 1}; };
  switch (type) {
    case EquipmentQualityType::White:
      return rgb(176, 176, 176);
    case EquipmentQualityType::Green:
      return rgb(24, 130, 64);
    case EquipmentQualityType::Blue:
      return rgb(45, 123, 164);
    case EquipmentQualityType::Purple:
      return rgb(79, 38, 110);
    case EquipmentQualityType::Gold:
      return rgb(74, 64, 50);
    case EquipmentQualityType::Red:
      return rgb(136, 1, 1);
    // A quality without a colour of its own shows as opaque black.
    default:
      return {0, 0, 0, 1};
  }
}
