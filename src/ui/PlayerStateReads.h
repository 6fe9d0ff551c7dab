#pragma once
// The player-state values the views read, as a new game has them (0) while no
// player state or save is loaded.

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"

namespace views {

namespace detail {
inline const SavedData* Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }
}  // namespace detail

// Game seconds counted by the player state since it was created.
inline int CurrentGameSecond() { return UserControl::Instance ? UserControl::Instance->m_CurrentTimer : 0; }
// The magic coins held and ever granted.
inline double MagicCoinCurrent() { return detail::Save() ? detail::Save()->MagicCoinCurrent : 0; }
inline double MagicCoinHistory() { return detail::Save() ? detail::Save()->MagicCoinHistory : 0; }
// Rewarded ads watched and already turned into rewards.
inline int ShowADCount() { return detail::Save() ? detail::Save()->ShowADCount : 0; }
inline int ReceiveADCount() { return detail::Save() ? detail::Save()->ReceiveADCount : 0; }
// The run's ad counter (its reward and claim), or null before the small games exist.
inline MinGameAD* AdCounter() {
  const UserControl* user = UserControl::Instance;
  return user && user->m_SmallGameManager ? user->m_SmallGameManager->MinAD.get() : nullptr;
}

}  // namespace views
