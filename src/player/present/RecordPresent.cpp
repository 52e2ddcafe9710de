/*
 * Looks up the master rows behind a present's object id and prepares the comment text for both
 * entry forms. Each lookup asks the current master tables again, so an entry holds no row of its
 * own.
 */
#include "player/present/RecordPresent.h"

#include <utility>

#include "foundation/log/Debug.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::CardMasterTables;
using Data::TypeMap::MasterData::ItemMasterTables;
using Data::TypeMap::MasterData::MemberMasterTables;

std::shared_ptr<Data::TypeMap::MasterData::ItemMst> RecordPresent::Item() const {
    return ItemMasterTables::Current().items.GetSingleData(ObjectId());
}

std::shared_ptr<Data::TypeMap::MasterData::CardMst> RecordPresent::Card() const {
    return CardMasterTables::Current().cards.GetSingleData(static_cast<std::int64_t>(ObjectId()));
}

std::shared_ptr<Data::TypeMap::MasterData::MemberMst> RecordPresent::Member() const {
    auto row = MemberMasterTables::Current().members.GetSingleData(ObjectId());
    if (!row) {
        Debug::LogWarning("[RecordPresent] no member row for id " + std::to_string(ObjectId()));
    }
    return row;
}

// Replaces each backslash followed by n with one newline: the four characters a, backslash, n, b
// become three. A backslash before another character, or at the very end, is copied unchanged.
std::string RecordPresent::WithLineBreaks(const std::string& comment) {
    std::string shown;
    shown.reserve(comment.size());
    for (std::size_t i = 0; i < comment.size(); ++i) {
        if (comment[i] == '\\' && i + 1 < comment.size() && comment[i + 1] == 'n') {
            shown.push_back('\n');
            ++i;
        } else {
            shown.push_back(comment[i]);
        }
    }
    return shown;
}

// The comment is built from record_, not from the parameter, which has already been moved from by
// then.
RecordPresent::Receipt::Receipt(ServerRecord record)
    : record_(std::move(record)), comment_(WithLineBreaks(record_.comment)) {}

RecordPresent::History::History(ServerRecord record)
    : record_(std::move(record)), comment_(WithLineBreaks(record_.comment)) {}

}  // namespace Brevant::App::ClientData
