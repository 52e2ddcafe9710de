#include "network/api/DorroMsgPackCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "network/HeaderCall.h"
#include "network/MsgPackTestBytes.h"
#include "network/wire/DorroEmptyRes.h"
#include "network/wire/DorroUserInfo.h"
#include "network/wire/Hash.h"
#include "support/WireConfig.h"

namespace Fixture {

struct EchoRes {
    std::string text;
    SOLVANE_RECORD(EchoRes, text)
};

}  // namespace Fixture

namespace {

using NetworkTest::Bytes;
using NetworkTest::PackedBytes;
using Solvane::Crypto::BasicCrypto;
using Solvane::Http::DorroEmptyReq;
using Solvane::Http::DorroMsgPackCodec;
using Solvane::Http::DorroReqContainer;
using Solvane::Http::SolvaneHttpException;

class DorroMsgPackCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::BindWireConfig();
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    void TearDown() override { Engine::Log::SetSink(previousSink); }

    static Bytes encrypted(const Bytes& packed) {
        return BasicCrypto::Encrypt(DorroMsgPackCodec::PayloadKey(), packed);
    }

    Engine::Log::Sink previousSink;
    std::vector<std::string> errors;
};

TEST_F(DorroMsgPackCodecTest, PayloadKeyIsTheMiddleSixteenOfTheKeyedHash) {
    const std::string key = DorroMsgPackCodec::PayloadKey();
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key, Solvane::Crypto::Hash::HashString(Engine::Settings::Get("api.crypt_key"), 16));
}

TEST_F(DorroMsgPackCodecTest, OnlyABodyIsSignedAndOnlyOnceTheDeviceAccountIsKnown) {
    using Call = NetworkTests::HeaderCall;
    int signs = 0;
    const auto sign = [&](Solvane::Http::IDorroAPI& api, std::span<const std::uint8_t> body) {
        ++signs;
        api.RequestHeader()["X-post-signature"] = std::to_string(body.size());
    };
    Call call;
    const DorroReqContainer<Fixture::EchoRes> container(Fixture::EchoRes{"x"});

    Solvane::Http::DorroUserInfo::Reset();
    EXPECT_TRUE(DorroMsgPackCodec::EncodeRequest(container, call, sign).has_value());
    EXPECT_EQ(signs, 0) << "before the payment service gave a uuid";

    Solvane::Http::DorroUserInfo::SetUUID("known uuid");
    const auto body = DorroMsgPackCodec::EncodeRequest(container, call, sign);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(signs, 1);
    EXPECT_EQ(call.request.at("X-post-signature"), std::to_string(body->size()))
        << "the encrypted body is signed";

    EXPECT_FALSE(
        DorroMsgPackCodec::EncodeRequest(DorroReqContainer<DorroEmptyReq>(), call, sign).has_value());
    EXPECT_EQ(signs, 1) << "the empty request sends no container and no signature";
    Solvane::Http::DorroUserInfo::Reset();
}

TEST_F(DorroMsgPackCodecTest, ResponseDecodesFromItsEncryptedContainer) {
    const Bytes packed =
        PackedBytes{0x82}.Text("status")({0x00}).Text("payload")({0x81}).Text("text").Text("hello");
    const auto decoded =
        DorroMsgPackCodec::DecodeResponse<Fixture::EchoRes>("https://x/api/echo", encrypted(packed));
    ASSERT_TRUE(decoded.container.has_value());
    EXPECT_FALSE(decoded.failure.has_value());
    ASSERT_TRUE(decoded.container->payload.has_value());
    EXPECT_EQ(decoded.container->payload->text, "hello");
    EXPECT_TRUE(errors.empty());
}

TEST_F(DorroMsgPackCodecTest, UnreadableBodiesEndInADecodeErrorNeverACrash) {
    const Bytes packed = PackedBytes{0x81}.Text("payload")({0x81}).Text("text").Text("hello");
    const Bytes good = encrypted(packed);
    Bytes badPadding = good;
    badPadding.back() ^= 0x80;
    Bytes garbage(256);
    std::mt19937 random(7);
    for (auto& b : garbage) {
        b = static_cast<std::uint8_t>(random());
    }
    const Bytes wrongKey = BasicCrypto::Encrypt(std::string("fedcba9876543210"), packed);
    const Bytes notMessagePack = encrypted(Bytes{0xc1, 0x00});
    const Bytes truncatedContainer = encrypted(Bytes(packed.begin(), packed.end() - 3));
    const Bytes wrongShape = encrypted(PackedBytes{0x81}.Text("payload")({0x92, 0x01, 0x02}));
    const Bytes nilContainer = encrypted(Bytes{0xc0});
    struct Case {
        const char* what;
        Bytes body;
    } cases[] = {
        {"empty body", {}},
        {"one zero byte", {0x00}},
        {"garbage", garbage},
        {"truncated body", Bytes(good.begin(), good.end() - 16)},
        {"not whole blocks", Bytes(good.begin(), good.end() - 1)},
        {"wrong key", wrongKey},
        {"bad padding", badPadding},
        {"not MessagePack inside", notMessagePack},
        {"truncated container inside", truncatedContainer},
        {"payload of the wrong shape", wrongShape},
        {"nil container", nilContainer},
    };
    for (const Case& c : cases) {
        errors.clear();
        const auto decoded =
            DorroMsgPackCodec::DecodeResponse<Fixture::EchoRes>("https://x/api/echo", c.body);
        EXPECT_FALSE(decoded.container.has_value()) << c.what;
        ASSERT_TRUE(decoded.failure.has_value()) << c.what;
        EXPECT_EQ(decoded.failure->ErrorReason, SolvaneHttpException::Reason::DecodeError) << c.what;
        EXPECT_EQ(decoded.failure->Url, "https://x/api/echo");
        EXPECT_TRUE(decoded.failure->InnerException) << c.what;
        EXPECT_EQ(errors.size(), 1u) << c.what << ": the failure is logged at error level";
    }
}

TEST_F(DorroMsgPackCodecTest, LoggedFailureLeavesOutTheAddressQuery) {
    const auto decoded =
        DorroMsgPackCodec::DecodeResponse<Fixture::EchoRes>("https://x/api/echo?tok=secret", Bytes{0x00});
    ASSERT_TRUE(decoded.failure.has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("https://x/api/echo"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("secret"), std::string::npos) << errors[0];
}

TEST_F(DorroMsgPackCodecTest, RequestBodyIsTheEncryptedContainer) {
    const DorroReqContainer<Fixture::EchoRes> container(Fixture::EchoRes{"x"});
    const auto body = DorroMsgPackCodec::EncodeRequest(container);
    ASSERT_TRUE(body.has_value());
    const Bytes plain = BasicCrypto::Decrypt(DorroMsgPackCodec::PayloadKey(), *body);
    EXPECT_EQ(plain, Solvane::Http::MsgPackSerializer::Pack(container));
}

// The body is packed into the buffer it is encrypted in, sized beforehand: every size must come out
// whole, without stray bytes, whichever headers and how many cipher blocks it takes.
TEST_F(DorroMsgPackCodecTest, RequestBodiesOfEverySizeAreTheirWholeContainers) {
    for (const std::size_t length : {0u, 5u, 31u, 32u, 65535u, 65536u, 300000u}) {
        const DorroReqContainer<Fixture::EchoRes> container(Fixture::EchoRes{std::string(length, 'p')});
        const auto body = DorroMsgPackCodec::EncodeRequest(container);
        ASSERT_TRUE(body.has_value()) << length;
        const Bytes plain = BasicCrypto::Decrypt(DorroMsgPackCodec::PayloadKey(), *body);
        EXPECT_EQ(plain, Solvane::Http::MsgPackSerializer::Pack(container)) << length;
        EXPECT_EQ(body->size(), BasicCrypto::EncryptedLength(plain.size())) << length;
    }
}

}  // namespace
