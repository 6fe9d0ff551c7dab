/*
 * Keeps a strip of ground tiles and background pieces running ahead of the camera, and plays the
 * story's prop flights. Start lays the first strip; after that Update reads the camera's x and,
 * when the newest piece is too near, drops the oldest and appends at the running positions pos and
 * backPos. These two hold the place of the last piece asked for, so every append depends on the
 * one before. The flights are chains of callbacks that end by moving the story on, even when a
 * prop is missing.
 */
#include "core/world/NoviceSceneControl.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "config/AudioClipType.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/RoleControl.h"
#include "platform/tween/Tweens.h"

namespace {

using engine::GameObject;

constexpr int kBackgroundSet = 1;

bool Alive(const GameObject* object) { return object && !object->IsDestroyed(); }

// x to the hundredth, so that forty tile steps of 0.55 land on whole numbers.
float Hundredths(float x) { return std::round(x * 100) / 100; }

// The prop flies to landing (local to its parent) while it grows to full size,
// then goes; arrived runs after it has gone. A prop that is not there is skipped.
void Fly(GameObject* prop, engine::Vector3 landing, std::function<void()> arrived) {
  // A missing prop still runs arrived, at once, because the story's next step hangs on that call.
  if (!Alive(prop)) {
    arrived();
    return;
  }
  if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(AudioClipType::Foodequipmentflyingineffect);
  engine::tween::Scale(prop->transform(), 1.0f, NoviceSceneControl::kFlightSeconds)
      .SetEase(engine::tween::Ease::OutBounce);
  // The move carries the completion, not the growth. It runs a second later, so it finds the prop
  // again through a handle instead of keeping a raw pointer.
  engine::tween::LocalMove(prop->transform(), landing, NoviceSceneControl::kFlightSeconds)
      .SetEase(engine::tween::Ease::OutExpo)
      .OnComplete([flown = prop->handle(), arrived = std::move(arrived)] {
        if (GameObject* done = flown.get()) engine::Destroy(done);
        arrived();
      });
}

// A destroyed child counts as missing, so Fly can skip it.
GameObject* ChildOf(const engine::Handle<GameObject>& parent, const char* path) {
  GameObject* found = parent ? parent->FindChild(path) : nullptr;
  return Alive(found) ? found : nullptr;
}

RoleControl* Hero() {
  const UserControl* user = UserControl::Instance;
  return user ? user->GetRoleControl(0).get() : nullptr;
}

}  // namespace

void NoviceSceneControl::Start() {
  m_ForegroundList.clear();
  m_BG.clear();
  m_GrassList.clear();
  m_GroundList.clear();
  m_BackgroundList.clear();
  for (int set = 1; set <= kBackgroundSet; ++set) {
    // A set that is not found still takes a slot as an empty handle, which keeps m_BG and
    // m_ForegroundList in step: index 0 is "BG1" and "GameObject1".
    m_BG.push_back(engine::MakeHandle(m_Camera ? m_Camera->FindChild("BG" + std::to_string(set)) : nullptr));
    m_ForegroundList.push_back(
        engine::MakeHandle(m_Background ? m_Background->FindChild("GameObject" + std::to_string(set)) : nullptr));
  }
  // The set must be chosen after the lists are filled and before the first pieces are made, since
  // AddBackgroundPiece copies the template of the set in use.
  SetUseBGIdx(0);

  // Only x changes; y and z of backPos are kept. With backPos.x at 0 the pieces stand at -17.5, 0
  // and 17.5, and backPos ends on the last one, where MoveBackground carries on.
  const float first = backPos.x - kBackgroundWidth;
  for (float x : {first, 0.0f, kBackgroundWidth}) {
    backPos.x = x;
    AddBackgroundPiece();
  }
  // AddTile steps before it places, so the first tile stands at -19.45 and the fortieth at -20 +
  // 40 * 0.55 = 2.
  pos = {kGroundStartX, kTileY, pos.z};
  for (int n = 0; n < kGroundTiles; ++n) AddTile();
}

void NoviceSceneControl::Update() {
  const GameObject* camera = m_Camera.get();
  if (!camera) return;
  const float cx = camera->transform().position().x;
  MoveGround(cx);
  MoveBackground(cx);
}

void NoviceSceneControl::MoveGround(float cameraX) {
  if (m_GroundList.empty() || !m_GroundList.back()) return;
  // One step adds 5 * 0.55 = 2.75 units. With the camera at 0 the last tile goes from 2 to 4.75
  // and on to 15.75, one step a frame, before this test holds the ground still.
  if (m_GroundList.back()->transform().position().x - cameraX > kGroundAhead) return;
  for (int n = 0; n < kTilesPerStep && !m_GroundList.empty(); ++n) {
    if (GameObject* tile = m_GroundList.front().get()) engine::Destroy(tile, kRemoveAfter);
    m_GroundList.erase(m_GroundList.begin());
  }
  for (int n = 0; n < kTilesPerStep; ++n) AddTile();
}

void NoviceSceneControl::MoveBackground(float cameraX) {
  if (m_BackgroundList.empty() || !m_BackgroundList.back()) return;
  // A last piece at 35 is followed by one at 52.5 once the camera reaches 17.5.
  if (m_BackgroundList.back()->transform().position().x - cameraX > kBackgroundWidth) return;
  if (GameObject* piece = m_BackgroundList.front().get()) engine::Destroy(piece, kRemoveAfter);
  m_BackgroundList.erase(m_BackgroundList.begin());
  backPos.x += kBackgroundWidth;
  AddBackgroundPiece();
}

void NoviceSceneControl::AddTile() {
  // Rounding at each step keeps float error from building up over a long walk. The position moves
  // on even when no tile can be made.
  pos.x = Hundredths(pos.x + kTileWidth);
  GameObject* tile = m_Massif && m_Ground ? engine::Instantiate(m_Massif.get(), m_Ground.get()) : nullptr;
  if (!tile) return;
  tile->SetName("m_Massif" + std::to_string(static_cast<int>(pos.x)));
  tile->transform().SetPosition(pos);
  tile->SetActive(true);
  m_GroundList.push_back(tile->handle());
}

void NoviceSceneControl::AddBackgroundPiece() {
  GameObject* piece = GetForegroundList();
  GameObject* copy = piece && m_Background ? engine::Instantiate(piece, m_Background.get()) : nullptr;
  if (!copy) return;
  copy->transform().SetPosition(backPos);
  copy->SetActive(true);
  m_BackgroundList.push_back(copy->handle());
}

void NoviceSceneControl::SetUseBGIdx(int idx) {
  m_UseBGIdx = idx;
  for (std::size_t set = 0; set < m_BG.size(); ++set)
    if (GameObject* sky = m_BG[set].get()) sky->SetActive(static_cast<int>(set) == idx);
}

// An index outside the list gives null, and AddBackgroundPiece then adds nothing.
GameObject* NoviceSceneControl::GetForegroundList() const {
  if (m_UseBGIdx < 0 || m_UseBGIdx >= static_cast<int>(m_ForegroundList.size())) return nullptr;
  return m_ForegroundList[static_cast<std::size_t>(m_UseBGIdx)].get();
}

void NoviceSceneControl::ShowHouse() {
  GameObject* house = m_House.get();
  if (!house) return;
  // Takes the newest piece's x at the moment of the call; later background steps do not move the
  // house.
  house->transform().SetPosition({backPos.x, kHouseY, 0});
  house->SetActive(true);
}

void NoviceSceneControl::StartStall() {
  GameObject* bread = ChildOf(m_Stall, "PF Village Props - Bread");
  engine::Handle<GameObject> wine = engine::MakeHandle(ChildOf(m_Stall, "PF Village Props - Wine Bottle"));
  // The wine is held by handle and checked again when the bread lands, a second later. With both
  // props there, the story moves on after two seconds.
  Fly(bread, kStallLanding, [wine] {
    Fly(Alive(wine.get()) ? wine.get() : nullptr, kStallLanding, [] { fieldviews::StoryButtonNext("V2_4"); });
  });
}

void NoviceSceneControl::StartHouseH() {
  UserControl* user = UserControl::Instance;
  const bool female = user && user->GetRoleUse() == kFemaleHero;
  Fly(ChildOf(m_HouseH, female ? "PROPS/Hammer1" : "PROPS/Hammer"), kHammerLanding, [] {
    // The hero is looked up on landing, not at the start of the flight, and the story goes on even
    // without one.
    if (RoleControl* hero = Hero()) hero->SetWeapon(true);
    fieldviews::StoryButtonNext("V2_6");
  });
}
