#include "foundation/locator/DefaultContainer.h"

#include "engine/core/Session.h"

namespace Solvane::Common {
namespace {

struct DefaultContainerState {
    SimpleContainer container;
};

}  // namespace

SimpleContainer& DefaultContainer::Instance() {
    return Engine::Session::Current().Get<DefaultContainerState>().container;
}

}  // namespace Solvane::Common
