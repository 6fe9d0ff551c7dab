/*
 * Lets the figure collect cubes for points, the mega cube also breaking the boxes in its row and
 * column. A cube goes when the figure or a box touches it, but only the figure scores. The mega
 * cube notes its nearest cell at Start, and DestroyBox uses that index to look up the board in
 * GameManager and leaves a new cube for each broken box.
 */
#include "arcade/tessmove/PointCubes.h"

#include <algorithm>
#include <vector>

#include "arcade/tessmove/Boxes.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/PlayerController.h"
#include "arcade/tessmove/SoundManager.h"
#include "arcade/tessmove/TessmoveTemplates.h"

namespace Tessmove {

namespace {

bool InPlay() { return GameManager::Instance && GameManager::Instance->GetGameState() == GameState::Playing; }

// The figure's pick-up: the sound and the score.
void PickUp(SoundManager::Sound SoundManager::*sound, int GameManager::*worth) {
  // The sound and the score are guarded apart, so a scene without a SoundManager still scores.
  if (SoundManager* player = SoundManager::Instance) player->PlayEffect(player->*sound);
  if (GameManager* flow = GameManager::Instance) flow->m_Score += flow->*worth;
}

}  // namespace

arcadekit::StaticEvent<> MegaPointCube::MegaPointCubeDestroyingBoxes;

// ---- the point cube --------------------------------------------------------

void PointCube::Start() {
  // A cube that starts outside Playing removes itself, so none is left to collect.
  if (!InPlay()) RemoveFromScene(&gameObject());
}

void PointCube::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(kPlayerTag)) {
    PickUp(&SoundManager::getPoint, &GameManager::defaultScore);
    RemoveFromScene(&gameObject());
  } else if (other.gameObject().CompareTag(kBoxTag)) {
    RemoveFromScene(&gameObject());
  }
}

// ---- the mega point cube ---------------------------------------------------

void MegaPointCube::SetOnGrid() {
  if (const GridUnit* cell = PlayerController::FindNeareastGrid(transform().position()))
    megaPointCubeIndex = {cell->gridUnitIndex.x, cell->gridUnitIndex.y, 0};
}

void MegaPointCube::Start() {
  SetOnGrid();
  if (!InPlay()) RemoveFromScene(&gameObject());
}

void MegaPointCube::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(kPlayerTag)) {
    PickUp(&SoundManager::getMegaPoint, &GameManager::extraScore);
    DestroyBox();
    RemoveFromScene(&gameObject());
  } else if (other.gameObject().CompareTag(kBoxTag)) {
    RemoveFromScene(&gameObject());
  }
}

void MegaPointCube::DestroyBox() {
  const GameManager* flow = GameManager::Instance;
  if (!flow) return;
  const int row = static_cast<int>(megaPointCubeIndex.y), column = static_cast<int>(megaPointCubeIndex.x);
  // The boxes are gathered before any is broken, so breaking one can't change what the scan finds.
  std::vector<engine::GameObject*> clear;
  auto take = [&](int x, int y) {
    const GridUnit* cell = flow->Cell(x, y);
    engine::GameObject* occupant = cell ? cell->Occupant() : nullptr;
    // The cube's own cell lies in both lines and is looked at twice: on a board of 5 by 5, ten
    // looks cover nine cells. The search keeps its box from being broken twice.
    if (occupant && (IsBox(*occupant) || IsStaticBox(*occupant)) &&
        std::find(clear.begin(), clear.end(), occupant) == clear.end())
      clear.push_back(occupant);
  };
  for (int x = 0; x < flow->numberOfCollumn; ++x) take(x, row);
  for (int y = 0; y < flow->numberOfRow; ++y) take(column, y);
  for (engine::GameObject* box : clear) {
    // Read before the box is broken, so the new cube stands where the box stood.
    const engine::Vector3 at = box->transform().position();
    const bool wasStatic = DestroyBoxButKeepTheAnimation(box);
    engine::Instantiate(wasStatic ? megaPointCube : pointCube, at, engine::Quaternion::Identity());
    // Raised once for each box and sets the controller's boxesIsbeingDestroyed; with nothing to
    // clear, the flag stays as it was.
    MegaPointCubeDestroyingBoxes.Raise();
  }
}

bool MegaPointCube::DestroyBoxButKeepTheAnimation(engine::GameObject* box) {
  return box && BreakWithAnimation(*box);
}

}  // namespace Tessmove
