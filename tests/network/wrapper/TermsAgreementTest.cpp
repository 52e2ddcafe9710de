#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "network/ClientAccountFixture.h"
#include "network/wrapper/TermsAgreement.h"
#include "player/prefs/TermsOfService.h"
#include "player/prefs/TermsOfServiceV2.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupController.h"

namespace NetworkTests {
namespace {

using Brevant::App::ClientData::Prefs::TermsOfService;
using Brevant::App::ClientData::Prefs::TermsOfServiceV2;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::TermsAgreement;
using Brevant::Data::TypeMap::MaintenanceRes;
using Brevant::UI::UIPopupWebviewController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TermsAgreementTest : public ClientAccountFixture {
protected:
    static MaintenanceRes document(const std::string& policyVersion) {
        MaintenanceRes res;
        res.userPolicyVersion = policyVersion;
        return res;
    }

    // Settles the terms of the document; asking the player writes "asked" and keeps the agreement.
    void settle(const std::optional<MaintenanceRes>& res) {
        TermsAgreement::Settle(
            res,
            [this](std::function<void()> onAgreed) {
                calls.push_back("asked");
                agree = std::move(onAgreed);
            },
            [this] { calls.push_back("login"); });
    }

    static void storeLegacyAgreement() {
        TermsOfService legacy;
        KvsManager::Instance().SetData(legacy);
    }
    static void storeAgreement(const std::string& version) {
        TermsOfServiceV2 terms;
        terms.AgreedVersion = version;
        KvsManager::Instance().SetData(terms);
    }
    static std::string agreedVersion() {
        return KvsManager::Instance().SafeGetDataSync<TermsOfServiceV2>().AgreedVersion;
    }
    static UIPopupWebviewController* noticePage() {
        auto pages = Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>();
        return pages.empty() ? nullptr : pages.front();
    }

    std::vector<std::string> calls;
    std::function<void()> agree;
};

TEST_F(TermsAgreementTest, NothingToAgreeToLogsInAtOnce) {
    settle(std::nullopt);
    EXPECT_THAT(calls, ElementsAre("login")) << "no status document";

    calls.clear();
    TermsAgreement::Settle(document("2.0.0"), nullptr, [this] { calls.push_back("login"); });
    EXPECT_THAT(calls, ElementsAre("login")) << "nobody to ask";
    EXPECT_FALSE(KvsManager::Instance().HasKey<TermsOfServiceV2>());

    calls.clear();
    storeAgreement("2.0.0");
    settle(document("2.0.0"));
    EXPECT_THAT(calls, ElementsAre("login")) << "the current version was agreed to";
}

TEST_F(TermsAgreementTest, AnOlderClientsAgreementCountsForTheFirstTerms) {
    storeLegacyAgreement();
    settle(document(TermsOfService::LegacyVersion));
    EXPECT_THAT(calls, ElementsAre("login"));
    EXPECT_EQ(agreedVersion(), "1.0.0");
    EXPECT_FALSE(KvsManager::Instance().HasKey<TermsOfService>()) << "carried over once";
}

TEST_F(TermsAgreementTest, NewerTermsShowWhatChangedBeforeTheAgreement) {
    storeLegacyAgreement();
    settle(document("1.1.0"));
    EXPECT_THAT(calls, IsEmpty()) << "the notice page comes first";
    ASSERT_NE(noticePage(), nullptr);
    EXPECT_EQ(noticePage()->NoticeId(), TermsAgreement::NewTermsNoticeId);
    EXPECT_EQ(noticePage()->NoticeId(), 2018121499);

    Brevant::UI::UIPopupController::Instance()->ClosePopupFlont();
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    EXPECT_THAT(calls, ElementsAre("asked"));
    EXPECT_EQ(agreedVersion(), "1.0.0") << "nothing stored before the player agrees";

    agree();
    EXPECT_THAT(calls, ElementsAre("asked", "login"));
    EXPECT_EQ(agreedVersion(), "1.1.0");
}

TEST_F(TermsAgreementTest, ADeviceWithoutAnAgreementIsAskedStraightAway) {
    settle(document("1.0.0"));
    EXPECT_THAT(calls, ElementsAre("asked"));
    EXPECT_EQ(noticePage(), nullptr);
    EXPECT_FALSE(KvsManager::Instance().HasKey<TermsOfServiceV2>());

    agree();
    EXPECT_THAT(calls, ElementsAre("asked", "login"));
    EXPECT_EQ(agreedVersion(), "1.0.0");
    EXPECT_TRUE(KvsManager::Instance().HasKey<TermsOfServiceV2>());
}

TEST_F(TermsAgreementTest, AnAgreementThatNoLongerReadsStillCountsAsOneBeforeTheNewTerms) {
    // What a safe read leaves of an entry it could not read: the key, emptied.
    KvsManager::Instance().Delete<TermsOfServiceV2>();
    settle(document("1.0.0"));
    EXPECT_THAT(calls, IsEmpty()) << "the notice page comes first, as after an earlier agreement";
    ASSERT_NE(noticePage(), nullptr);
}

}  // namespace
}  // namespace NetworkTests
