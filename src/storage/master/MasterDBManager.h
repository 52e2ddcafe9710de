#pragma once

#include "foundation/locator/BaseSingleton.h"

namespace Brevant::Core::Manager {

// The owner of the master tables. So far it only tells whether they are loaded; the tables, their
// download and their lookups join it with the master data.
class MasterDBManager : public BaseSingleton<MasterDBManager> {
public:
    // Cleared before a return to the title once the server has announced new master data.
    bool IsReady = false;

private:
    friend class Solvane::Common::SolvaneSingleton<MasterDBManager>;
    MasterDBManager() = default;
};

}  // namespace Brevant::Core::Manager
