// libFuzzer target: the decoder of API answers must turn any body into either a response container or
// a DecodeError failure, never a crash, a hang or a leak.
//
// The first byte picks what the rest is. Even: the encrypted body as it comes off the wire, which
// exercises the cipher's refusals. Odd: the plaintext, which is encrypted under the payload key first,
// so that the fuzzer reaches the MessagePack reader behind a valid cipher layer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/data/BasicCrypto.h"
#include "foundation/records/EnumNames.h"
#include "foundation/records/Record.h"
#include "foundation/records/RecordInterface.h"
#include "network/api/DorroMsgPackCodec.h"
#include "support/WireConfig.h"

namespace Fuzz {

enum class Kind : std::int32_t { None = 0, Some = 1, Many = 2 };

struct IItem {
    virtual ~IItem() = default;
};

struct Leaf {
    std::int8_t i8 = 0;
    std::uint16_t u16 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    SOLVANE_RECORD(Leaf, i8, u16, i64, u64)
};

struct CoinItem : IItem {
    std::int32_t amount = 0;
    std::vector<Leaf> leaves;
    SOLVANE_RECORD(CoinItem, amount, leaves)
};

struct NameItem : IItem {
    std::string name;
    std::optional<Kind> kind;
    SOLVANE_RECORD(NameItem, name, kind)
};

struct Payload {
    bool flag = false;
    std::int32_t count = 0;
    std::uint32_t id = 0;
    float ratio = 0;
    double score = 0;
    std::string text;
    std::optional<std::string> note;
    Kind kind = Kind::None;
    Solvane::DateTime when;
    std::vector<std::int32_t> numbers;
    std::vector<std::vector<std::string>> table;
    Leaf leaf;
    std::optional<Leaf> maybe;
    std::shared_ptr<IItem> item;
    std::vector<std::shared_ptr<IItem>> items;
    SOLVANE_RECORD(Payload, flag, count, id, ratio, score, text, note, kind, when, numbers, table, leaf,
                   maybe, item, items)
};

}  // namespace Fuzz

SOLVANE_ENUM_NAMES(Fuzz::Kind, None, Some, Many);
SOLVANE_RECORD_INTERFACE(Fuzz::IItem, (Fuzz::CoinItem, "Fuzz.CoinItem"), (Fuzz::NameItem, "Fuzz.NameItem"));

namespace {

bool setUp() {
    TestSupport::BindWireConfig();
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = setUp();
    static const std::string key = Solvane::Http::DorroMsgPackCodec::PayloadKey();
    (void)ready;
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    std::vector<std::uint8_t> body;
    if (data[0] % 2 == 0) {
        body.assign(rest.begin(), rest.end());
    } else {
        body = Solvane::Crypto::BasicCrypto::Encrypt(key, rest);
    }
    const auto decoded = Solvane::Http::DorroMsgPackCodec::DecodeResponse<Fuzz::Payload>("fuzz", body);
    if (decoded.container.has_value() == decoded.failure.has_value()) {
        __builtin_trap();  // exactly one of the two
    }
    if (decoded.failure &&
        decoded.failure->ErrorReason != Solvane::Http::SolvaneHttpException::Reason::DecodeError) {
        __builtin_trap();
    }
    return 0;
}
