// Request and response bodies of about 1 KB, 64 KB and 1 MB through the codec, each beside what the
// libraries alone take for the same work in the same run.
//
// Requests: the codec packs, encrypts and signs a request container as a logged-in call does. The fair
// baseline packs the same record with msgpack-cxx's own packer (maps keyed by field name), encrypts it
// with OpenSSL's AES-128-CBC in the same hidden-IV form and signs it the same way (SHA-1 of the body,
// its Base64 signed with HMAC-SHA256 by the local payment service); the AES-only baseline encrypts the
// packed bytes and nothing else.
//
// Answers: the codec decrypts and unpacks a response container into its record. The fair baseline
// decrypts with OpenSSL and reads the same bytes in one pass straight into a record of the same fields,
// by a plain reader that knows the container's shape, its dates read back as local time as the codec
// does; the tree baseline decrypts and unpacks and converts with msgpack-cxx through its object tree,
// and the AES-only baseline decrypts and unpacks into that tree without converting it.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Settings.h"
#include "foundation/data/BasicCrypto.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/records/Record.h"
#include "network/api/APISigning.h"
#include "network/api/DorroConfig.h"
#include "network/api/DorroMsgPackAPI.h"
#include "network/api/DorroMsgPackCodec.h"
#include "network/wire/DorroEmptyRes.h"
#include "network/wire/DorroUserInfo.h"
#include "support/WireConfig.h"

// A date travels as whole seconds from 1970 and is read back as local time, as the codec does.
namespace msgpack {
// The library looks up its adaptors as specializations inside its own versioned namespace, so
// these two have to be declared there, and ahead of the records below whose map macros use them
// for a date field.
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
    namespace adaptor {

    template <>
    struct pack<Solvane::DateTime> {
        template <class Stream>
        packer<Stream>& operator()(packer<Stream>& out, const Solvane::DateTime& value) const {
            // Ticks are counted from the UTC epoch, so a local value has to be shifted first;
            // without this the packed seconds would be off by the zone's offset.
            const Solvane::DateTime utc =
                value.Kind() == Solvane::DateTimeKind::Utc ? value : value.ToUniversalTime();
            // Integer division drops the part below a second. 2024-01-01 00:00:00 UTC gives
            // 1704067200, which the packer writes in its 32-bit unsigned form because it picks the
            // shortest form that holds the value.
            return out.pack((utc.Ticks() - Solvane::DateTime::UnixEpochTicks) /
                            Solvane::TimeSpan::TicksPerSecond);
        }
    };

    template <>
    struct convert<Solvane::DateTime> {
        const msgpack::object& operator()(const msgpack::object& object, Solvane::DateTime& value) const {
            // Reading as an unsigned 32-bit number makes the library throw a type error for a
            // negative or larger value, so dates before 1970 do not convert. The widening to 64
            // bits comes before the multiplication by ticks, which would overflow 32 bits.
            const auto seconds = static_cast<std::int64_t>(object.as<std::uint32_t>());
            value = Solvane::DateTime(
                        Solvane::DateTime::UnixEpochTicks + seconds * Solvane::TimeSpan::TicksPerSecond,
                        Solvane::DateTimeKind::Utc)
                        .ToLocalTime();
            return object;
        }
    };

    }  // namespace adaptor
}
}  // namespace msgpack

namespace {

using Bytes = std::vector<std::uint8_t>;
using Solvane::Http::DorroMsgPackCodec;

// Both macros list the same fields in the same order. The request baseline compares the two
// packers' bytes, so a field added, renamed or moved in one list must change in the other, and in
// PlainResReader::row(), which matches these names as map keys.
struct Row {
    std::int32_t id = 0;
    std::string name;
    double score = 0;
    Solvane::DateTime when;
    bool owned = false;
    SOLVANE_RECORD(Row, id, name, score, when, owned)
    MSGPACK_DEFINE_MAP(id, name, score, when, owned)
};

struct Rows {
    std::vector<Row> rows;
    SOLVANE_RECORD(Rows, rows)
    MSGPACK_DEFINE_MAP(rows)
};

// The request and response containers' fields, for msgpack-cxx.
struct PlainReqContainer {
    // An empty optional is packed as nil under its key rather than left out, so the map keeps the
    // same number of entries whether or not a value is set.
    std::optional<std::string> uuid;
    std::uint32_t userId = 0;
    std::optional<std::string> sessionId;
    std::optional<std::string> actionToken;
    std::optional<std::string> ctag;
    std::int64_t actionTime = 0;
    std::optional<Rows> payload;
    // The order here is the order of the packed map's entries. It has to agree with the codec's
    // request container, or the byte comparison ahead of the request baseline's loop fails.
    MSGPACK_DEFINE_MAP(uuid, userId, sessionId, actionToken, ctag, actionTime, payload)
};

struct PlainResError {
    std::string domain;
    std::int32_t code = 0;
    std::string field;
    std::string reason;
    MSGPACK_DEFINE_MAP(domain, code, field, reason)
};

// The member names are the keys on the wire, both for the tree conversion and for
// PlainResReader::Read(). An empty payload marks a body that carried none, and the response
// baselines test for that.
struct PlainResContainer {
    std::optional<std::string> ctag;
    std::int32_t status = 0;
    std::vector<PlainResError> errors;
    std::optional<Rows> payload;
    MSGPACK_DEFINE_MAP(ctag, status, errors, payload)
};

// A one-pass reader of the msgpack bytes of a response container of Rows, by key, as a hand-written
// decoder of that one shape would read them: no tree, no copies but the record's own texts. It reads
// the forms a packer writes for these fields and gives up on any other.
class PlainResReader {
public:
    // The reader keeps only pointers into the bytes, so they must outlive the reading. A temporary
    // vector will do when Read() is called in the same full expression.
    explicit PlainResReader(const Bytes& bytes) : at(bytes.data()), end(bytes.data() + bytes.size()) {}

    // Takes the keys in whatever order they come. A key that is absent leaves its field as it was
    // and errors are appended, so the container passed in should be a fresh one.
    bool Read(PlainResContainer& container) {
        for (std::size_t fields = mapSize(); fields > 0 && ok; --fields) {
            const std::string_view key = text();
            if (key == "ctag") {
                // nil() has to be asked first: it consumes the byte only when it is a nil, and
                // otherwise leaves the text's head in place for text().
                container.ctag = nil() ? std::nullopt : std::optional<std::string>(text());
            } else if (key == "status") {
                container.status = static_cast<std::int32_t>(integer());
            } else if (key == "errors") {
                for (std::size_t count = arraySize(); count > 0 && ok; --count) {
                    container.errors.push_back(error());
                }
            } else if (key == "payload") {
                if (!nil()) {
                    container.payload = rows();
                }
            } else {
                // The length of an unknown value is not worked out, so there is no skipping over
                // it; the whole reading fails instead.
                ok = false;
            }
        }
        // Bytes left over after the outer map count as a failure too, so true means that the body
        // was consumed exactly.
        return ok && at == end;
    }

private:
    PlainResError error() {
        PlainResError read;
        // Each loop tests the flag as well as the count, so a failure inside one entry ends the
        // loop at once instead of running through the remaining count.
        for (std::size_t fields = mapSize(); fields > 0 && ok; --fields) {
            const std::string_view key = text();
            if (key == "domain") {
                read.domain = text();
            } else if (key == "code") {
                read.code = static_cast<std::int32_t>(integer());
            } else if (key == "field") {
                read.field = text();
            } else if (key == "reason") {
                read.reason = text();
            } else {
                ok = false;
            }
        }
        return read;
    }

    Rows rows() {
        Rows read;
        for (std::size_t fields = mapSize(); fields > 0 && ok; --fields) {
            // The record has a single field, so any other key ends the reading with what has been
            // gathered so far; the cleared flag tells Read() to report failure.
            if (text() != "rows") {
                ok = false;
                break;
            }
            const std::size_t count = arraySize();
            read.rows.reserve(count);
            for (std::size_t i = 0; i < count && ok; ++i) {
                read.rows.push_back(row());
            }
        }
        return read;
    }

    // Called once per array element, so its cost is multiplied by the row count. Keys are compared
    // as views into the input, and only the name is copied out.
    Row row() {
        Row read;
        for (std::size_t fields = mapSize(); fields > 0 && ok; --fields) {
            const std::string_view key = text();
            if (key == "id") {
                read.id = static_cast<std::int32_t>(integer());
            } else if (key == "name") {
                read.name = text();
            } else if (key == "score") {
                read.score = real();
            } else if (key == "when") {
                // Has to give the same ticks as the codec's own date reading, local time included,
                // because sameRows() compares ticks before the timing starts.
                read.when = Solvane::DateTime(Solvane::DateTime::UnixEpochTicks +
                                                  integer() * Solvane::TimeSpan::TicksPerSecond,
                                              Solvane::DateTimeKind::Utc)
                                .ToLocalTime();
            } else if (key == "owned") {
                read.owned = boolean();
            } else {
                ok = false;
            }
        }
        return read;
    }

    std::uint8_t next() {
        if (at == end) {
            ok = false;
            // 0xc1 is the one head byte that msgpack never assigns. No reader below accepts it, so
            // running out of input ends as a failure and not as a value.
            return 0xc1;
        }
        return *at++;
    }
    // Takes the payload of a sized form, highest byte first: 0x12 0x34 gives 0 << 8 | 0x12 and
    // then 0x1234. With too few bytes left it clears the flag, returns 0 and does not move the
    // position.
    std::uint64_t bigEndian(std::size_t size) {
        if (static_cast<std::size_t>(end - at) < size) {
            ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value = (value << 8) | *at++;
        }
        return value;
    }
    // A peek that consumes only on a match. At the end of the input it answers false, and the read
    // that follows then reports the failure.
    bool nil() {
        if (at != end && *at == 0xc0) {
            ++at;
            return true;
        }
        return false;
    }
    // Up to 15 entries fit in the head's low four bits: a Row's five fields arrive as 0x85, and
    // 0x85 & 0x0f is 5. The longer forms carry a 2-byte or 4-byte count. A failure gives 0, so the
    // caller's loop does not start.
    std::size_t mapSize() {
        const std::uint8_t head = next();
        if ((head & 0xf0) == 0x80) {
            return head & 0x0f;
        }
        if (head == 0xde || head == 0xdf) {
            return bigEndian(head == 0xde ? 2 : 4);
        }
        ok = false;
        return 0;
    }
    // The same scheme with heads from 0x90: 14 rows arrive as 0x9e, while 923 rows need 0xdc and a
    // 2-byte count.
    std::size_t arraySize() {
        const std::uint8_t head = next();
        if ((head & 0xf0) == 0x90) {
            return head & 0x0f;
        }
        if (head == 0xdc || head == 0xdd) {
            return bigEndian(head == 0xdc ? 2 : 4);
        }
        ok = false;
        return 0;
    }
    // Returns a view into the input, valid only while those bytes live; assigning it to a string
    // field makes the copy. A 24-character name has the head 0xb8, whose low five bits are 24.
    std::string_view text() {
        const std::uint8_t head = next();
        std::size_t size = 0;
        if ((head & 0xe0) == 0xa0) {
            size = head & 0x1f;
        } else if (head >= 0xd9 && head <= 0xdb) {
            // The heads 0xd9, 0xda and 0xdb are followed by a length of 1, 2 or 4 bytes, so the
            // shift turns the head's offset into that width: 0xda gives 1 << 1, which is 2.
            size = bigEndian(std::size_t{1} << (head - 0xd9));
        } else {
            ok = false;
        }
        // The size comes from the input, so it is checked against the remaining bytes before the
        // view is formed. The flag also covers a length that was itself cut short.
        if (!ok || static_cast<std::size_t>(end - at) < size) {
            ok = false;
            return {};
        }
        const std::string_view read(reinterpret_cast<const char*>(at), size);
        at += size;
        return read;
    }
    // Small values sit in the head itself: 0x00 to 0x7f stand for themselves, and 0xe0 to 0xff are
    // the negatives from -32 to -1. The rest name a width of 1, 2, 4 or 8 bytes, so 70001 arrives
    // as 0xce 00 01 11 71.
    std::int64_t integer() {
        const std::uint8_t head = next();
        if (head <= 0x7f) {
            return head;
        }
        if (head >= 0xe0) {
            return static_cast<std::int8_t>(head);
        }
        if (head >= 0xcc && head <= 0xcf) {
            return static_cast<std::int64_t>(bigEndian(std::size_t{1} << (head - 0xcc)));
        }
        if (head >= 0xd0 && head <= 0xd3) {
            const std::size_t size = std::size_t{1} << (head - 0xd0);
            const std::uint64_t raw = bigEndian(size);
            // Moves the value's sign bit up to bit 63 so that the arithmetic shift back copies it
            // downwards. For 0xd1 ff 38 the raw value is 0xff38 and the shift 48, which gives
            // -200. At 8 bytes the shift is 0.
            const unsigned shift = static_cast<unsigned>(64 - 8 * size);
            return static_cast<std::int64_t>(raw << shift) >> shift;
        }
        ok = false;
        return 0;
    }
    double real() {
        const std::uint8_t head = next();
        if (head == 0xcb) {
            return std::bit_cast<double>(bigEndian(8));
        }
        if (head == 0xca) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(bigEndian(4)));
        }
        // Gives the head back so that integer() can read it again, since a packer may write a
        // double without a fraction in an integer form.
        --at;
        return static_cast<double>(integer());
    }
    bool boolean() {
        const std::uint8_t head = next();
        if (head != 0xc2 && head != 0xc3) {
            ok = false;
        }
        return head == 0xc3;
    }

    const std::uint8_t* at;
    const std::uint8_t* end;
    // Once cleared it is never set again, so the readers can go on returning placeholder values
    // and only Read() has to look at the outcome.
    bool ok = true;
};

using Call = Solvane::Http::DorroMsgPackAPI<Rows, Solvane::Http::DorroEmptyRes>;

// The AES block size in bytes, which is also the length of a CBC initialization vector and of the
// block in front of each body.
constexpr std::size_t kBlock = 16;

// Divides the wanted size by one row's packed size, 71 bytes in msgpack-cxx's forms, so 1024 gives
// 14 rows and 65536 gives 923. The container's own fields come on top, and at least one row is
// made however small the size.
Rows rowsOfAbout(std::size_t bytes) {
    Row row{70001, std::string(24, 'n'), 1234.5,
            Solvane::DateTime(2024, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc), true};
    const std::size_t each = Solvane::Http::MsgPackSerializer::Pack(row).size();
    Rows rows;
    rows.rows.assign(std::max<std::size_t>(1, bytes / each), row);
    return rows;
}

// The response container as the server would send it, packed and encrypted.
Bytes responseBody(std::size_t bytes) {
    // Only the payload is filled in; the other fields keep their defaults. The raw baselines
    // decrypt this same body, so its layout of one leading block and then the data matters to
    // them.
    Solvane::Http::DorroResContainer<Rows> container;
    container.payload = rowsOfAbout(bytes);
    return Solvane::Crypto::BasicCrypto::Encrypt(DorroMsgPackCodec::PayloadKey(),
                                                 Solvane::Http::MsgPackSerializer::Pack(container));
}

PlainReqContainer plainCopy(const Solvane::Http::DorroReqContainer<Rows>& container) {
    // An aggregate is filled in declaration order, so these arguments must follow the order of
    // PlainReqContainer's fields. The rows are copied, which is why this runs outside the timed
    // loop.
    return PlainReqContainer{container.uuid, container.userId,     container.sessionId, container.actionToken,
                             container.ctag, container.actionTime, container.payload};
}

Bytes rawCbc(bool encrypt, const std::string& key, const Bytes& iv, const std::uint8_t* data,
             std::size_t size) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                      iv.data(), encrypt ? 1 : 0);
    // CBC pads to a full block and always adds at least one byte, so the output may exceed the
    // input by up to 16: 100 bytes become 112, and 16 become 32. The vector is cut to the written
    // length at the end.
    Bytes out(size + 32);
    int written = 0;
    int last = 0;
    EVP_CipherUpdate(context, out.data(), &written, data, static_cast<int>(size));
    EVP_CipherFinal_ex(context, out.data() + written, &last);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// A random IV block, encrypted in front of the data under that same IV.
Bytes rawHiddenIvEncrypt(const std::string& key, const char* data, std::size_t size) {
    std::array<std::uint8_t, kBlock> iv{};
    RAND_bytes(iv.data(), static_cast<int>(iv.size()));
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.data()), iv.data());
    // Room for the leading block, the data and the padding, with spare space. For 100 bytes of
    // data the result is 116 bytes padded to 128.
    Bytes out(kBlock + size + 2 * kBlock);
    int written = 0;
    int more = 0;
    EVP_EncryptUpdate(context, out.data(), &written, iv.data(), static_cast<int>(iv.size()));
    // Continues the chain begun by the IV block in the same context, so the data's first block is
    // chained to the encrypted IV. Two separate encryptions would pad in between and break the
    // form.
    EVP_EncryptUpdate(context, out.data() + written, &more, reinterpret_cast<const unsigned char*>(data),
                      static_cast<int>(size));
    written += more;
    EVP_EncryptFinal_ex(context, out.data() + written, &more);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<std::size_t>(written + more));
    return out;
}

std::string rawBase64(const unsigned char* data, std::size_t size) {
    // The extra byte is for the terminating NUL that EVP_EncodeBlock writes, and the resize to its
    // return value drops it again. A 20-byte SHA-1 digest gives 28 characters, a 32-byte MAC gives
    // 44.
    std::string text(4 * ((size + 2) / 3) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data, static_cast<int>(size))));
    return text;
}

// What the signing hashes and what the local payment service makes of it.
std::string rawSignature(const std::string& secret, const Bytes& body) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(body.data(), body.size(), digest.data(), &length, EVP_sha1(), nullptr);
    const std::string digestText = rawBase64(digest.data(), length);
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    // The HMAC runs over the digest's Base64 text, not its raw bytes. The call also overwrites
    // length, from 20 to 32, so the digest has to be encoded before it.
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(digestText.data()), digestText.size(), mac.data(), &length);
    return rawBase64(mac.data(), length);
}

bool sameRows(const Rows& a, const Rows& b) {
    // The form of std::equal with both ends returns false for different lengths, so missing rows
    // count as a difference.
    return std::equal(a.rows.begin(), a.rows.end(), b.rows.begin(), b.rows.end(), [](const Row& x, const Row& y) {
        return x.id == y.id && x.name == y.name && x.score == y.score && x.when.Ticks() == y.when.Ticks() &&
               x.owned == y.owned;
    });
}

void setUp() {
    // A static initializer runs once per process, however many benchmarks and sizes call this.
    // Each benchmark calls it first, before it asks for the payload key or uses the codec.
    static const bool bound = [] {
        TestSupport::BindWireConfig();
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroConfig>(
            std::make_shared<Brevant::Core::Config::DorroConfig>("https://127.0.0.1:1"));
        Solvane::Http::DorroUserInfo::SetUUID("bench-uuid");
        Solvane::Http::DorroUserInfo::SetUserId(1);
        Solvane::Http::DorroUserInfo::SetSessionId("bench-session");
        return true;
    }();
    (void)bound;
}

void BM_PackEncryptAndSignRequest(benchmark::State& state) {
    setUp();
    // The call and its rows are built once outside the loop, so that the time covers the encoding
    // and not the making of the record.
    const auto call = std::make_shared<Call>("https://127.0.0.1:1/api/bench",
                                             rowsOfAbout(static_cast<std::size_t>(state.range(0))),
                                             Call::HeaderTable{}, "POST");
    const Solvane::Http::IDorroAPI::SignHandler sign = &Solvane::GameLib::APISigning::Sign;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DorroMsgPackCodec::EncodeRequest(call->RequestContainer(), *call, sign));
    }
    // Counts the nominal size and not the packed one. All the benchmarks here do the same, so
    // their rates at one size compare directly, though 1024 stands for 14 rows of 71 bytes, or
    // 994, plus the container.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Baseline_MsgpackCxxPackAesCbcEncryptAndSign(benchmark::State& state) {
    setUp();
    const std::string key = DorroMsgPackCodec::PayloadKey();
    const std::string secret = Engine::Settings::Get("quenta.sign_secret");
    const Solvane::Http::DorroReqContainer<Rows> record(
        rowsOfAbout(static_cast<std::size_t>(state.range(0))));
    const PlainReqContainer container = plainCopy(record);
    msgpack::sbuffer check;
    msgpack::pack(check, container);
    // The comparison with the codec is fair only if both pack identical bytes. An error raised
    // before the loop makes it run no iterations, so a mismatch yields no timing.
    if (Bytes(check.data(), check.data() + check.size()) != Solvane::Http::MsgPackSerializer::Pack(record)) {
        state.SkipWithError("msgpack-cxx packs other bytes than the codec");
    }
    for (auto _ : state) {
        msgpack::sbuffer packed;
        msgpack::pack(packed, container);
        const Bytes body = rawHiddenIvEncrypt(key, packed.data(), packed.size());
        benchmark::DoNotOptimize(rawSignature(secret, body));
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Baseline_RawAesCbcEncrypt(benchmark::State& state) {
    setUp();
    const std::string key = DorroMsgPackCodec::PayloadKey();
    const Bytes packed = Solvane::Http::MsgPackSerializer::Pack(
        Solvane::Http::DorroReqContainer<Rows>(rowsOfAbout(static_cast<std::size_t>(state.range(0)))));
    // A fixed IV and bytes packed beforehand leave only the cipher and its output buffer in the
    // timing: no random numbers, no leading block and no signature.
    const Bytes iv(kBlock, 0x11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawCbc(true, key, iv, packed.data(), packed.size()));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_DecryptAndUnpackResponse(benchmark::State& state) {
    setUp();
    const Bytes body = responseBody(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // The decoded record is also destroyed within the iteration, so freeing its rows and texts
        // is part of the time, as it is in the two baselines that build a container.
        auto decoded = DorroMsgPackCodec::DecodeResponse<Rows>("bench", body);
        if (!decoded.container) {
            state.SkipWithError("the body did not decode");
        }
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Baseline_RawAesCbcDecryptAndPlainRead(benchmark::State& state) {
    setUp();
    const std::string key = DorroMsgPackCodec::PayloadKey();
    const Bytes body = responseBody(static_cast<std::size_t>(state.range(0)));
    // CBC combines each decrypted block with the cipher block before it, so the body's first 16
    // bytes serve as the IV for the rest. The hidden IV itself never has to be decrypted.
    const Bytes iv(body.begin(), body.begin() + kBlock);
    PlainResContainer check;
    const auto decoded = DorroMsgPackCodec::DecodeResponse<Rows>("bench", body);
    // The order matters: the reading must succeed and both payloads be present before they are
    // dereferenced for the comparison. The temporary plain bytes live until the whole condition
    // has been evaluated.
    if (!PlainResReader(rawCbc(false, key, iv, body.data() + kBlock, body.size() - kBlock)).Read(check) ||
        !check.payload || !decoded.container || !sameRows(*check.payload, *decoded.container->payload)) {
        state.SkipWithError("the plain reader reads another record than the codec");
    }
    for (auto _ : state) {
        // Kept in a named vector because the reader points into it; the container holds its own
        // copies of the texts.
        const Bytes plain = rawCbc(false, key, iv, body.data() + kBlock, body.size() - kBlock);
        PlainResContainer container;
        if (!PlainResReader(plain).Read(container)) {
            state.SkipWithError("the body did not read");
        }
        benchmark::DoNotOptimize(container);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Baseline_RawAesCbcDecryptMsgpackCxxUnpackAndConvert(benchmark::State& state) {
    setUp();
    const std::string key = DorroMsgPackCodec::PayloadKey();
    const Bytes body = responseBody(static_cast<std::size_t>(state.range(0)));
    const Bytes iv(body.begin(), body.begin() + kBlock);
    for (auto _ : state) {
        const Bytes plain = rawCbc(false, key, iv, body.data() + kBlock, body.size() - kBlock);
        // The handle owns the memory of the object tree, so it has to stay alive until the
        // conversion has copied the values out.
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(plain.data()), plain.size());
        PlainResContainer container;
        handle.get().convert(container);
        // The map conversion leaves a field whose key is absent untouched, so a missing payload
        // raises no exception and has to be tested for. A value of the wrong type does throw.
        if (!container.payload) {
            state.SkipWithError("the body did not convert");
        }
        benchmark::DoNotOptimize(container);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Baseline_RawAesCbcDecryptAndMsgpackUnpack(benchmark::State& state) {
    setUp();
    const std::string key = DorroMsgPackCodec::PayloadKey();
    const Bytes body = responseBody(static_cast<std::size_t>(state.range(0)));
    const Bytes iv(body.begin(), body.begin() + kBlock);
    for (auto _ : state) {
        const Bytes plain = rawCbc(false, key, iv, body.data() + kBlock, body.size() - kBlock);
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(plain.data()), plain.size());
        // Stops at the tree, so the difference from the benchmark above is the cost of turning the
        // tree into records.
        benchmark::DoNotOptimize(handle.get());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr std::int64_t kKB = 1024;

}  // namespace

// Each argument arrives as state.range(0). The sizes are the same in all the registrations, so
// that every codec figure has its baselines at the same size.
BENCHMARK(BM_PackEncryptAndSignRequest)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_Baseline_MsgpackCxxPackAesCbcEncryptAndSign)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_Baseline_RawAesCbcEncrypt)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_DecryptAndUnpackResponse)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_Baseline_RawAesCbcDecryptAndPlainRead)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_Baseline_RawAesCbcDecryptMsgpackCxxUnpackAndConvert)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_Baseline_RawAesCbcDecryptAndMsgpackUnpack)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);

BENCHMARK_MAIN();
