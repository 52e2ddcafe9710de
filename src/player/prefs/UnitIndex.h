#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The index of the team shown last. Older clients kept it as the plain preference integer "UnitIndex";
// a new object starts from that entry, and the first save retires it.
class UnitIndex : public Common::Utility::StoredValueBase {
public:
    static constexpr const char* LegacyKey = "UnitIndex";

    UnitIndex();
    void BeforeSave() override;

    std::int32_t SelectIndex = 0;

    SOLVANE_RECORD(UnitIndex, SelectIndex)
    SOLVANE_STORED_KEY(UnitIndex, "Brevant.App.ClientData.Prefs.UnitIndex")
};

}  // namespace Brevant::App::ClientData::Prefs
