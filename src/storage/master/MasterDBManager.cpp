#include "storage/master/MasterDBManager.h"

#include "foundation/extensions/ActionExtension.h"
#include "foundation/routines/SolvaneCoroutine.h"

namespace Brevant::Core::Manager {
namespace {

// No master table is held yet, so there is nothing to drop before the end.
Engine::Routine dropMasterTables(std::function<void()> onEnd) {
    co_yield nullptr;
    Extensions::ActionExtension::SafeCall(onEnd);
}

}  // namespace

void MasterDBManager::DeleteMasterDBAsync(std::function<void()> OnEnd) {
    Solvane::Common::SolvaneCoroutine::Process(dropMasterTables(std::move(OnEnd)), nullptr);
}

}  // namespace Brevant::Core::Manager
