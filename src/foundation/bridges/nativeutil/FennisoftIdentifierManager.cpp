/*
 * Holds one replaceable uuid function in the engine session and calls it anew for each UUID
 * request, so a changed account shows at once.
 */
#include "foundation/bridges/nativeutil/FennisoftIdentifierManager.h"

#include <utility>

#include "engine/core/Session.h"

namespace Solvane::NativeInterfaces {
namespace {

struct IdentifierSource {
    FennisoftIdentifierManager::UuidSource uuid;
};

FennisoftIdentifierManager::UuidSource& uuidSource() {
    return Engine::Session::Current().Get<IdentifierSource>().uuid;
}

}  // namespace

std::string FennisoftIdentifierManager::UUID() {
    // The test comes first because calling an empty std::function throws std::bad_function_call.
    return uuidSource() ? uuidSource()() : std::string();
}

void FennisoftIdentifierManager::SetUuidSource(UuidSource source) {
    uuidSource() = std::move(source);
}

}  // namespace Solvane::NativeInterfaces
