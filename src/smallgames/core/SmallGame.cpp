/*
 * Gives the small games their table row, a simple throttle, end-time arithmetic and access to the
 * shared player state and window. The lookups go through the singletons on every call and answer
 * null, 0 or false while those are missing, so members can call them early. A derived game must
 * still test the pointers it gets.
 */
#include "smallgames/core/SmallGame.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "ui/ActivityView.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

namespace {

const SmallGameInfo kEmptyRow;

SmallGameView* Window() { return UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr; }

}  // namespace

SmallGame::SmallGame(int ID, int tagetID) : GameID(ID), TagetID(tagetID), Info(&kEmptyRow) {
  // The row is looked up once, here, so the configuration must be loaded before a game with a
  // positive ID is built; otherwise Info stays null.
  if (ID > 0) Info = GameConfig::Instance ? GameConfig::Instance->m_SmallGameConfig->GetGamesByID(ID) : nullptr;
}

double SmallGame::GetOpenCoin() const {
  const double produce = UserControl::Instance ? UserControl::Instance->GetBuildingsProduceSum() : 0;
  return produce * 60 + 1;
}

bool SmallGame::IsUpdate(int timer) {
  const int now = UserControl::Instance ? UserControl::Instance->m_CurrentTimer : 0;
  if (UpdataTimer > now) return false;
  // The next due second counts from now, not from the missed one: a call at second 100 with timer
  // 5 allows the next at 105.
  UpdataTimer = now + timer;
  return true;
}

UserControl* SmallGame::User() { return UserControl::Instance; }

SavedData* SmallGame::Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }

SmallGameManager* SmallGame::Games() {
  return UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
}

bool SmallGame::InheritBought(int id) { return UserControl::Instance && UserControl::Instance->CheckInheritBuy(id); }

void SmallGame::StartActivityEntry(int node, CallbackFun onClick) const {
  if (UserControl::Instance && UserControl::Instance->CheckInheritBuy(node)) AddActivityEntry(std::move(onClick));
}

engine::GameObject* SmallGame::AddActivityEntry(CallbackFun onClick) const {
  ActivityView* list = UIControl::Instance ? UIControl::Instance->GetActivityView() : nullptr;
  return list ? list->AddActivityView(GameID, std::move(onClick)) : nullptr;
}

int SmallGame::SecondsUntil(int end) {
  if (!UserControl::Instance) return 0;
  // Widened before subtracting, so a damaged end far from the clock cannot overflow.
  const long long left = static_cast<long long>(end) - UserControl::Instance->GetTime();
  return left > 0 ? static_cast<int>(left) : 0;
}

int SmallGame::ExtendedEnd(int end, int now, int seconds) {
  // With 100 seconds more at now 400, an end of 1000 becomes 1100 and a past end of 300 becomes
  // 500.
  const long long from = end > now ? end : now;
  return static_cast<int>(std::min<long long>(from + seconds, std::numeric_limits<int>::max()));
}

void SmallGame::ShowPage(FunType type) {
  if (SmallGameView* window = Window()) window->ShowView(type);
}
