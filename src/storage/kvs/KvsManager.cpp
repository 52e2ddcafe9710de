/*
 * Empties stored entries by overwriting them with empty text, which GetDataSync then reads as
 * none.
 */
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Manager {

void KvsManager::Delete(std::string_view key) {
    Engine::Preferences::SetString(std::string(key), "");
}

void KvsManager::DeleteValues() {
    for (std::string_view key : ResetKeys) {
        Delete(key);
    }
}

}  // namespace Brevant::Core::Manager
