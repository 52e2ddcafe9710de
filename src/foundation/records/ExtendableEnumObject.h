#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "foundation/records/ExtendableEnumBase.h"
#include "foundation/records/ExtendableEnumFieldMap.h"

namespace Solvane::Common {

// The base of class-based enumerations: each value is a public static object of the class wrapping a
// T, and subclasses may add values (declared with ExtendableEnumFields). Two values are equal only when
// they are the same object; the conversion to T is explicit so that comparing values never compares
// their wrapped T by accident.
template <class T>
class ExtendableEnumObject : public ExtendableEnumBase {
public:
    ExtendableEnumObject() : _t() {}
    explicit ExtendableEnumObject(T t) : _t(std::move(t)) {}

    explicit operator T() const { return _t; }

    // The value named exactly `s` (letter case counts) among the collected values of `type`; none when
    // no value has that name. A value that does not wrap a T is std::bad_cast.
    static const ExtendableEnumObject* Parse(std::string_view s, std::type_index type) {
        for (const ExtendableEnumField& field : ExtendableEnumFieldMap::GetFields(type)) {
            if (field.name == s) {
                return &dynamic_cast<const ExtendableEnumObject&>(*field.value);
            }
        }
        return nullptr;
    }

    size_t GetHashCode() const { return std::hash<T>{}(_t); }

    // The name of the first value of this object's class that wraps an equal T; empty when none does.
    // A value of the class that does not wrap a T is std::bad_cast.
    std::string ToString() const {
        for (const ExtendableEnumField& field : ExtendableEnumFieldMap::GetFields(typeid(*this))) {
            if (dynamic_cast<const ExtendableEnumObject&>(*field.value)._t == _t) {
                return field.name;
            }
        }
        return {};
    }

protected:
    T _t;
};

}  // namespace Solvane::Common
