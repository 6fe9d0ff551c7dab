#pragma once
// The stored setting that remembers a sign-in the age-compliance kit allowed: the
// store's name while it holds, empty after the login scene's sign-out. While it is
// not empty the start scene skips its notice.

namespace startup {

inline constexpr const char* kLoginStateKey = "LoginState";
inline constexpr const char* kLoginStateSignedIn = "TapTap";

}  // namespace startup
