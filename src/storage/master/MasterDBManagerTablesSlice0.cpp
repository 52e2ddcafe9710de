/*
 * Instantiates the registration of the first slice's master tables here.
 */
#include "storage/master/MasterDBManagerTables.h"

namespace Brevant::Core::Manager {

template void MasterDBManager::addTables<0>();

}  // namespace Brevant::Core::Manager
