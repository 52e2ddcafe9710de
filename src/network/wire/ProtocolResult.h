#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "foundation/data/JsonUtilityEx.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/records/Record.h"

namespace Solvane::Http {

// Where a body protocol puts a decoded answer, without knowing the result's type. A result that is
// never filled is the result type's null.
class ProtocolResult {
public:
    virtual ~ProtocolResult() = default;
    // From a JSON object text; throws for any other text.
    virtual void ReadJson(std::string_view json) = 0;
    // From MessagePack; nil is null, anything but a map of the result type throws.
    virtual void Unpack(std::span<const std::uint8_t> packed) = 0;
};

template <Record Result>
class RecordResult final : public ProtocolResult {
public:
    void ReadJson(std::string_view json) override {
        value_ = Brevant::Extensions::JsonUtilityEx::FromJson<Result>(json);
    }
    void Unpack(std::span<const std::uint8_t> packed) override {
        value_ = MsgPackSerializer::Unpack<std::optional<Result>>(packed);
    }

    std::optional<Result> Take() { return std::move(value_); }

private:
    std::optional<Result> value_;
};

}  // namespace Solvane::Http
