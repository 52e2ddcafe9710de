#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/records/ExtendableEnumBase.h"

namespace Solvane::Common {

// One public value of an extendable enumeration class: its name and the value object.
struct ExtendableEnumField {
    std::string name;
    const ExtendableEnumBase* value = nullptr;
};

// The values of each extendable enumeration class together with those its subclasses add. A class tells
// its values with Declare (through ExtendableEnumFields); GetFields collects, once per class, the class's
// own values in declaration order followed by those of every subclass at any depth, in the order the
// subclasses were declared. Classes declared after a collection are not looked at. Any thread.
class ExtendableEnumFieldMap {
public:
    // Makes the class known; declaring its values does this too.
    static void Register(std::type_index enumType);
    static void Declare(std::type_index enumType, std::optional<std::type_index> parentType,
                        std::vector<ExtendableEnumField> fields);
    // The collected values of a known class; empty for a class that is not known.
    static std::vector<ExtendableEnumField> GetFields(std::type_index enumType);
};

}  // namespace Solvane::Common
