/*
 * Instantiates the download registration for slice 2 of the master tables.
 */
#include "network/wrapper/MasterDataHostPosts.h"

namespace Brevant::Core::Manager {

template void MasterDataHost::addPosts<2>();

}  // namespace Brevant::Core::Manager
