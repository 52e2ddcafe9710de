#include "foundation/bridges/nativeutil/FennisoftIdentifierManager.h"

#include <utility>

namespace Solvane::NativeInterfaces {
namespace {

FennisoftIdentifierManager::UuidSource& uuidSource() {
    static FennisoftIdentifierManager::UuidSource source;
    return source;
}

}  // namespace

std::string FennisoftIdentifierManager::UUID() {
    return uuidSource() ? uuidSource()() : std::string();
}

void FennisoftIdentifierManager::SetUuidSource(UuidSource source) {
    uuidSource() = std::move(source);
}

}  // namespace Solvane::NativeInterfaces
