#pragma once

#include <stdexcept>
#include <string>

namespace Solvane {

// A file that was expected is not there; the message is its path.
class FileNotFoundError : public std::runtime_error {
public:
    explicit FileNotFoundError(const std::string& path) : std::runtime_error(path) {}
};

}  // namespace Solvane
