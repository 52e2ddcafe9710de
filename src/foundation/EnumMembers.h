#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Solvane {

// The named members of an enumeration, for code that goes from a member's name to its value. An
// enumeration opts in by specialising this with a `members` array of value and name pairs:
//
//   template <> struct EnumMembers<Fruit> {
//       static constexpr std::array<std::pair<Fruit, std::string_view>, 2> members{
//           {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
//   };
template <class E>
struct EnumMembers;

}  // namespace Solvane
