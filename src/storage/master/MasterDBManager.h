#pragma once

#include <functional>

#include "foundation/locator/BaseSingleton.h"

namespace Brevant::Core::Manager {

// The owner of the master tables. So far it tells whether they are loaded and drops the tables it
// holds, which are none yet; the tables, their download and their lookups join it with the master data.
class MasterDBManager : public BaseSingleton<MasterDBManager> {
public:
    // Cleared before a return to the title once the server has announced new master data.
    bool IsReady = false;

    // Drops every master table, one after another on the database worker, then calls OnEnd from a
    // routine of the global task host.
    void DeleteMasterDBAsync(std::function<void()> OnEnd);

private:
    friend class Solvane::Common::SolvaneSingleton<MasterDBManager>;
    MasterDBManager() = default;
};

}  // namespace Brevant::Core::Manager
