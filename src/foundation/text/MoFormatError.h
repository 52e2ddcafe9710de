#pragma once

#include <stdexcept>
#include <string>

namespace Solvane::Localize {

// A compiled message catalog that cannot be read: cut short, with an entry outside the file, or with a
// header the reader does not understand.
class MoFormatError : public std::runtime_error {
public:
    explicit MoFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Solvane::Localize
