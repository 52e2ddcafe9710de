#pragma once

#include <memory>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "player/cardsort/CardSortKinds.h"
#include "storage/kvs/KvsManager.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Common::Utility::CardSorting {

// What the device keeps of one screen's card sort and filter. The filter it was made from and the one
// it is applied to share its filter list, so a toggle after either is seen by both.
class SortSave : public StoredValueBase {
public:
    SortSave() = default;
    SortSave(SortType sort, SortOrder sortOrder, std::shared_ptr<FilterList> shared);

    // The stored entry of this save's class, or a fresh default when it is missing or unreadable.
    virtual std::unique_ptr<SortSave> Load() const;
    virtual void SaveStatus();
    // The shared list is what changes; the stored field follows it when written.
    void BeforeSave() override;
    // Made from the stored field on first use after a load.
    std::shared_ptr<FilterList> SharedFilterList();

    SortType sort = SortType::GetDate;
    SortOrder sortOrder = SortOrder::Asc;
    FilterList filterList;

    SOLVANE_RECORD(SortSave, sort, sortOrder, filterList)
    SOLVANE_STORED_KEY(SortSave, "Brevant.Common.Utility.SortFilter.Prefs.SortSave")

protected:
    template <class Self>
    static std::unique_ptr<SortSave> loadAs() {
        return std::make_unique<Self>(Core::Manager::KvsManager::Instance().SafeGetDataSync<Self>());
    }
    template <class Self>
    static void saveAs(Self& self) {
        Core::Manager::KvsManager::Instance().SetData(self);
    }

private:
    std::shared_ptr<FilterList> shared_;
};

}  // namespace Brevant::Common::Utility::CardSorting
