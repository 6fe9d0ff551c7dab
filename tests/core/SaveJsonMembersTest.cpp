// Every save record's member list names as many members as the record has, so
// a member added to a record without a row in its list is caught here.
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "core/state/SaveJsonMembers.h"

// Converts to any member type, to count an aggregate's members by how many
// initialisers it takes. Only named in unevaluated checks, so it has no body;
// outside the unnamed namespace, so an undefined conversion is no warning.
struct SaveJsonAnyMember {
  template <class T>
  operator T() const;
};

namespace {

using AnyMember = SaveJsonAnyMember;

template <class T, std::size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
  return requires { T{(static_cast<void>(I), AnyMember{})...}; };
}

template <class T, std::size_t N = 0>
constexpr std::size_t DataMemberCount() {
  if constexpr (!TakesInitialisers<T>(std::make_index_sequence<N + 1>()))
    return N;
  else
    return DataMemberCount<T, N + 1>();
}

template <class T>
void ExpectListed(const char* name) {
  static_assert(std::is_aggregate_v<T>);
  EXPECT_EQ(engine::json::MemberCount<T>, DataMemberCount<T>()) << name << ": a member has no row in the member list";
}

TEST(SaveJsonMembers, EveryRecordMemberIsListed) {
  ExpectListed<BuildingData>("BuildingData");
  ExpectListed<BuildingStatisticsData>("BuildingStatisticsData");
  ExpectListed<MonsterData>("MonsterData");
  ExpectListed<MonsterStatisticsData>("MonsterStatisticsData");
  ExpectListed<RolesData>("RolesData");
  ExpectListed<InheritData>("InheritData");
  ExpectListed<AchievementData>("AchievementData");
  ExpectListed<BuffData>("BuffData");
  ExpectListed<BattleData>("BattleData");
  ExpectListed<ChestData>("ChestData");
  ExpectListed<TaskData>("TaskData");
  ExpectListed<MedalData>("MedalData");
  ExpectListed<EquipmentData>("EquipmentData");
  ExpectListed<CurrencyData>("CurrencyData");
  ExpectListed<SavedData>("SavedData");
}

}  // namespace
