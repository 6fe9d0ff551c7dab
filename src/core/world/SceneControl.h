#pragma once
// The dress of the "Main" field: 13 ground tiles that jump ahead as the camera
// passes them, the swappable background, the ornaments and two effects, the
// anchor point of the lower panels, and the mimic chests in their ten slots. A
// mimic flinches at the first tap and breaks at the next, paying its hoard.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class SceneControl : public engine::Component {
 public:
  static constexpr int kFirstTile = 5;
  static constexpr int kLastTile = 17;
  // A tile this far behind the camera jumps ahead by the width of all 13.
  static constexpr float kTileBehind = 3.3f;
  static constexpr float kGroundWidth = 7.15f;
  static constexpr int kMimicSlots = 10;
  static constexpr double kMimicBreakSeconds = 1.5;
  static constexpr int kChallengeBG = 10;

  void Start() override;
  // Mimic snaps and the ground, in every game state.
  void Update() override;

  // A mimic in slot name (its number as text); name, or empty when the slot
  // holds one already or does not exist. val, the hoard's text, is not shown.
  std::string AddMimic(const std::string& name, const std::string& val);
  // One tap on the mimic of slot name.
  void DelMimic(const std::string& name);
  // The hoard of slot name as a label at its mimic, on the information view.
  void ShowMimicCoin(const std::string& name);
  // The background template "Prefabs/BG/BG" + idx in place of the current one.
  void SetBG(int idx);
  // The challenge's background and grass (true), or the chosen home background.
  void StartMatchBG(bool flag);
  // Every tween stops and the background hides (the ascension screen).
  void CloseBG();
  // Shows or hides ornament idx (counted from 0), the child "Props/<idx + 1>".
  void ShowOmament(bool state, int idx);
  void ShowBubbleEffect(bool flag);
  void PlayCubeEffect();
  engine::Vector2 GetPintPos() const { return m_PintPos; }
  const std::vector<engine::Handle<engine::GameObject>>& GetGroundList() const { return m_GroundList; }
  float GetUpdateTimer() const { return m_UpdateTimer; }
  void SetUpdateTimer(float value) { m_UpdateTimer = value; }
  // The living mimic of slot name, or null.
  engine::GameObject* GetMimic(const std::string& name) const;

  engine::Handle<engine::GameObject> m_Camera;
  engine::Handle<engine::GameObject> m_Canvas;
  engine::Vector2 m_PintPos;
  engine::Handle<engine::GameObject> m_Monsters;
  engine::Handle<engine::GameObject> m_BubbleEffect, m_CubeEffect;
  engine::Handle<engine::GameObject> m_Ground;
  engine::Handle<engine::GameObject> m_Background;
  engine::Handle<engine::GameObject> m_Mimic1;
  std::string m_DelMimicName;
  int m_DelMimicNameCount = 0;
  std::vector<engine::Handle<engine::GameObject>> m_GroundList;
  // The slot holders by slot number, kept once found (the slots are looked at in
  // every frame); a holder destroyed, renamed or moved from under m_Monsters is
  // looked up again.
  mutable std::array<engine::Handle<engine::GameObject>, kMimicSlots + 1> m_SlotHolders;
  engine::Vector3 pos;
  float m_UpdateTimer = 0;

 private:
  engine::GameObject* SlotHolder(const std::string& name) const;
  void RestoreMimics();
  void SnapMimics();
  void MoveGround();
  void BreakMimic(engine::GameObject& mimic, const std::string& name);
};
