/*
 * Places, recycles and clears the monsters of the field. Start collects the pool slimes by name,
 * and Update moves the next one ahead of the hero as he advances, going round the pool by m_Idx.
 * StartAnger instead clones one species and form for a whole tide and marks the clones with
 * MonsterAnger, by which StartMatch later tells bodies to destroy from bodies to park. Both ways
 * of placing take their depth from the shared m_Z and finish with ReviveMonster, which undoes what
 * dying and parking left behind.
 */
#include "core/world/MonsterControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/AudioClipType.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "core/world/PixelMonster.h"
#include "core/world/RoleControl.h"
#include "toolkit/ToolsManager.h"

namespace {

constexpr int kSlimeSpecies = 2001;
constexpr int kMimicSpecies = 2010;
// The spacing is added before the first clone is placed, so a tide starts 10 + 3 = 13 units ahead
// of the hero, and a full one of 20 ends at 10 + 20 * 3 = 70.
constexpr float kTideFirstOffset = 10;
constexpr float kTideSpacing = 3;
// Every tide count that is a multiple of this brings the mimics, the seventh species.
constexpr int kMimicTideEvery = 6;
constexpr int kMimicTidePosition = 6;
constexpr int kOrdinaryTideSpecies = 5;

// The speeds the field gives its walkers.
constexpr float kFieldWalkSpeedMax = 0.7f;
constexpr float kFieldWalkAcc = 10;
constexpr float kFieldAirSpeedMax = 1;
constexpr float kFieldAirAcc = 8;

engine::GameObject* HeroBody() {
  UserControl* user = UserControl::Instance;
  RoleControl* hero = user ? user->GetRoleControl(0).get() : nullptr;
  return hero ? hero->GetRoleObj() : nullptr;
}

}  // namespace

void ParkMonster(engine::GameObject& body) {
  engine::Transform& t = body.transform();
  // Changing local x can shift world z when the parent is turned, so the depth is read first and
  // written back afterwards.
  const float worldZ = t.position().z;
  t.localPosition.x = MonsterControl::kParkedX;
  engine::Vector3 world = t.position();
  world.z = worldZ;
  t.SetPosition(world);
  body.SetActive(false);
}

void ReviveMonster(engine::GameObject& body, int id, int idx, bool anger) {
  if (auto* pm = body.GetComponent<PixelMonster>()) {
    pm->MonsterAnger = anger;
    pm->MonsterID = id;
    pm->MonsterIdx = idx;
    pm->SetIsDying(false);
  }
  if (auto* flyer = body.GetComponent<MonsterFlyingController>()) {
    flyer->SetIsOnTrigger(MonsterMover::kWalkLeft, false);
    flyer->SetIsDead(false);
  }
  if (auto* walker = body.GetComponent<MonsterController>()) {
    walker->walkSpeedMax = kFieldWalkSpeedMax;
    walker->walkAcc = kFieldWalkAcc;
    walker->airSpeedMax = kFieldAirSpeedMax;
    walker->airAcc = kFieldAirAcc;
    walker->SetIsOnTrigger(MonsterMover::kWalkLeft, false);
    walker->SetIsDead(false);
  }
}

void MonsterControl::Start() {
  for (int slot = 0; slot < kPoolSize; ++slot) {
    engine::GameObject* slime = gameObject().FindChild(kPoolSlimeName + std::to_string(slot) + ")");
    // A missing slime still takes an entry, so that list index and slot number stay equal; Update
    // passes over the empty handle.
    m_MonsterList.push_back(slime ? slime->handle() : engine::Handle<engine::GameObject>());
  }
  if (engine::GameObject* mimic = gameObject().FindChild(kMimicTemplateName)) {
    m_MonsterList7.push_back(mimic->handle());
    mimic->SetActive(false);
  }
}

void MonsterControl::Update() {
  UserControl* user = UserControl::Instance;
  if (!user || !user->IsStartGame() || m_MonsterList.empty()) return;
  engine::GameObject* hero = HeroBody();
  if (!hero) return;
  const float hx = hero->transform().localPosition.x;
  // From the start value of -10, a hero at 0 gets a slime at 15 and the mark moves to 5; at 5 the
  // next one lands at 20.
  if (hx < m_RolePosX) return;
  if (m_Idx > kPoolSize - 1) m_Idx = 0;
  engine::GameObject* slime = m_MonsterList[static_cast<std::size_t>(m_Idx)].get();
  // Mark and index move on before the null test, so an empty slot leaves one gap instead of being
  // retried. Ten slots at 5 units bring a slime's turn round again after about 50 units, killed or
  // not.
  m_RolePosX = hx + kPlaceEvery;
  m_Idx += 1;
  if (!slime) return;
  slime->SetActive(true);
  engine::Transform& t = slime->transform();
  pos = {hx + kPlaceAhead, t.localPosition.y, GetZ()};
  t.localPosition = pos;
  ReviveMonster(*slime, kSlimeSpecies, 0, false);
}

float NextDepth(float z) {
  // Kept on whole tenths, so that forty steps land on -7 exactly.
  const float next = std::round((z - 0.1f) * 10) / 10;
  // -7 itself is not handed out: -6.9 steps to -7, which wraps to -3, so the depths in use run
  // from -3 to -6.9.
  return next <= MonsterControl::kDepthEnd ? MonsterControl::kDepthStart : next;
}

float MonsterControl::GetZ() {
  m_Z = NextDepth(m_Z);
  return m_Z;
}

int MonsterControl::ChooseTideSpecies() const {
  const SavedData& save = *UserControl::Instance->SData;
  const int n = static_cast<int>(save.GetGameData(GameDataType::MinGameAngerNum));
  // A count of 12 divides by 6 and gives position 6, while 7 draws an ordinary species. The n > 0
  // test keeps a count of 0, also divisible by 6, from bringing mimics.
  const int k = n > 0 && n % kMimicTideEvery == 0 ? kMimicTidePosition : ToolsManager::GetRandom(0, kOrdinaryTideSpecies);
  // A save lacking species at that position brings slimes.
  if (k >= static_cast<int>(save.MonsterDatas.size())) return kSlimeSpecies;
  return save.MonsterDatas.AtIndex(k)->first;
}

int MonsterControl::TemplateCount(int id) const {
  switch (id) {
    case 2001: return static_cast<int>(m_MonsterList1.size());
    case 2002: return static_cast<int>(m_MonsterList2.size());
    case 2003: return static_cast<int>(m_MonsterList3.size());
    case 2004: return static_cast<int>(m_MonsterList4.size());
    case 2005: return static_cast<int>(m_MonsterList5.size());
    case 2009: return static_cast<int>(m_MonsterList6.size());
    case kMimicSpecies: return static_cast<int>(m_MonsterList7.size());
    default: return 0;
  }
}

engine::GameObject* MonsterControl::SpawnForm(int id, int form) {
  // This test also guards the id - 2001 index below: an unknown species has a count of 0, so only
  // ids listed in TemplateCount get past it.
  if (form >= TemplateCount(id)) return nullptr;
  const auto f = static_cast<std::size_t>(form);
  if (id == kMimicSpecies) return engine::Instantiate(m_MonsterList7[f].get(), &gameObject());
  const std::vector<const engine::ObjectBuilder*>* lists[] = {&m_MonsterList1, &m_MonsterList2, &m_MonsterList3,
                                                              &m_MonsterList4, &m_MonsterList5};
  const engine::ObjectBuilder* builder = id == 2009 ? m_MonsterList6[f] : (*lists[id - 2001])[f];
  return builder ? engine::Instantiate(*builder, &gameObject()) : nullptr;
}

int MonsterControl::ChooseTideForm(int id) const {
  std::vector<int> unlocked;
  for (int f = 0; f < TemplateCount(id); ++f) {
    const MonsterStatisticsData* record = UserControl::Instance->GetMonsterStatisticsDataByID(id, f);
    // Only forms with a template are asked about. With forms 0 and 2 unlocked the list is {0, 2},
    // and a draw of 1 gives form 2; with none unlocked form 0 is used.
    if (record && record->S == InfoState::U) unlocked.push_back(f);
  }
  if (unlocked.empty()) return 0;
  return unlocked[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(unlocked.size())))];
}

void MonsterControl::StartAnger(int id, int /*idx*/, int num) {
  UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return;
  if (id == 0) {
    id = ChooseTideSpecies();
    fieldviews::ShowTipsMonsterComing(id);
  }
  const int form = ChooseTideForm(id);
  engine::GameObject* hero = HeroBody();
  const float hx = hero ? hero->transform().position().x : 0;
  float offset = kTideFirstOffset;
  for (int n = 0; n < std::min(num, kMaxTide); ++n) {
    offset += kTideSpacing;
    engine::GameObject* clone = SpawnForm(id, form);
    // Species and form are fixed for the whole tide, so when one clone has no template the rest
    // would have none either.
    if (!clone) break;
    const float y = clone->transform().position().y;
    clone->transform().SetPosition({hx + offset, y, GetZ()});
    clone->SetActive(true);
    ReviveMonster(*clone, id, form, true);
  }
  if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(AudioClipType::Strangetidecomingsoundeffect);
}

void MonsterControl::StartMatch(bool flag) {
  if (!flag) return;
  for (const auto& child : gameObject().children()) {
    const PixelMonster* pm = child->GetComponent<PixelMonster>();
    if (!pm) continue;
    if (pm->MonsterAnger) {
      engine::Destroy(child.get());
      continue;
    }
    ParkMonster(*child);
  }
}
