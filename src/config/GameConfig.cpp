#include "config/GameConfig.h"

#include <algorithm>

#include "config/ResourceCatalogue.h"
#include "platform/base/SideBySide.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

GameConfig* GameConfig::Instance = nullptr;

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
  // Each table builds from its own rows alone, so the tables build side by side:
  // the buffs' rows from the start; the shipped resources meanwhile, since the
  // other tables load their sprites, clips and templates while they fill (and
  // only read them); then the two other large tables each on a thread of its own
  // while this thread builds the rest in order. The buffs' icons come last.
  const std::vector<ConfigTable*> aside = {m_BuffsConfig.get(), m_AchievementsConfig.get(), m_InheritsConfig.get()};
  const auto buildTheRest = [&] {
    for (ConfigTable* table : InitOrder())
      if (std::find(aside.begin(), aside.end(), table) == aside.end()) table->Init();
  };
  engine::RunSideBySide({[&] { m_BuffsConfig->InitRows(); },
                         [&] {
                           RegisterGameResources();
                           engine::RunSideBySide(
                               {[&] { m_AchievementsConfig->Init(); }, [&] { m_InheritsConfig->Init(); }, buildTheRest});
                         }});
  m_BuffsConfig->LookUpIcons();
}

std::vector<const ConfigTable*> GameConfig::Tables() const {
  auto order = InitOrder();
  return {order.begin(), order.end()};
}
