#pragma once
// The names and descriptions of the magic book's nodes, family by family: each
// family's texts follow one pattern filled from what its nodes do.

#include <string>
#include <utility>

namespace inheritbook {

// One text in its language forms; ja is used only where a node's text has a
// Japanese form.
struct Texts {
  Texts() = default;
  Texts(std::string hansForm, std::string hantForm, std::string enForm, std::string jaForm = "")
      : hans(std::move(hansForm)), hant(std::move(hantForm)), en(std::move(enForm)), ja(std::move(jaForm)) {}

  std::string hans;
  std::string hant;
  std::string en;
  std::string ja;
};

struct NodeText {
  Texts name;
  Texts desc;
};

std::string Roman(int n);

// A monster form that the node unlocks, named in every form.
NodeText MonsterUnlock(const char* hans, const char* hant, const char* en);
// Species 2001 to 2005 and 2009.
NodeText MonsterGold(int species);
NodeText AutoAttack(int species);

NodeText OfflineShare(Texts name, int percent);
NodeText OfflineTime(Texts name, int hours);
NodeText ChallengeBoots(int n, const char* factor);
NodeText UniversalSolution(int n);

NodeText Study(int n);
NodeText RaidLimit(int n, int seconds);

// Tier 1 to 20 of the upgrades, and the group of mine 1000 + tier.
NodeText TierLabel(int tier);
NodeText TierMine(int tier);
// Mine 1002 to 1020, chain 1 to 3.
NodeText QualityCap(int mine, int chain);
NodeText Refinement(int n);
// The n-th node that opens a chain of store upgrades.
NodeText Supply(int n);

// Seasons by small-game id: the node that opens one, and the one that keeps its
// upgrades over an ascension.
NodeText SeasonOpen(int season);
NodeText SeasonKeep(int season);

}  // namespace inheritbook
