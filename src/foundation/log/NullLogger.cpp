#include "foundation/log/NullLogger.h"

namespace Solvane::Common {

NullLogger& NullLogger::Instance() {
    static NullLogger instance;
    return instance;
}

}  // namespace Solvane::Common
