#pragma once

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/records/ExtendableEnumFieldMap.h"

namespace Solvane::Common {

// Declares the public values of an extendable enumeration class, in declaration order, next to their
// definitions; Parent is the enumeration class it extends (void for the first class of a family):
//
//   const Fruit Fruit::Apple{1};
//   const Fruit Fruit::Pear{2};
//   const ExtendableEnumFields<Fruit> Fruit::fields{{"Apple", &Fruit::Apple}, {"Pear", &Fruit::Pear}};
template <class Class, class Parent = void>
class ExtendableEnumFields {
    static_assert(std::is_void_v<Parent> || std::is_base_of_v<Parent, Class>,
                  "Parent must be a base of Class");

public:
    ExtendableEnumFields(std::initializer_list<std::pair<const char*, const Class*>> values) {
        std::vector<ExtendableEnumField> fields;
        for (const auto& [name, value] : values) {
            fields.push_back(ExtendableEnumField{name, value});
        }
        std::optional<std::type_index> parent;
        if constexpr (!std::is_void_v<Parent>) {
            parent = typeid(Parent);
        }
        ExtendableEnumFieldMap::Declare(typeid(Class), parent, std::move(fields));
    }
};

}  // namespace Solvane::Common
