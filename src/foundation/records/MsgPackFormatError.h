#pragma once

#include <stdexcept>
#include <string>

namespace Solvane::Http {

// MessagePack that does not fit the record it is read into (or a value that cannot be written).
class MsgPackFormatError : public std::runtime_error {
public:
    explicit MsgPackFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Solvane::Http
