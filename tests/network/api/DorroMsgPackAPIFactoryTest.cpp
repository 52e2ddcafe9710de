#include "network/api/DorroMsgPackAPIFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "network/ApiFixture.h"
#include "network/api/BrevantMsgPackAPIFactory.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroEmptyRes.h"

namespace {

using NetworkTests::EchoReq;
using NetworkTests::EchoRes;
using Solvane::Http::DorroEmptyReq;
using Solvane::Http::DorroEmptyRes;
using Solvane::Http::DorroMsgPackAPIFactory;

template <class reqT, class resT>
bool isBrevantCall(const std::shared_ptr<Solvane::Http::DorroMsgPackAPI<reqT, resT>>& api) {
    return std::dynamic_pointer_cast<Brevant::Http::BrevantMsgPackAPI<reqT, resT>>(api) != nullptr;
}

class DorroMsgPackAPIFactoryTest : public NetworkTests::ApiFixture {};

TEST_F(DorroMsgPackAPIFactoryTest, TheGameFactoryMakesItsOwnKindOnlyOfFullyTypedCalls) {
    auto game = std::make_shared<Brevant::Http::BrevantMsgPackAPIFactory>();
    EXPECT_TRUE(isBrevantCall(game->Create<EchoReq, EchoRes>("https://a/x", EchoReq{})));
    EXPECT_FALSE(isBrevantCall(game->Create<EchoReq>("https://a/x", EchoReq{})));
    EXPECT_FALSE(isBrevantCall(game->Create<EchoRes>("https://a/x")));
    EXPECT_FALSE(isBrevantCall(game->Create("https://a/x")));
    EXPECT_FALSE(isBrevantCall(factory->Create<EchoReq, EchoRes>("https://a/x", EchoReq{})));
}

// The signature goes into the call's own table: it must not reach the factory's shared one, nor the
// next call.
TEST_F(DorroMsgPackAPIFactoryTest, EveryCallGetsItsOwnHeadersAndTheFactorysHandlers) {
    int errors = 0;
    factory->DefaultErrorHandler = [&](const auto&, const auto&) { ++errors; };
    auto first = factory->Create<EchoReq, EchoRes>("https://a/x", EchoReq{"x"});
    first->RequestHeader()["X-post-signature"] = "signed";
    auto second = factory->Create<EchoRes>("https://a/y");

    EXPECT_EQ(factory->RequestHeader,
              (Solvane::Http::IDorroAPI::HeaderTable{{"Content-Type", "application/x-msgpack"}}));
    EXPECT_EQ(second->RequestHeader(), factory->RequestHeader);
    EXPECT_EQ(second->Method(), "POST");
    EXPECT_FALSE(second->RequestPayload().has_value());
    EXPECT_EQ(first->RequestPayload()->text, "x");
    EXPECT_TRUE(first->EnableErrorUI());
    EXPECT_FALSE(first->Active());
    first->OnError(first, {});
    first->DefaultErrorHandler(first, {});
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(first->DefaultLogicalErrorHandler && first->DefaultCancelHandler &&
                first->DefaultFinishHandler && first->OnSign);
}

}  // namespace
