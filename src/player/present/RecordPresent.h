/*
 * Puts two different server records behind one read-only interface, so the box model can filter,
 * sort and page both without knowing which it holds. Each form takes its server record by value,
 * converts the comment once at construction and answers from these two members afterwards. The
 * forms differ in what they report as object id, creation time and limit, and the model's sort
 * orders depend on that.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/time/DateTime.h"
#include "services/present/PresentMessages.h"
#include "services/present/PresentRecords.h"
#include "storage/master/CardMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::App::ClientData {

// One entry of the present box, in one of two forms: a present still to be received, or one received
// already. The box screen lists both through the same properties.
class RecordPresent {
public:
    // The values double as indexes into the view cache of PresentRecordModel, so they must stay
    // dense from 0, and a new status needs a larger kStatuses there.
    enum class ItemStatus : std::int32_t { Receipt = 0, History = 1 };
    using PresentSort = Data::TypeMap::Present::PresentSort;
    using PresentSort2 = Data::TypeMap::Present::PresentSort2;

    // Only declared here, because both derive from RecordPresent and a base class must be complete
    // before it can be derived from.
    class Receipt;
    class History;

    virtual ~RecordPresent() = default;

    virtual ItemStatus Status() const = 0;
    virtual std::int64_t DataId() const = 0;
    virtual std::int32_t ObjectId() const = 0;
    virtual std::int32_t Type() const = 0;
    virtual std::uint64_t Num() const = 0;
    // The server writes line breaks as a backslash and an n.
    virtual const std::string& Comment() const = 0;
    virtual Solvane::DateTime CreateAt() const = 0;
    virtual Solvane::DateTime LimitAt() const = 0;

    std::shared_ptr<Data::TypeMap::MasterData::ItemMst> Item() const;
    std::shared_ptr<Data::TypeMap::MasterData::CardMst> Card() const;
    // None, with a warning, when the member tables lack the row.
    std::shared_ptr<Data::TypeMap::MasterData::MemberMst> Member() const;

protected:
    static std::string WithLineBreaks(const std::string& comment);
};

class RecordPresent::Receipt final : public RecordPresent {
public:
    using ServerRecord = Data::Record::Present::PresentDataRecord;

    explicit Receipt(ServerRecord record);

    ItemStatus Status() const override { return ItemStatus::Receipt; }
    std::int64_t DataId() const override { return record_.presentDataId; }
    std::int32_t ObjectId() const override { return record_.objectId; }
    std::int32_t Type() const override { return record_.presentType; }
    std::uint64_t Num() const override { return record_.num; }
    // Gives the converted text; Record().comment still has the server's spelling.
    const std::string& Comment() const override { return comment_; }
    Solvane::DateTime CreateAt() const override { return record_.createdTime; }
    Solvane::DateTime LimitAt() const override { return record_.limitTime; }

    const ServerRecord& Record() const { return record_; }

private:
    // Must stay declared before comment_: members are initialized in declaration order, and the
    // constructor builds comment_ from this one.
    ServerRecord record_;
    std::string comment_;
};

class RecordPresent::History final : public RecordPresent {
public:
    using ServerRecord = Data::Record::Present::PresentHistoryDataRecord;

    explicit History(ServerRecord record);

    ItemStatus Status() const override { return ItemStatus::History; }
    std::int64_t DataId() const override { return record_.presentDataId; }
    // The id comes from the received item's field here, and the master lookups of the base class
    // use it as their key.
    std::int32_t ObjectId() const override { return record_.receivedItemDataId; }
    std::int32_t Type() const override { return record_.presentType; }
    std::uint64_t Num() const override { return record_.num; }
    const std::string& Comment() const override { return comment_; }
    // Sorting by creation time therefore orders the history by when presents were received.
    Solvane::DateTime CreateAt() const override { return record_.receivedTime; }
    // A received present has no limit left.
    Solvane::DateTime LimitAt() const override { return Solvane::DateTime::MaxValue(); }

    const ServerRecord& Record() const { return record_; }

private:
    // As in Receipt, has to precede comment_, which is initialized from it.
    ServerRecord record_;
    std::string comment_;
};

}  // namespace Brevant::App::ClientData
