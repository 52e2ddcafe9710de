#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/defines/ItemDefine.h"
#include "services/basic/UserItemRecord.h"
#include "services/present/PresentRecords.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// The player's stock of items, one row per item, in the order the items arrived. The first basic data
// fills it and the client keeps it current between answers; it is never read from or written to the
// device. Counts never go below 0 or beyond the 32-bit range.
class UserItemContainer : public Data::UserDataTable<Data::Record::Home::UserItemRecord> {
public:
    using Record = Data::Record::Home::UserItemRecord;
    using Category = Define::ItemDefine::ECategory;

    std::vector<Record> Item() const;

    // Each record of an item the item master knows replaces the held row of its item in place, or is
    // appended; without records every held count becomes 0. Always true, and onSuccess follows at once.
    bool Register(Rows rows, Callback onSuccess, ErrorCallback onError) override;
    using UserDataTable::Register;
    // The stock is never on the device: nothing is read and onInitialized is not called.
    void Expand(std::function<void(bool)> onInitialized) override;

    // Received items become or grow stock rows; gold, hearts, jewels, cards and members reach the
    // account in other ways.
    void ReceivedPresent(const std::vector<Data::Record::Present::PresentReceiveDataRecord>& presents);
    // An item the item master lacks is still added, with category None, so nothing received is lost.
    void AddItem(std::int32_t itemMstId, std::uint64_t itemNum);
    // One of each id, in order; ids without a row are skipped.
    void SubItem(const std::vector<std::int32_t>& itemMstIds);
    std::optional<Record> GetByItemId(std::int32_t itemMstId) const;
    // The new count, when the row holds at least count; otherwise 0 and nothing changes.
    std::int32_t SubtractItemCount(std::int32_t itemMstId, std::int32_t count);

    std::int32_t GetSkillTicketNum() const { return countOf(Category::CenterSkillUp); }
    std::int32_t GetLevelTicketNum() const { return countOf(Category::TicketLevelUp); }
    std::int32_t GetEncoreTicketNum() const { return countOf(Category::EncoreTicket); }
    // Each takes from the first row of its category that can pay, so that an emptied row in front does
    // not hide the tickets behind it.
    void DecrementSkillTicket() { takeTickets(Category::CenterSkillUp, 1); }
    void DecrementEncoreTicket() { takeTickets(Category::EncoreTicket, 1); }
    void DecrementLevelTicket(std::int32_t count) { takeTickets(Category::TicketLevelUp, count); }

    std::vector<Record> findByCategory(std::int32_t category) const;
    std::vector<Record> findByCategory(std::int32_t itemId, std::int32_t category) const;

private:
    std::int32_t countOf(Category category) const;
    void takeTickets(Category category, std::int32_t count);
    void merge(Record record);
    static std::int32_t categoryOf(std::int32_t itemMstId);
};

}  // namespace Brevant::App::ClientData
