/*
 * Keeps the field scene moving and handles the mimic chests. Start resolves the scene's objects
 * and puts mimics back into slots with saved gold; Update then makes the mimics snap and shifts
 * passed ground tiles forward. A mimic is a child named after its slot number under that slot's
 * holder, and adding, tapping, labelling and snapping find it through GetMimic and SlotHolder. A
 * tap runs through DelMimic to BreakMimic, which pays the gold. A new background hangs under the
 * main camera object, with the name that later calls search for.
 */
#include "core/world/SceneControl.h"

#include <charconv>

#include "config/AudioClipType.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/SeasonRolls.h"
#include "core/world/PixelMonster.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/CTUtils.h"
#include "toolkit/ToolsManager.h"
#include "ui/InfomationView.h"
#include "ui/UIControl.h"

namespace {

constexpr const char* kMimicTemplate = "PF Mimic - Golden";
constexpr const char* kBackgroundName = "BG";
constexpr const char* kBackgroundPrefix = "Prefabs/BG/BG";
constexpr engine::Vector3 kBackgroundAt{0, 2.79f, 20};
// Mimics snap every 2 to 5 game seconds.
constexpr int kSnapMin = 2;
constexpr int kSnapMaxExclusive = 6;
// The holder of slot "3" is "GameObject (3)".
constexpr std::string_view kHolderPrefix = "GameObject (";
constexpr std::string_view kHolderSuffix = ")";

// Compares in place, without building the full name. The length test comes first: slot "1" needs
// 14 characters, so "GameObject (10)" with 15 fails, and substr stays in range.
bool IsHolderName(std::string_view holder, std::string_view slot) {
  return holder.size() == kHolderPrefix.size() + slot.size() + kHolderSuffix.size() && holder.starts_with(kHolderPrefix) &&
         holder.substr(kHolderPrefix.size(), slot.size()) == slot && holder.ends_with(kHolderSuffix);
}

void PlayParticles(engine::GameObject* object) {
  if (auto* particles = object ? object->GetComponent<engine::ParticleSystem>() : nullptr) particles->Play();
}

}  // namespace

void SceneControl::Start() {
  m_Ground = engine::MakeHandle(gameObject().FindChild("Ground"));
  // Holds the main camera object, the parent of the "BG" child, not the background itself.
  m_Background = engine::MakeHandle(engine::GameObject::Find(engine::Camera::kMainCameraName));
  m_Mimic1 = engine::MakeHandle(m_Monsters ? m_Monsters->FindChild(kMimicTemplate) : nullptr);
  m_DelMimicName.clear();
  m_DelMimicNameCount = 0;
  // Tiles "massif5" to "massif17"; one that is missing becomes an empty handle, which MoveGround
  // skips.
  if (engine::GameObject* ground = m_Ground.get())
    for (int n = kFirstTile; n <= kLastTile; ++n)
      m_GroundList.push_back(engine::MakeHandle(ground->FindChild("massif" + std::to_string(n))));
  if (engine::GameObject* canvas = m_Canvas.get()) {
    const auto* canvasComponent = canvas->GetComponent<engine::ui::Canvas>();
    // Taken once from this object's position, so moving the object later does not change the
    // anchor.
    m_PintPos = CTUtils::World2UI(false, transform().position(), engine::ui::GetRectTransform(canvas),
                                  canvasComponent ? canvasComponent->camera() : nullptr);
  }
  // Comes after m_Mimic1 is set, because AddMimic creates nothing without that template.
  RestoreMimics();
}

void SceneControl::RestoreMimics() {
  const UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return;
  const auto& hoards = user->SData->ChestMonster;
  // Hoards count from 1 like the slots. With amounts 0, 250 and 0, a mimic appears in slot "2"
  // alone.
  for (int n = 1; n <= static_cast<int>(hoards.size()); ++n)
    if (const double* gold = hoards.Get(n); gold && *gold > 0) AddMimic(std::to_string(n), ToolsManager::NumFormat(*gold));
}

void SceneControl::Update() {
  SnapMimics();
  MoveGround();
}

void SceneControl::SnapMimics() {
  const UserControl* user = UserControl::Instance;
  // m_UpdateTimer is the game second of the next snap. If it is set to 104 at second 100, the
  // calls before 104 return here and the first at or after 104 snaps.
  if (!user || m_UpdateTimer > static_cast<float>(user->m_CurrentTimer)) return;
  for (int slot = 1; slot <= kMimicSlots; ++slot)
    if (engine::GameObject* mimic = GetMimic(std::to_string(slot)))
      if (auto* pm = mimic->GetComponent<PixelMonster>()) pm->Attack();
  // One draw serves the whole group, so the mimics snap together and the next wait counts from
  // now.
  m_UpdateTimer = static_cast<float>(user->m_CurrentTimer + ToolsManager::GetRandom(kSnapMin, kSnapMaxExclusive));
}

void SceneControl::MoveGround() {
  engine::GameObject* camera = m_Camera.get();
  if (!camera) return;
  const float cx = camera->transform().position().x;
  for (const auto& tile : m_GroundList) {
    engine::GameObject* t = tile.get();
    // A tile at x 10 jumps once the camera is past 13.3 and lands at 17.15. Each call moves a tile
    // one width at most, so a long camera leap is made up over several frames.
    if (!t || t->transform().position().x + kTileBehind >= cx) continue;
    engine::Vector3 at = t->transform().position();
    at.x += kGroundWidth;
    t->transform().SetPosition(at);
  }
}

engine::GameObject* SceneControl::SlotHolder(const std::string& name) const {
  engine::GameObject* monsters = m_Monsters.get();
  if (!monsters) return nullptr;
  int slot = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
  // The whole name must be a number from 1 to 10 to use the kept holders; other names are still
  // searched for, without being kept.
  const bool numbered = error == std::errc{} && end == name.data() + name.size() && slot >= 1 && slot <= kMimicSlots;
  engine::GameObject* kept = numbered ? m_SlotHolders[slot].get() : nullptr;
  if (kept && kept->parent() == monsters && IsHolderName(kept->name(), name)) return kept;
  engine::GameObject* found = monsters->FindChild(std::string(kHolderPrefix).append(name).append(kHolderSuffix));
  if (numbered) m_SlotHolders[slot] = found ? found->handle() : engine::Handle<engine::GameObject>{};
  return found;
}

engine::GameObject* SceneControl::GetMimic(const std::string& name) const {
  engine::GameObject* holder = SlotHolder(name);
  engine::GameObject* mimic = holder ? holder->FindChild(name) : nullptr;
  return mimic && !mimic->IsDestroyed() ? mimic : nullptr;
}

std::string SceneControl::AddMimic(const std::string& name, const std::string& /*val*/) {
  engine::GameObject* holder = SlotHolder(name);
  if (!holder || GetMimic(name) || !m_Mimic1) return {};
  engine::GameObject* mimic = engine::Instantiate(m_Mimic1.get(), holder);
  if (!mimic) return {};
  mimic->transform().localPosition = {0, 0, 0};
  // GetMimic searches by this name, so the slot counts as taken from here on.
  mimic->SetName(name);
  mimic->SetActive(true);
  return name;
}

void SceneControl::DelMimic(const std::string& name) {
  engine::GameObject* mimic = GetMimic(name);
  if (!mimic) return;
  // One name is remembered, that of the last flinch. Tapping "3", "5" and "3" gives three
  // flinches; a second tap on "3" in a row breaks it.
  if (name != m_DelMimicName) {
    m_DelMimicName = name;
    m_DelMimicNameCount = 0;
    if (auto* pm = mimic->GetComponent<PixelMonster>()) {
      if (ToolsManager::GetRandom(0, 2) == 1)
        pm->InjuredFront();
      else
        pm->InjuredBack();
    }
    return;
  }
  if (m_DelMimicNameCount != 0) return;
  // Forgotten before the break, so a later mimic in the same slot flinches first again.
  m_DelMimicName.clear();
  m_DelMimicNameCount = 0;
  BreakMimic(*mimic, name);
}

void SceneControl::BreakMimic(engine::GameObject& mimic, const std::string& name) {
  UserControl* user = UserControl::Instance;
  SmallGameManager* games = user ? user->m_SmallGameManager.get() : nullptr;
  const double gold = games && games->ChestMonster ? games->ChestMonster->DelMimic(name) : 0;
  if (gold <= 0) {
    // Its name goes at once, so the slot can take a new mimic this frame.
    mimic.SetName({});
    engine::Destroy(&mimic);
    return;
  }
  // Gold above 0 proves that user was found, so the pointer needs no further test.
  user->SBCoins(99, CoinType::GoldenCoin, gold);
  fieldviews::ShowFloatingText(mimic.transform().position(), gold, fieldviews::RewardKind::Gold);
  // The delay leaves the object in place for the particles started below.
  engine::Destroy(&mimic, kMimicBreakSeconds);
  RollMimicBreakSeasons();
  user->SData->AddStatistics(StatisticType::DevilsEyeClickMimicNum, 1);
  if (engine::GameObject* head = mimic.FindChild("Head Effect")) {
    PlayParticles(head);
    if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(AudioClipType::Thetreasurechestmonsterexploded);
  }
}

void SceneControl::ShowMimicCoin(const std::string& name) {
  engine::GameObject* mimic = GetMimic(name);
  UserControl* user = UserControl::Instance;
  InfomationView* labels = UIControl::Instance ? UIControl::Instance->GetInfomationView() : nullptr;
  SmallGameManager* games = user ? user->m_SmallGameManager.get() : nullptr;
  if (!mimic || !labels || !games || !games->ChestMonster) return;
  const double gold = games->ChestMonster->GetCoinByID(name);
  labels->UpdateText(mimic->transform().position(), name, ToolsManager::NumFormat(gold));
}

void SceneControl::SetBG(int idx) {
  // The field's start-up may place the background before this component's Start.
  if (!m_Background) m_Background = engine::MakeHandle(engine::GameObject::Find(engine::Camera::kMainCameraName));
  engine::GameObject* background = m_Background.get();
  if (!background) return;
  // Must run while the old background still has its name, since the path starts with "BG", and
  // before the object that the tween moves is destroyed.
  if (engine::GameObject* drifting = background->FindChild("BG/GameObject0")) engine::tween::Kill(drifting->transform());
  if (engine::GameObject* old = background->FindChild(kBackgroundName)) {
    // Without its name the old object cannot be taken for the new "BG" in a later search.
    old->SetName({});
    engine::Destroy(old);
  }
  const engine::ObjectBuilder* bg = ToolsManager::ResourcesLoadPrefabs(kBackgroundPrefix + std::to_string(idx));
  // The old background is already gone here, so an idx without a template leaves none.
  if (!bg) return;
  engine::GameObject* made = engine::Instantiate(*bg, background);
  if (!made) return;
  made->SetName(kBackgroundName);
  made->transform().localPosition = kBackgroundAt;
}

void SceneControl::StartMatchBG(bool flag) {
  engine::GameObject* grass = gameObject().FindChild("Grass");
  if (flag) {
    SetBG(kChallengeBG);
    if (!grass) return;
    UserControl* user = UserControl::Instance;
    RoleControl* hero = user ? user->GetRoleControl(0).get() : nullptr;
    engine::GameObject* body = hero ? hero->GetRoleObj() : nullptr;
    grass->transform().localPosition = {body ? body->transform().localPosition.x : 0, 0, 0};
    grass->SetActive(true);
    return;
  }
  const UserControl* user = UserControl::Instance;
  SetBG(user ? user->GetSettingsByType(SettingType::GameBGIdx) : 0);
  if (grass) grass->SetActive(false);
}

void SceneControl::CloseBG() {
  engine::tween::KillAll();
  engine::GameObject* background = m_Background.get();
  // Hidden but still named "BG", so SetBG can find and replace it.
  if (engine::GameObject* bg = background ? background->FindChild(kBackgroundName) : nullptr) bg->SetActive(false);
}

void SceneControl::ShowOmament(bool state, int idx) {
  if (engine::GameObject* ornament = gameObject().FindChild("Props/" + std::to_string(idx + 1))) ornament->SetActive(state);
}

void SceneControl::ShowBubbleEffect(bool flag) {
  if (engine::GameObject* bubble = m_BubbleEffect.get()) bubble->SetActive(flag);
}

void SceneControl::PlayCubeEffect() { PlayParticles(m_CubeEffect.get()); }
