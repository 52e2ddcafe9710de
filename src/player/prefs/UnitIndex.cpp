/*
 * Seeds a new object's index from the older preference integer, with a missing entry or a stored
 * -1 read as 0.
 */
#include "player/prefs/UnitIndex.h"

#include "engine/device/Preferences.h"

namespace Brevant::App::ClientData::Prefs {

UnitIndex::UnitIndex() {
    const std::int32_t legacy = Engine::Preferences::GetInt(LegacyKey, -1);
    SelectIndex = legacy == -1 ? 0 : legacy;
}

void UnitIndex::BeforeSave() {
    if (Engine::Preferences::HasKey(LegacyKey)) {
        Engine::Preferences::DeleteKey(LegacyKey);
    }
}

}  // namespace Brevant::App::ClientData::Prefs
