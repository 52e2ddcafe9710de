#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Scenes::TeamEdit {

// The way the team editor's member side was shown last (the helper choice or the member list), kept on
// the device so that the next visit opens the same way.
class UIUnitEditModelMode : public Common::Utility::StoredValueBase {
public:
    // UIUnitEditModel::Mode::MemberList.
    std::int32_t Mode = 1;

    SOLVANE_RECORD(UIUnitEditModelMode, Mode)
    SOLVANE_STORED_KEY(UIUnitEditModelMode, "Brevant.Scenes.PreGame.UnitEdit.UIUnitEditModelMode")
};

}  // namespace Brevant::Scenes::TeamEdit
