/*
 * Steps a buy amount through a closed table of pairs and labels it, and makes zero strings and
 * random colours.
 */
#include "toolkit/GameFun.h"

#include <utility>

#include "config/GameConfig.h"
#include "toolkit/ToolsManager.h"

namespace Common {

namespace {

constexpr int kMaxAffordable = 99999;
constexpr int kToMilestone = -1;

// Each amount and the one after it.
constexpr std::pair<int, int> kCycle[] = {
    {1, 10}, {10, 100}, {100, kMaxAffordable}, {kMaxAffordable, kToMilestone}, {kToMilestone, 1},
};

}  // namespace

int GameFun::Hot(int hotNum) {
  // Hot(100) matches the third pair and gives 99999; Hot(5) matches none and falls through to 0,
  // which is not in the cycle either.
  for (const auto& [amount, next] : kCycle)
    if (amount == hotNum) return next;
  return 0;
}

std::string GameFun::GetHotNum(int hotNum) {
  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  // Both special amounts must be caught before the last line, which would put the bare number into
  // the label.
  if (hotNum == kMaxAffordable) return texts.GetText(TextType::Config203);
  if (hotNum == kToMilestone) return texts.GetText(TextType::Config204);
  return texts.GetText(TextType::Config205, hotNum);
}

std::string GameFun::GetZero(int num) { return num > 0 ? std::string(static_cast<std::size_t>(num), '0') : ""; }

engine::Color GameFun::RandomColor() {
  float r = ToolsManager::GetRandom(0.0f, 1.0f);
  float g = ToolsManager::GetRandom(0.0f, 1.0f);
  float b = ToolsManager::GetRandom(0.0f, 1.0f);
  return {r, g, b, 1};
}

}  // namespace Common
