// Pack+encrypt of request containers and decrypt+unpack of response containers of about 1 KB, 64 KB
// and 1 MB, each beside what the libraries alone take for the same bytes: OpenSSL's AES-128-CBC, and
// for answers AES-128-CBC decryption followed by msgpack-cxx's unpack into its object tree.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <msgpack.hpp>
#include <string>
#include <vector>

#include "foundation/data/BasicCrypto.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/records/Record.h"
#include "network/api/DorroMsgPackCodec.h"
#include "support/WireConfig.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Solvane::Http::DorroMsgPackCodec;

struct Row {
    std::int32_t id = 0;
    std::string name;
    double score = 0;
    Solvane::DateTime when;
    bool owned = false;
    SOLVANE_RECORD(Row, id, name, score, when, owned)
};

struct Rows {
    std::vector<Row> rows;
    SOLVANE_RECORD(Rows, rows)
};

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
    Solvane::Http::DorroResContainer<Rows> container;
    container.payload = rowsOfAbout(bytes);
    return Solvane::Crypto::BasicCrypto::Encrypt(DorroMsgPackCodec::PayloadKey(),
                                                 Solvane::Http::MsgPackSerializer::Pack(container));
}

Bytes rawCbc(bool encrypt, const std::string& key, const Bytes& iv, const std::uint8_t* data,
             std::size_t size) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                      iv.data(), encrypt ? 1 : 0);
    Bytes out(size + 32);
    int written = 0;
    int last = 0;
    EVP_CipherUpdate(context, out.data(), &written, data, static_cast<int>(size));
    EVP_CipherFinal_ex(context, out.data() + written, &last);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

void setUp() {
    static const bool bound = (TestSupport::BindWireConfig(), true);
    (void)bound;
}

void BM_PackAndEncryptRequest(benchmark::State& state) {
    setUp();
    const Solvane::Http::DorroReqContainer<Rows> container(
        rowsOfAbout(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DorroMsgPackCodec::EncodeRequest(container));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Baseline_RawAesCbcEncrypt(benchmark::State& state) {
    setUp();
    const std::string key = DorroMsgPackCodec::PayloadKey();
    const Bytes packed = Solvane::Http::MsgPackSerializer::Pack(
        Solvane::Http::DorroReqContainer<Rows>(rowsOfAbout(static_cast<std::size_t>(state.range(0)))));
    const Bytes iv(16, 0x11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawCbc(true, key, iv, packed.data(), packed.size()));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_DecryptAndUnpackResponse(benchmark::State& state) {
    setUp();
    const Bytes body = responseBody(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto decoded = DorroMsgPackCodec::DecodeResponse<Rows>("bench", body);
        if (!decoded.container) {
            state.SkipWithError("the body did not decode");
        }
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Baseline_RawAesCbcDecryptAndMsgpackUnpack(benchmark::State& state) {
    setUp();
    const std::string key = DorroMsgPackCodec::PayloadKey();
    const Bytes body = responseBody(static_cast<std::size_t>(state.range(0)));
    const Bytes iv(body.begin(), body.begin() + 16);
    for (auto _ : state) {
        const Bytes plain = rawCbc(false, key, iv, body.data() + 16, body.size() - 16);
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(plain.data()), plain.size());
        benchmark::DoNotOptimize(handle.get());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr std::int64_t kKB = 1024;

}  // namespace

BENCHMARK(BM_PackAndEncryptRequest)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_Baseline_RawAesCbcEncrypt)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_DecryptAndUnpackResponse)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);
BENCHMARK(BM_Baseline_RawAesCbcDecryptAndMsgpackUnpack)->Arg(kKB)->Arg(64 * kKB)->Arg(1024 * kKB);

BENCHMARK_MAIN();
