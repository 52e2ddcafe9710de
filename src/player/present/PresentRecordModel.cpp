/*
 * Turns server answers into one list of shared entries and serves filtered, sorted views of it.
 * GetRecord goes through GetRecords, which picks a cache slot and calls buildView only while that
 * slot is empty. The slots are filled inside const methods without a lock, so calls from several
 * threads must not overlap. Views share their entries with records_, and a change to records_ has
 * to empty the slots.
 */
#include "player/present/PresentRecordModel.h"

#include <algorithm>

#include "foundation/defines/ItemDefine.h"

namespace Brevant::App::ClientData {

namespace {

using ECategory = Define::ItemDefine::ECategory;

// GetRecords and GetRecord return references, so their empty answers need objects that outlive the
// call.
const std::vector<PresentRecordModel::Entry> kNoEntries;
const PresentRecordModel::Entry kNoEntry;

// Returns count itself for a value outside 0 to count - 1, which callers test as the unknown case.
// With a count of 3, a raw 2 gives 2, while 3 and -1 both give 3.
template <class Enum>
std::size_t indexIn(Enum value, std::size_t count) {
    const auto raw = static_cast<std::int32_t>(value);
    return raw >= 0 && static_cast<std::size_t>(raw) < count ? static_cast<std::size_t>(raw) : count;
}

bool isCategory(const RecordPresent& entry, ECategory category) {
    return entry.Type() == static_cast<std::int32_t>(category);
}

// The two narrower filters work by exclusion, so they overlap: an entry that is neither a heart
// nor a card passes both.
bool passesFilter(const RecordPresent& entry, PresentRecordModel::PresentSort sort) {
    switch (sort) {
        case PresentRecordModel::PresentSort::All:
            return true;
        case PresentRecordModel::PresentSort::HeartOther:
            return !isCategory(entry, ECategory::Heart);
        case PresentRecordModel::PresentSort::CardOther:
            return !isCategory(entry, ECategory::RewardCard) && !isCategory(entry, ECategory::GachaCard);
    }
    return false;
}

void orderView(std::vector<PresentRecordModel::Entry>& view, PresentRecordModel::PresentSort2 sort2) {
    using Entry = PresentRecordModel::Entry;
    switch (sort2) {
        case PresentRecordModel::PresentSort2::GetNew:
            // Descending order comes from swapping the operands, not from reversing the list, so
            // entries with equal times still keep their arrival order.
            std::stable_sort(view.begin(), view.end(),
                             [](const Entry& a, const Entry& b) { return b->CreateAt() < a->CreateAt(); });
            return;
        case PresentRecordModel::PresentSort2::GetLimit:
            // Received entries all report the maximum date as their limit, so a history view in
            // this order stays in arrival order.
            std::stable_sort(view.begin(), view.end(),
                             [](const Entry& a, const Entry& b) { return a->LimitAt() < b->LimitAt(); });
            return;
        case PresentRecordModel::PresentSort2::GetOld:
            break;
    }
    std::stable_sort(view.begin(), view.end(),
                     [](const Entry& a, const Entry& b) { return a->CreateAt() < b->CreateAt(); });
}

}  // namespace

PresentRecordModel::PresentRecordModel(const Data::TypeMap::Present::PresentBoxDataRes& response) {
    records_.reserve(response.getPresentData.receipt.size());
    for (const auto& record : response.getPresentData.receipt) {
        records_.push_back(std::make_shared<RecordPresent::Receipt>(record));
    }
}

void PresentRecordModel::SetPresentHistoryData(
    const std::vector<Data::Record::Present::PresentHistoryDataRecord>& histories) {
    // Old history goes first, so loading the tab twice does not list an entry twice. The
    // receivable entries keep their relative order and the new history follows them.
    std::erase_if(records_, [](const Entry& entry) { return entry->Status() == ItemStatus::History; });
    for (const auto& record : histories) {
        records_.push_back(std::make_shared<RecordPresent::History>(record));
    }
    // Emptying the slots destroys the cached vectors, so references handed out by GetRecords or
    // GetRecord before this call dangle.
    views_ = {};
}

std::int32_t PresentRecordModel::GetCount(ItemStatus status) const {
    return static_cast<std::int32_t>(
        std::count_if(records_.begin(), records_.end(),
                      [status](const Entry& entry) { return entry->Status() == status; }));
}

const std::vector<PresentRecordModel::Entry>& PresentRecordModel::GetRecords(ItemStatus status,
                                                                             PresentSort sort,
                                                                             PresentSort2 sort2) const {
    const std::size_t statusIndex = indexIn(status, kStatuses);
    const std::size_t sortIndex = indexIn(sort, kSorts);
    if (statusIndex == kStatuses || sortIndex == kSorts) {
        return kNoEntries;
    }
    // An unknown order is the oldest-first one, so it shares that view.
    std::size_t orderIndex = indexIn(sort2, kOrders);
    if (orderIndex == kOrders) {
        sort2 = PresentSort2::GetOld;
        orderIndex = static_cast<std::size_t>(PresentSort2::GetOld);
    }
    // Status varies slowest and order fastest. Status 1, filter 1 and order 2 give (1 * 3 + 1) * 3
    // + 2 = 14, within the 18 slots.
    auto& view = views_[(statusIndex * kSorts + sortIndex) * kOrders + orderIndex];
    if (!view) {
        view = buildView(status, sort, sort2);
    }
    return *view;
}

const PresentRecordModel::Entry& PresentRecordModel::GetRecord(ItemStatus status, std::int32_t index,
                                                               PresentSort sort, PresentSort2 sort2) const {
    const auto& view = GetRecords(status, sort, sort2);
    if (index < 0 || static_cast<std::size_t>(index) >= view.size()) {
        return kNoEntry;
    }
    return view[static_cast<std::size_t>(index)];
}

std::vector<PresentRecordModel::Entry> PresentRecordModel::buildView(ItemStatus status, PresentSort sort,
                                                                     PresentSort2 sort2) const {
    std::vector<Entry> view;
    for (const auto& entry : records_) {
        if (entry->Status() == status && passesFilter(*entry, sort)) {
            view.push_back(entry);
        }
    }
    orderView(view, sort2);
    return view;
}

}  // namespace Brevant::App::ClientData
