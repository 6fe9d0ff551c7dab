#pragma once
// The names and descriptions of the magic book's nodes, family by family: each
// family's texts follow one pattern filled from what its nodes do.

#include <string>
#include <string_view>
#include <utility>

namespace inheritbook {

// One text in its language forms, viewed where they stand (literals of the
// program, or the parts a pattern is filled with); ja is used only where a
// node's text has a Japanese form.
struct Texts {
  std::string_view hans;
  std::string_view hant;
  std::string_view en;
  std::string_view ja = {};
};

// A node's name and description, each its forms joined by '`' in one text: the
// name in its three forms, the description in four (the Japanese form empty
// where it has none), which the node cuts to three where it shows none.
struct NodeText {
  NodeText(std::string nameForms, std::string descForms) : name(std::move(nameForms)), desc(std::move(descForms)) {}
  NodeText(const Texts& nameForms, const Texts& descForms);
  NodeText(std::string nameForms, const Texts& descForms);

  std::string name;
  std::string desc;
};

std::string Roman(int n);

// The same text in every form; it views text, which must outlive its use (a
// temporary lives to the end of the call it is made for).
Texts Same(std::string_view text);
// The forms of pattern with {0} and {1} filled from the same forms of first and
// second, joined: three forms for a name, four for a description.
std::string FilledName(const Texts& pattern, const Texts& first, const Texts& second = {});
std::string FilledDesc(const Texts& pattern, const Texts& first, const Texts& second = {});

// A monster form that the node unlocks, named in every form.
NodeText MonsterUnlock(std::string_view hans, std::string_view hant, std::string_view en);
// Species 2001 to 2005 and 2009.
NodeText MonsterGold(int species);
NodeText AutoAttack(int species);

NodeText OfflineShare(const Texts& name, int percent);
NodeText OfflineTime(const Texts& name, int hours);
NodeText ChallengeBoots(int n, std::string_view factor);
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
