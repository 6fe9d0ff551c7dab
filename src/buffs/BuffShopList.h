#pragma once
// The buffs for sale in the buff shop, in the order they were listed. It lives
// with the player state, so buffs unlocked while no shop panel exists are still
// offered when the panel is built.

#include <vector>

class BuffShopList {
 public:
  // Lists a buff; one already listed, or whose saved record is not U, is ignored.
  void AddBuffs(int buffID);
  bool Contains(int buffID) const;
  const std::vector<int>& GetBuffs() const { return m_Buffs; }

 private:
  std::vector<int> m_Buffs;
};
