#pragma once
// The player-state values the views read that not every form of the player state
// carries: each reads the member when the state has it and otherwise gives what a
// new game starts with (0). The checks are made at compile time on the state's
// own classes, so a view reads the member as soon as the state declares it.

#include "core/state/UserControl.h"

namespace views {

namespace detail {

template <class User>
int GameSecondOf(const User* user) {
  if constexpr (requires { user->m_CurrentTimer; })
    return user ? static_cast<int>(user->m_CurrentTimer) : 0;
  else
    return 0;
}

template <class Save>
double MagicCoinCurrentOf(const Save* save) {
  if constexpr (requires { save->MagicCoinCurrent; })
    return save ? static_cast<double>(save->MagicCoinCurrent) : 0;
  else
    return 0;
}

template <class Save>
double MagicCoinHistoryOf(const Save* save) {
  if constexpr (requires { save->MagicCoinHistory; })
    return save ? static_cast<double>(save->MagicCoinHistory) : 0;
  else
    return 0;
}

template <class Save>
int ShowADCountOf(const Save* save) {
  if constexpr (requires { save->ShowADCount; })
    return save ? static_cast<int>(save->ShowADCount) : 0;
  else
    return 0;
}

template <class Save>
int ReceiveADCountOf(const Save* save) {
  if constexpr (requires { save->ReceiveADCount; })
    return save ? static_cast<int>(save->ReceiveADCount) : 0;
  else
    return 0;
}

inline const SavedData* Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }

}  // namespace detail

// Game seconds counted by the player state since it was created (m_CurrentTimer).
inline int CurrentGameSecond() { return detail::GameSecondOf(UserControl::Instance); }
// The magic coins held (MagicCoinCurrent) and ever granted (MagicCoinHistory).
inline double MagicCoinCurrent() { return detail::MagicCoinCurrentOf(detail::Save()); }
inline double MagicCoinHistory() { return detail::MagicCoinHistoryOf(detail::Save()); }
// Rewarded ads watched (ShowADCount) and already turned into rewards (ReceiveADCount).
inline int ShowADCount() { return detail::ShowADCountOf(detail::Save()); }
inline int ReceiveADCount() { return detail::ReceiveADCountOf(detail::Save()); }

}  // namespace views
