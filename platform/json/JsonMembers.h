#pragma once
// Member lists: the one description of a record type that both the JSON writer
// and the JSON reader use. A list names the record's members in document order,
// each by its own identifier, so a member's JSON name is its name exactly:
//
//   ENGINE_JSON_MEMBERS(BattleData,
//                       ENGINE_JSON_FIELD(L),
//                       ENGINE_JSON_FIELD(RL))
//
// Lists are written at global namespace scope, once per type, where the record
// is known; a record without a list cannot be written or read.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::json {

template <class Record, class Value>
struct Field {
  std::string_view name;
  Value Record::*member;
  // The name as the writer starts the member: between quotes, with the colon.
  std::string_view quotedName;
};
template <class Record, class Value>
Field(std::string_view, Value Record::*, std::string_view) -> Field<Record, Value>;

// Specialised by ENGINE_JSON_MEMBERS: `list` is a tuple of Fields.
template <class T>
struct Members;

template <class T>
concept Described = requires { Members<T>::list; };

template <Described T>
inline constexpr std::size_t MemberCount = std::tuple_size_v<std::remove_cvref_t<decltype(Members<T>::list)>>;

// The JSON names of T's members, in list order.
template <Described T>
constexpr std::array<std::string_view, MemberCount<T>> MemberNames() {
  return std::apply([](const auto&... field) { return std::array<std::string_view, MemberCount<T>>{field.name...}; },
                    Members<T>::list);
}

}  // namespace engine::json

#define ENGINE_JSON_MEMBERS(Type, ...)                       \
  template <>                                                \
  struct engine::json::Members<Type> {                       \
    using Record = Type;                                     \
    static constexpr auto list = std::tuple{__VA_ARGS__};    \
  };

// One member of the enclosing ENGINE_JSON_MEMBERS list, named as declared.
#define ENGINE_JSON_FIELD(member) ::engine::json::Field{#member, &Record::member, "\"" #member "\":"}
