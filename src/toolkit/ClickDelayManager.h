#pragma once
// The per-key tap debounce of purchases, ad requests, reward claims and the like.
// A handler asks Check(key, ticks) first: the first tap passes and blocks the key
// for the rest of the current game second and ticks - 1 more; a tap on a blocked
// key is refused with a toast and does not extend the block. The player state's
// game-second tick calls Update.

#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"

struct ButtonInfo {
  int timer = 0;  // ticks left
};

class ClickDelayManager {
 public:
  // True when the key is blocked: the tap is refused (with the refusal toast) and
  // the caller stops. False when the tap may go on; the key is then blocked.
  bool Check(const std::string& name, int timer);
  // Blocks the key for timer ticks unless it is blocked already.
  void Add(const std::string& name, int timer);
  // One game second: counts every block down and frees the keys that reach 0.
  void Update();

  // The blocked keys, in the order they were blocked.
  engine::OrderedMap<std::string, ButtonInfo> m_Dic;
  // Scratch list of Update: the keys it frees.
  std::vector<std::string> otherStus;
};
