#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "player/PlayerRequests.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// A per-user table whose rows mirror a list the server keeps, read from the device when it is there so
// that a start need not ask the server again.
template <Data::KeyedRecord Row>
class ServerListTable : public Data::UserDataTable<Row> {
protected:
    using FetchIds = PlayerRequests::FetchIds;
    using RowOf = Row (*)(std::int32_t id);

    // The device's rows when they read; otherwise the server's list, stored. An empty list still makes
    // the table on the device, so the next start reads it; a failed request leaves the table empty for
    // this run and the device as it was, so the next start asks again. onEnd runs in every case.
    void loadFromDeviceOrServer(const FetchIds& fetch, RowOf rowOf, std::function<void()> onEnd) {
        this->Expand([this, fetch, rowOf, onEnd = std::move(onEnd)](bool expanded) {
            if (expanded || !fetch) {
                Extensions::ActionExtension::SafeCall(onEnd);
                return;
            }
            fetch(
                [this, rowOf, onEnd](const std::vector<std::int32_t>& ids) {
                    storeServerList(ids, rowOf);
                    Extensions::ActionExtension::SafeCall(onEnd);
                },
                [onEnd] { Extensions::ActionExtension::SafeCall(onEnd); });
        });
    }

    // Tells the server of one more id through add; once it accepted, onAdded gets the id it registered
    // and onSuccess follows. Without add the report fails.
    static void reportToServer(const PlayerRequests::AddId& add, std::int32_t id,
                               std::function<void(std::int32_t)> onAdded, std::function<void()> onSuccess,
                               std::function<void()> onError) {
        if (!add) {
            Extensions::ActionExtension::SafeCall(onError);
            return;
        }
        add(
            id,
            [onAdded = std::move(onAdded), onSuccess = std::move(onSuccess)](std::int32_t added) {
                onAdded(added);
                Extensions::ActionExtension::SafeCall(onSuccess);
            },
            std::move(onError));
    }

private:
    void storeServerList(const std::vector<std::int32_t>& ids, RowOf rowOf) {
        if (ids.empty()) {
            this->TryCreateTable();
            return;
        }
        typename Data::UserDataTable<Row>::Rows rows;
        rows.reserve(ids.size());
        for (std::int32_t id : ids) {
            rows.push_back(rowOf(id));
        }
        this->Register(std::move(rows), nullptr, nullptr);
    }
};

}  // namespace Brevant::App::ClientData
