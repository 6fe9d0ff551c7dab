#pragma once
// Fillers of the recurring widget shapes, addressed by the fixed child names of
// their templates: cost and reward buttons, the feature title block, the list of
// upgrade toggles with its counter, and the placement of a lower panel between
// the field's anchor and the tab bar. Every panel fills these shapes the same way.

#include <optional>
#include <string>
#include <string_view>

#include "config/EquipmentQualityType.h"
#include "config/TextType.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "smallgames/core/UpgradeType.h"

// What a currency button pays with or grants.
#define BUTTON_TYPES(X) \
  X(RedPotion3, 0)      \
  X(GoldenCoin, 1)      \
  X(Video, 2)
ENGINE_ENUM(ButtonType, BUTTON_TYPES)

// The badge of a feature title block: none, not started, running.
#define FUNCTION_TEXT_STATES(X) \
  X(Empty, 0)                   \
  X(StateNot, 1)                \
  X(StateStart, 2)
ENGINE_ENUM(FunctionTextState, FUNCTION_TEXT_STATES)

class ToolsUI {
 public:
  // The page path prefix of the small-game window's templates.
  static constexpr std::string_view kSmallGamePages = "UIPrefabs/SmallGameView/";

  // tr's child named name; else an inactive copy of the template kSmallGamePages +
  // name under tr (the caller shows it); null when neither exists.
  static engine::GameObject* GetTransformFind(engine::GameObject* tr, std::string_view name);

  // Shows the button and writes the text of type into its "Text".
  static void SetButtonCloseNotCoin(engine::GameObject* button, TextType type);
  // A cost button: icon, optional label, and the amount num, red and not
  // interactable when it exceeds the balance sum.
  static void SetButtonOpen(engine::GameObject* button, TextType buttonName, double num, double sum,
                            const engine::Sprite* icon);
  // The same with the fixed label GuanBi, always written.
  static void SetButtonClose(engine::GameObject* button, double num, double sum, const engine::Sprite* icon);
  // A magic-bottle, gold or ad button: value 0 hides the amount, a positive value
  // is a reward, a negative one a cost that must not exceed the balance.
  static void SetButton(engine::GameObject* button, ButtonType type, double value);
  // Interactable with the icon iconName when active; not interactable, with the
  // icon "Inactive", otherwise.
  static void SetButtonInteractable(engine::GameObject* tr, bool active, std::string_view icon);

  // The feature title block: title, description ("Desc" hidden when Desc is
  // empty; a hidden one stays hidden), icon and state badge.
  static void SetFunctionTextView(engine::GameObject* functionText, TextType Title, const std::string& Desc,
                                  std::string_view imageName, FunctionTextState stateType);
  // Only the block's title text.
  static void SetFunctionTextView(engine::GameObject* functionText, const std::string& Desc);

  // The list of upgrade toggles of a festival or feature page, one row per entry
  // of dic (named by the id), with the bought count on "View/Num/Text". When rows
  // had to be made, the first entry's row is switched on.
  static void SetUpgradeView(const engine::OrderedMap<int, UpgradeType>& dic, engine::GameObject* Upgrade,
                             TextType TitleTextType, const std::string& TitleDesc, TextType NumTextType);

  // The main field's anchor in the UI canvas (SceneControl.m_PintPos); none in a
  // scene without the main field.
  static std::optional<engine::Vector2> FieldAnchor();
  // Room the tab bar keeps below a lower panel.
  static constexpr float kTabBarMargin = 160;
  // Places a lower panel against the main field's anchor (see below); a scene
  // without the field leaves the panel where it stands.
  static void SetPost(engine::GameObject* tr);
  // Puts the panel's vertical anchored position at the anchor pintPos (a canvas
  // point) and stretches it from there down to the tab bar "UIControl/ButtonBarView":
  // width 0 beyond its anchors, height pintPos.y + |bar y| - 160, the bar's y taken
  // in the canvas "UIControl" through the main camera. Without the tab bar the panel
  // stays where it stands.
  static void SetPost(engine::GameObject* tr, engine::Vector2 pintPos);

  // The colour of an equipment quality; opaque black for Empty and End.
  static engine::Color GetQualityColor2(EquipmentQualityType type);
};
