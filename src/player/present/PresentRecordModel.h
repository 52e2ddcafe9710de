#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/present/RecordPresent.h"
#include "services/present/PresentMessages.h"
#include "services/present/PresentRecords.h"

namespace Brevant::App::ClientData {

// The present box as the client holds it: the receivable presents of the last list answer and, once the
// history tab loaded it, the received ones, in arrival order. The screen pages through filtered and
// sorted views; each view is built once and served until the entries change.
class PresentRecordModel {
public:
    using Entry = std::shared_ptr<const RecordPresent>;
    using ItemStatus = RecordPresent::ItemStatus;
    using PresentSort = RecordPresent::PresentSort;
    using PresentSort2 = RecordPresent::PresentSort2;

    PresentRecordModel() = default;
    // One receivable entry per present of the answer, in its order.
    explicit PresentRecordModel(const Data::TypeMap::Present::PresentBoxDataRes& response);

    // Replaces the received entries held; the receivable ones stay.
    void SetPresentHistoryData(const std::vector<Data::Record::Present::PresentHistoryDataRecord>& histories);

    std::int32_t GetCount(ItemStatus status) const;
    // Filtered by sort, ordered stably by sort2; an unknown filter gives nothing, an unknown order is
    // oldest first. Valid until the entries change.
    const std::vector<Entry>& GetRecords(ItemStatus status, PresentSort sort, PresentSort2 sort2) const;
    // None when index is outside the view; like the view, valid until the entries change.
    const Entry& GetRecord(ItemStatus status, std::int32_t index, PresentSort sort, PresentSort2 sort2) const;

    const std::vector<Entry>& Records() const { return records_; }

private:
    static constexpr std::size_t kStatuses = 2;
    static constexpr std::size_t kSorts = 3;
    static constexpr std::size_t kOrders = 3;

    std::vector<Entry> buildView(ItemStatus status, PresentSort sort, PresentSort2 sort2) const;

    std::vector<Entry> records_;
    // One slot per known status, filter and order; a screen pages one entry at a time, so the view is
    // reached by index, not searched for.
    mutable std::array<std::optional<std::vector<Entry>>, kStatuses * kSorts * kOrders> views_;
};

}  // namespace Brevant::App::ClientData
