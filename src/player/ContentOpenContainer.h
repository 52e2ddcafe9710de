#pragma once

#include <cstdint>
#include <functional>

#include "player/ServerListTable.h"
#include "services/contentopen/ContentOpenRecord.h"

namespace Brevant::App::ClientData {

// The contents whose opening was already announced, kept on the device and first taken from the
// server's list.
class ContentOpenContainer : public ServerListTable<Data::Record::ContentOpen::ContentOpenRecord> {
public:
    void Load(std::function<void()> onEnd);
    bool IsNotified(std::int32_t type) const { return GetSingleByPrimaryKey(type) != nullptr; }
    // Tells the server the content was announced; on success the content type it registered is held and
    // stored. A failed report registers nothing.
    void Report(std::int32_t type, std::function<void()> onSuccess, std::function<void()> onError);
};

}  // namespace Brevant::App::ClientData
