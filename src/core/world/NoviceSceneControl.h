#pragma once
// The dress of the tutorial field: an endless ground of 0.55-wide tiles and an
// endless background of 17.5-wide pieces, both made ahead of the camera and
// removed behind it; the parents' house, shown for the last stretch of the walk;
// and the two prop flights of the story, the stall's bread and wine and the
// smithy's hammer, each flying to the hero and then moving the story on.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class NoviceSceneControl : public engine::Component {
 public:
  using Objects = std::vector<engine::Handle<engine::GameObject>>;

  static constexpr int kGroundTiles = 40;
  static constexpr int kTilesPerStep = 5;
  static constexpr float kTileWidth = 0.55f;
  static constexpr float kTileY = 0.275f;
  static constexpr float kGroundStartX = -20;
  // New tiles are made once the last one stands this close ahead of the camera.
  static constexpr float kGroundAhead = 15;
  static constexpr float kBackgroundWidth = 17.5f;
  static constexpr double kRemoveAfter = 1;
  static constexpr float kHouseY = 0.55f;
  static constexpr double kFlightSeconds = 1;
  // Where the flying props land, local to their parents: by the hero's chest.
  static constexpr engine::Vector3 kStallLanding{-2.2f, 1, 0};
  static constexpr engine::Vector3 kHammerLanding{-0.142f, 1, 0};
  // The female hero, whose smithy hammer is "PROPS/Hammer1".
  static constexpr int kFemaleHero = 101;

  void Start() override;
  // Keeps the ground and the background ahead of the camera.
  void Update() override;

  // The background set idx: its sky shown, the other sets' hidden.
  void SetUseBGIdx(int idx);
  // The background piece template of the set in use; null when the set has none.
  engine::GameObject* GetForegroundList() const;
  // The house at the end of the background, on the ground.
  void ShowHouse();
  // The bread, then the wine, fly from the stall to the hero; the story goes to V2_4.
  void StartStall();
  // The hammer flies from the smithy to the hero, who is armed; the story goes to V2_6.
  void StartHouseH();

  engine::Handle<engine::GameObject> m_Camera;
  engine::Handle<engine::GameObject> m_Ground, m_Grass, m_Props;
  engine::Handle<engine::GameObject> m_Background;
  engine::Handle<engine::GameObject> m_Massif;
  Objects m_ForegroundList;
  Objects m_BG;
  Objects m_GrassList;
  Objects m_GroundList;
  Objects m_BackgroundList;
  engine::Handle<engine::GameObject> m_House, m_Stall, m_HouseH;
  engine::Vector3 pos;
  engine::Vector3 backPos;
  int m_UseBGIdx = 0;

 private:
  void AddTile();
  void AddBackgroundPiece();
  void MoveGround(float cameraX);
  void MoveBackground(float cameraX);
};
