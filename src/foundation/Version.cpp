/*
 * Builds versions by passing each given number through checked in the initializer list, so a
 * negative one throws before the object exists. That keeps -1 free to mean a build or revision
 * that was not given.
 */
#include "foundation/Version.h"

#include <stdexcept>

namespace Solvane {
namespace {

int checked(int number) {
    if (number < 0) {
        throw std::invalid_argument("a version number cannot be negative");
    }
    return number;
}

}  // namespace

Version::Version(int major, int minor) : major_(checked(major)), minor_(checked(minor)) {}

Version::Version(int major, int minor, int build)
    : major_(checked(major)), minor_(checked(minor)), build_(checked(build)) {}

Version::Version(int major, int minor, int build, int revision)
    : major_(checked(major)), minor_(checked(minor)), build_(checked(build)), revision_(checked(revision)) {}

}  // namespace Solvane
