#pragma once
// The heroes panel (slot RolesView), a lower panel opened from the tab bar and by
// the defeat dialog. It shows the player level and its experience bar, a toggle per
// hero (ten), the chosen hero's card with its name and how it is obtained, the
// dress-up button that makes it the walking hero, three upgrade blocks (level and
// breakthroughs for potions, quality for fragments, the four attribute books for
// ham; each a hold-to-repeat button), the hero's totals, the heroes' combined
// combat power in the title, and the six equipment slots, each opening the tooltip
// of its worn piece. Only the heroes in open positions (by the challenge level)
// may be upgraded. Every draw reads the save; the panel keeps nothing else but
// the second of its next experience redraw.

#include <string>

#include "config/RolesData.h"
#include "config/RolesInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/feedback/GameEventBus.h"
#include "ui/LowerPanelView.h"

class RolesView : public LowerPanelView {
 public:
  // The hero toggles of "View/Scroll View/Viewport/Content" ("Toggle1" to "Toggle10").
  static constexpr int kHeroToggles = 10;
  // Attribute books stop at this level.
  static constexpr int kMaxAttributeLevel = 150;
  // The walking input a dressed-up hero starts with.
  static constexpr float kWalkInput = 0.2f;

  // Finds the panel's objects.
  void Awake() override;
  // Hidden, the six equipment slots bound, placed as a lower panel.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Redraws the experience once per game second while shown in StartGame.
  void Update() override;

  // Shows or hides "View" and redraws the whole hero page (also when hiding); counts
  // the novice task of opening the panel either way.
  void Show(bool active) override;
  // The hero page of hero id.
  void InstantiateCharacter(int id);
  // The totals and the three upgrade blocks of hero id; flag shows their locks.
  void ShowRoleDesc2(int id, bool flag);
  // A hero's card: picture, level, stars and quality frame.
  void InitCard(engine::GameObject* go, const RolesInfo& info, const RolesData& data);
  // One upgrade of hero id (idx 1 level, 2 quality, 3 attribute books); whether it
  // took place, which keeps a held button repeating.
  bool LvUp(int id, int idx);
  // The player level and its experience bar.
  void UpdateExp();
  // The dress-up button: hero id walks the field.
  void CallbackButtonConfirm(int id);
  // The tooltip of the piece worn in equipment slot value (1 to 6).
  void ClickEqui(int value);
  // The first hero, in the save's order, with an upgrade it can pay for; -1 when none.
  int CheckRedDot() const;
  // "EquipmentChange" and "CurrencyChange" redraw the shown panel in StartGame.
  void OnGameEvent(const engine::GameEvent& event);

  engine::Handle<engine::GameObject> m_View, m_ScrollView2, m_Role, m_ExpBar, m_ExpBarText, m_Name, m_ButtonConfirm,
      m_RoleDescUlock, m_RoleDesc2;
  float UpdataTimer = 0;

 private:
  void ShowHeroToggles();
  void ShowEquipments();
  void ShowLevelBlock(engine::GameObject* block, int id, const RolesData& data);
  void ShowAttributeBlock(engine::GameObject* block, int id, const RolesData& data);
  void BindUpgrade(engine::GameObject* block, int id, int idx);

  engine::GameEventSubscription m_Events;
};
