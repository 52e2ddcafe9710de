#include "foundation/locator/DefaultContainer.h"

namespace Solvane::Common {

SimpleContainer& DefaultContainer::Instance() {
    static SimpleContainer instance;
    return instance;
}

}  // namespace Solvane::Common
