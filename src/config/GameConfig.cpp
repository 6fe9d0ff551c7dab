#include "config/GameConfig.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

GameConfig* GameConfig::Instance = nullptr;

GameConfig::GameConfig()
    : m_NewsConfig(std::make_unique<NewsConfig>()), m_NumberSystemConfig(std::make_unique<NumberSystemConfig>()) {}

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
  return {m_NewsConfig.get(), m_NumberSystemConfig.get()};
}

void GameConfig::Init() {
  for (ConfigTable* table : InitOrder()) table->Init();
}

std::vector<const ConfigTable*> GameConfig::Tables() const {
  auto order = InitOrder();
  return {order.begin(), order.end()};
}
