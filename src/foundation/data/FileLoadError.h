#pragma once

#include <stdexcept>
#include <string>

namespace Solvane {

// A file could not be loaded from where it lies.
class FileLoadError : public std::runtime_error {
public:
    explicit FileLoadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Solvane
