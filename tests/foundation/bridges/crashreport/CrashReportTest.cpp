/*
 * Exercises the crash reporter from start to upload: a default config is bound, log files are
 * planted on disk, the reporter is created, and the fixture's crash recorder shows what reached
 * the platform. Creation starts the platform side, hooks the login action and sends waiting logs,
 * so stored files, preferences and network state must be in place before it. The log folder and
 * the config are the state the tests share with the reporter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/bridges/BridgeFixture.h"
#include "foundation/bridges/crashreport/CrashReportConfigDefault.h"
#include "foundation/bridges/crashreport/SolvaneHockeyApp.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/account/LoginAPI.h"

namespace {

namespace fs = std::filesystem;
using Solvane::CrashReport::CrashReportConfigDefault;
using Solvane::CrashReport::SolvaneHockeyApp;

class CrashReportTest : public FoundationTests::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        Solvane::Common::DefaultContainer::Bind<Solvane::CrashReport::ICrashReportConfig>(
            std::make_shared<CrashReportConfigDefault>());
    }

    fs::path logs() const { return temp.Path() / "persistent" / "logs"; }
    void storeLogs(int count) const {
        fs::create_directories(logs());
        for (int i = 0; i < count; ++i) {
            // The stream is a temporary, so it is closed, and its text written out, before the
            // next file is begun. Numbering from 100 keeps the names equally long, which makes
            // name order match writing order.
            std::ofstream(logs() / ("LogFile_old_" + std::to_string(100 + i) + ".log"))
                << "old failure " << i;
        }
    }
    // Counts every entry directly inside the folder. The iterator throws when the folder does not
    // exist, so something must have created it first.
    std::size_t logCount() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(logs()), fs::directory_iterator()));
    }
};

TEST_F(CrashReportTest, CreateStartsOnePersistentReporterWithTheBoundAppId) {
    SolvaneHockeyApp::Create();
    SolvaneHockeyApp::Create();

    Engine::Ref<SolvaneHockeyApp> reporter = SolvaneHockeyApp::instance();
    ASSERT_TRUE(reporter);
    EXPECT_EQ(reporter->GetSceneObject()->Name(), Platform::CrashReportAgent::kObjectName);
    EXPECT_TRUE(reporter->GetSceneObject()->IsPersistent());
    EXPECT_TRUE(fs::is_directory(logs()));
    // An assertion rather than an expectation, because the next check reads element 0. One start
    // after two calls to Create means the second call reused the first reporter.
    ASSERT_EQ(crashes->Starts().size(), 1u);
    EXPECT_EQ(crashes->Starts()[0], (Platform::CrashManagerSettings{
                                        "https://crash-reports.example/", "0123456789abcdef0123456789abcdef",
                                        "", Platform::CrashAuthenticatorType::Anonymous, false, true, true}));
    EXPECT_EQ(reporter->packageID, "jp.example.brevant");
    EXPECT_TRUE(reporter->exceptionLogging);
}

TEST_F(CrashReportTest, EveryLoginGivesTheReportsTheDeviceAccount) {
    SolvaneHockeyApp::Create();
    Solvane::Http::DorroUserInfo::SetUUID("0b7f2c1e-1111-4222-8333-444455556666");
    Solvane::Login::LoginAPI::OnLoggedInAction();

    auto config = Solvane::Common::DefaultContainer::Resolve<Solvane::CrashReport::ICrashReportConfig>();
    EXPECT_EQ(config->GetUserId(), "0b7f2c1e-1111-4222-8333-444455556666");
    EXPECT_EQ(crashes->UserIds(), (std::vector<std::string>{"0b7f2c1e-1111-4222-8333-444455556666"}));
    // After the reload the config has to answer from what was stored, not from a value set earlier
    // in memory.
    Engine::Preferences::Reload();
    EXPECT_EQ(config->GetUserId(), "0b7f2c1e-1111-4222-8333-444455556666") << "saved at once";

    Solvane::Http::DorroUserInfo::SetUUID("another");
    Solvane::Login::LoginAPI::OnLoggedInAction();
    EXPECT_EQ(crashes->UserIds().back(), "another");
    EXPECT_EQ(crashes->UserIds().size(), 2u) << "one handler, however often the reporter was asked for";
}

TEST_F(CrashReportTest, AHandledExceptionIsKeptOnlyWhileFewerThanTheLimitWait) {
    // Offline, so that no stored log goes up meanwhile.
    Engine::NetworkReachability::Set(Engine::NetworkAccess::None);
    // Pairs of logs waiting and logs expected afterwards. With 19 waiting the new one is written
    // and makes 20; with 20 waiting it is dropped and the count stays 20.
    const std::pair<int, std::size_t> cases[] = {{19, 20}, {20, 20}, {0, 1}};
    for (auto [stored, after] : cases) {
        fs::remove_all(logs());
        storeLogs(stored);
        SolvaneHockeyApp::Create();
        SolvaneHockeyApp::instance()->WriteExceptionLog("std::runtime_error: broken", "at somewhere");
        EXPECT_EQ(logCount(), after) << stored << " logs were waiting";
    }

    fs::remove_all(logs());
    SolvaneHockeyApp::instance()->WriteExceptionLog("std::runtime_error: broken", "at somewhere");
    EXPECT_EQ(logCount(), 1u) << "a missing folder is made by the write";
}

TEST_F(CrashReportTest, StoredLogsGoUpAtStartWithTheAccountWhenOnline) {
    storeLogs(2);
    // Stored before Create, since the upload that begins there puts this account into the form's
    // userID field.
    Engine::Preferences::SetString(CrashReportConfigDefault::PPNameForUserId, "device-account");
    SolvaneHockeyApp::Create();
    Frames(2);

    ASSERT_EQ(crashes->Uploads().size(), 2u);
    const Platform::CrashLogForm& form = crashes->Uploads()[0].form;
    EXPECT_EQ(form.fields,
              (std::vector<std::pair<std::string, std::string>>{
                  {"log", "old failure 0"}, {"userID", "device-account"}, {"contact", "ManagedException"}}));
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(CrashReportTest, OfflineTheStoredLogsWait) {
    storeLogs(2);
    Engine::NetworkReachability::Set(Engine::NetworkAccess::None);
    SolvaneHockeyApp::Create();
    // The same number of frames as in the online test, so an empty upload list means the logs were
    // held back, not that their turn had not come.
    Frames(2);
    EXPECT_TRUE(crashes->Uploads().empty());
    EXPECT_EQ(logCount(), 2u);
}

}  // namespace
