/*
 * Applies a service status document and checks whether the login may go on, along with everything
 * the status changes on the way. Apply combines the document with the cached player, so a case
 * stores its user first and then calls it. The outcome is read from four places that have to
 * agree: the application manager's fields, the stored end flag, the support button on the title
 * and the open dialogs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/ApplicationManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/SceneTitleController.h"
#include "network/ClientAccountFixture.h"
#include "network/wrapper/ServiceStatusReader.h"
#include "player/UserDataCacher.h"
#include "player/prefs/AppliStatusCache.h"
#include "storage/kvs/KvsManager.h"

namespace NetworkTests {
namespace {

using Brevant::App::ClientData::UserDataCacher;
using Brevant::App::ClientData::Prefs::AppliStatusCache;
using Brevant::Core::Manager::ApplicationManager;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::ServiceStatusReader;
using Brevant::Core::Scene::PageMainSceneTitleController;
using Brevant::Core::Scene::SceneTitleController;
using Brevant::Data::TypeMap::MaintenanceRes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The title scene is up, as when the player taps to log in.
class ServiceStatusReaderTest : public ClientAccountFixture {
protected:
    void SetUp() override {
        ClientAccountFixture::SetUp();
        Brevant::Core::Manager::ScreenTransitionManager::ReturnTitleScene();
        // Apply and the checks use the title controller, so the tests wait until it exists. A
        // fatal failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(until([] { return static_cast<bool>(SceneTitleController::Instance()); }));
    }

    static MaintenanceRes document(std::int32_t status) {
        MaintenanceRes res;
        res.tumbleonStatus = status;
        res.tumbleonText1 = "サービスを終了しました";
        res.tumbleonText2 = "返金のご案内";
        res.tumbleonEt = "2030/06/30 23:59";
        return res;
    }
    // Puts the player into the same store that Apply consults; a zero id or an empty domain stands
    // for a player who is not known.
    static void cacheUser(std::uint32_t userId, const std::string& domain) {
        UserDataCacher::UserCache cache;
        cache.UserID = userId;
        cache.ServerDomain = domain;
        KvsManager::Instance().SetData(cache);
    }
    // The end flag is kept twice, in memory by the application manager and in this store, so both
    // copies are checked.
    static bool storedEnd() {
        return KvsManager::Instance().SafeGetDataSync<AppliStatusCache>().isAppliStatusEnd;
    }
    static std::vector<std::string> dialogTitles() {
        std::vector<std::string> titles;
        for (auto* frame : OpenDialogs()) {
            titles.push_back(frame->TitleText());
        }
        return titles;
    }
};

TEST_F(ServiceStatusReaderTest, ARunningServiceLetsTheLoginGoOn) {
    // Starts from the state after the end of service, in memory, in the store and on the button,
    // so the checks below prove that Apply resets all three.
    ApplicationManager::Instance()->IsAppliStatusEnd = true;
    AppliStatusCache ended;
    ended.isAppliStatusEnd = true;
    KvsManager::Instance().SetData(ended);
    PageMainSceneTitleController::SetSupportGPSButtonEnabled();
    ASSERT_FALSE(PageMainSceneTitleController::IsSupportGPSButtonEnabled());

    // Status 1 is not the end status, so no cached player is needed for the login to go on.
    EXPECT_TRUE(ServiceStatusReader::Apply(document(1)));
    EXPECT_FALSE(ApplicationManager::Instance()->IsAppliStatusEnd);
    EXPECT_FALSE(storedEnd());
    EXPECT_TRUE(PageMainSceneTitleController::IsSupportGPSButtonEnabled());
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

TEST_F(ServiceStatusReaderTest, AfterTheEndAKnownPlayerLogsInAndEveryOtherReadsTheNotice) {
    // Both the id and the domain are needed: 42 with a domain logs in, while 42 without one, or 0
    // with one, gets the notice.
    const struct {
        std::uint32_t userId;
        const char* domain;
        bool logsIn;
    } cases[] = {
        {42, "127.0.0.1", true},
        {0, "127.0.0.1", false},
        {42, "", false},
        {0, "", false},
    };
    for (const auto& c : cases) {
        cacheUser(c.userId, c.domain);
        EXPECT_EQ(ServiceStatusReader::Apply(document(MaintenanceRes::TumbleonStatusEnd)), c.logsIn)
            << c.userId << " " << c.domain;
        // These hold in every case, whether or not the player may log in: the end is recorded and
        // the button is off.
        const Engine::Ref<ApplicationManager> application = ApplicationManager::Instance();
        EXPECT_TRUE(application->IsAppliStatusEnd);
        EXPECT_EQ(application->AppliStatusEndText1, "サービスを終了しました");
        EXPECT_EQ(application->AppliStatusEndText2, "返金のご案内");
        EXPECT_EQ(application->AppliStatusEndEndDate, "2030/06/30 23:59");
        EXPECT_TRUE(storedEnd());
        EXPECT_FALSE(PageMainSceneTitleController::IsSupportGPSButtonEnabled());
        if (c.logsIn) {
            EXPECT_THAT(OpenDialogs(), IsEmpty());
        } else {
            EXPECT_THAT(dialogTitles(), ElementsAre("重要なお知らせ"));
            EXPECT_FALSE(SceneTitleController::Instance()->IsLogin());
            // The next case again expects exactly one notice, so this one is closed and given
            // thirty frames to leave the list.
            for (auto* frame : OpenDialogs()) {
                frame->Close();
            }
            Frames(30);
        }
    }
}

}  // namespace
}  // namespace NetworkTests
