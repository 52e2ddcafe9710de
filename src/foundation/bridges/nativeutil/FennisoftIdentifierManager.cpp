#include "foundation/bridges/nativeutil/FennisoftIdentifierManager.h"

#include "network/wire/DorroUserInfo.h"

namespace Solvane::NativeInterfaces {

std::string FennisoftIdentifierManager::UUID() {
    return Http::DorroUserInfo::UUID().value_or("");
}

}  // namespace Solvane::NativeInterfaces
