#include "config/GameConfig.h"

#include <latch>
#include <vector>

#include "config/ResourceCatalogue.h"
#include "platform/base/SideBySide.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

GameConfig* GameConfig::Instance = nullptr;

namespace {

// Counts the latch down when it goes, however its scope ends.
class ResourcesInSignal {
 public:
  explicit ResourcesInSignal(std::latch& latch) : latch_(latch) {}
  ~ResourcesInSignal() { latch_.count_down(); }
  ResourcesInSignal(const ResourcesInSignal&) = delete;
  ResourcesInSignal& operator=(const ResourcesInSignal&) = delete;

 private:
  std::latch& latch_;
};

}  // namespace

GameConfig::GameConfig()
    : m_RolesConfig(std::make_unique<RolesConfig>()),
      m_BuildingsConfig(std::make_unique<BuildingsConfig>()),
      m_MonstersConfig(std::make_unique<MonstersConfig>()),
      m_MonstersBattleConfig(std::make_unique<MonstersBattleConfig>()),
      m_BuffsConfig(std::make_unique<BuffsConfig>()),
      m_InheritsConfig(std::make_unique<InheritsConfig>()),
      m_AchievementsConfig(std::make_unique<AchievementsConfig>()),
      m_NewsConfig(std::make_unique<NewsConfig>()),
      m_TextConfig(std::make_unique<TextConfig>()),
      m_AudioClipConfig(std::make_unique<AudioClipConfig>()),
      m_IconConfig(std::make_unique<IconConfig>()), m_PlayerLevelConfig(std::make_unique<PlayerLevelConfig>()),
      m_NumberSystemConfig(std::make_unique<NumberSystemConfig>()), m_OthersConfig(std::make_unique<OthersConfig>()) {}

GameConfig::~GameConfig() = default;

void GameConfig::Awake() {
  Instance = this;
  engine::Application::SetTargetFrameRate(60);
  engine::Debug::SetLogEnabled(false);
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  engine::Application::SetRunInBackground(true);
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  engine::QualitySettings::SetVSyncCount(0);
  engine::QualitySettings::SetAsyncUploadTimeSlice(4);
  engine::QualitySettings::SetAsyncUploadBufferSize(32);
  engine::DontDestroyOnLoad(&gameObject());
  Init();
}

void GameConfig::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::vector<ConfigTable*> GameConfig::InitOrder() const {
  return {m_RolesConfig.get(),        m_BuildingsConfig.get(),    m_MonstersConfig.get(),
          m_MonstersBattleConfig.get(), m_BuffsConfig.get(),        m_InheritsConfig.get(),
          m_AchievementsConfig.get(),
          m_EquipmentConfig.get(),      m_DailyRewardsConfig.get(), m_CurrencyConfig.get(),
          m_NewsConfig.get(),           m_TextConfig.get(),         m_TaskConfig.get(),
          m_AudioClipConfig.get(),      m_IconConfig.get(),         m_DevilsEyeConfig.get(),
          m_ChestConfig.get(),          m_PlayerLevelConfig.get(),  m_NumberSystemConfig.get(),
          m_SmallGameConfig.get(),      m_MedalConfig.get(),        m_OthersConfig.get()};
}

void GameConfig::Init() {
  // Each table builds from its own rows alone, so the tables build side by side.
  // The rows of the three largest need nothing else and build from the start,
  // each on a thread of its own (the buffs, the longest, on this one, which
  // starts at once), and then look up the table's icons once the shipped
  // resources are in. The other tables load their sprites, clips and templates
  // while they fill (and only read them), so they build in order after the
  // resources: half after the registration, half after the magic book, the
  // shortest of the large tables.
  std::latch resourcesIn(1);
  const auto buildLarge = [&](auto& table) {
    return [&] {
      table.InitRows();
      resourcesIn.wait();
      table.LookUpIcons();
    };
  };
  std::vector<ConfigTable*> others = InitOrder();
  std::erase_if(others, [this](const ConfigTable* table) { return IsLarge(table); });
  const auto secondRun = others.begin() + static_cast<std::ptrdiff_t>(others.size() / 2);
  const auto build = [](auto first, auto last) {
    for (auto table = first; table != last; ++table) (*table)->Init();
  };
  const auto resourcesThenFirstRun = [&] {
    {
      // Let the large tables go on even when the registration throws (its
      // failure is told once every table has ended).
      const ResourcesInSignal signal(resourcesIn);
      RegisterGameResources();
    }
    build(others.begin(), secondRun);
  };
  const auto inheritsThenSecondRun = [&] {
    buildLarge(*m_InheritsConfig)();
    build(secondRun, others.end());
  };
  // The registration comes first, so that where the tasks run one after another
  // (one core) the resources are in before a large table waits for them.
  engine::RunSideBySide(
      {resourcesThenFirstRun, buildLarge(*m_AchievementsConfig), inheritsThenSecondRun, buildLarge(*m_BuffsConfig)});
}

bool GameConfig::IsLarge(const ConfigTable* table) const {
  return table == m_BuffsConfig.get() || table == m_AchievementsConfig.get() || table == m_InheritsConfig.get();
}

std::vector<const ConfigTable*> GameConfig::Tables() const {
  auto order = InitOrder();
  return {order.begin(), order.end()};
}
