#pragma once
// The player-state values the views read that not every form of the player state
// carries: each reads the member when the state has it and otherwise gives what a
// new game starts with (0). The check is made at compile time on the state's own
// classes, so a view reads the member as soon as the state declares it.

#include <type_traits>

#include "core/state/UserControl.h"

namespace views {

namespace detail {

// read(object) when read accepts the object's class, else 0; 0 without an object.
template <class Result, class Object, class Read>
Result ReadOrZero(const Object* object, Read read) {
  if constexpr (std::is_invocable_v<Read, const Object*>)
    return object ? static_cast<Result>(read(object)) : Result{};
  else
    return Result{};
}

inline const SavedData* Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }

}  // namespace detail

// Game seconds counted by the player state since it was created (m_CurrentTimer).
inline int CurrentGameSecond() {
  return detail::ReadOrZero<int>(static_cast<const UserControl*>(UserControl::Instance),
                                 [](const auto* u) -> decltype(u->m_CurrentTimer) { return u->m_CurrentTimer; });
}
// The magic coins held (MagicCoinCurrent) and ever granted (MagicCoinHistory).
inline double MagicCoinCurrent() {
  return detail::ReadOrZero<double>(detail::Save(),
                                    [](const auto* s) -> decltype(s->MagicCoinCurrent) { return s->MagicCoinCurrent; });
}
inline double MagicCoinHistory() {
  return detail::ReadOrZero<double>(detail::Save(),
                                    [](const auto* s) -> decltype(s->MagicCoinHistory) { return s->MagicCoinHistory; });
}
// Rewarded ads watched (ShowADCount) and already turned into rewards (ReceiveADCount).
inline int ShowADCount() {
  return detail::ReadOrZero<int>(detail::Save(), [](const auto* s) -> decltype(s->ShowADCount) { return s->ShowADCount; });
}
inline int ReceiveADCount() {
  return detail::ReadOrZero<int>(detail::Save(),
                                 [](const auto* s) -> decltype(s->ReceiveADCount) { return s->ReceiveADCount; });
}

}  // namespace views
