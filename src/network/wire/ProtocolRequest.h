#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/JsonUtilityEx.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/records/Record.h"
#include "network/wire/DorroReqContainer.h"

namespace Solvane::Http {

// A request record as a body protocol sees it: the forms the client library can write any record in.
// Protocols are chosen at run time, so they get the record through this in place of its type.
class ProtocolRequest {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~ProtocolRequest() = default;
    // The record's JSON object text.
    virtual std::string ToJson() const = 0;
    // The record as the payload of a request container, packed.
    virtual Bytes PackInContainer() const = 0;
};

template <Record Req>
class RecordRequest final : public ProtocolRequest {
public:
    explicit RecordRequest(const Req& record) : record_(record) {}

    std::string ToJson() const override { return Brevant::Extensions::JsonUtilityEx::ToJson(record_); }
    Bytes PackInContainer() const override {
        return MsgPackSerializer::Pack(DorroReqContainer<Req>(record_));
    }

private:
    const Req& record_;
};

}  // namespace Solvane::Http
