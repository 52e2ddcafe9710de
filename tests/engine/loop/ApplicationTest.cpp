/*
 * Checks that Application answers its facts from the settings, keeps a target frame rate and runs
 * quit callbacks on the first request to quit. The fixture collects the ids of callbacks added
 * through its helper and removes them after each test. A quit request lasts until a new Session is
 * made.
 */
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <BuildInfo.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"

namespace {

using Engine::Application;

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The callbacks capture locals of the test body by reference, so they must not stay
        // registered once the body has returned.
        for (Application::QuitCallbackId id : callbacks_) {
            Application::RemoveQuitCallback(id);
        }
    }

    void onQuit(Application::QuitCallback callback) {
        callbacks_.push_back(Application::AddQuitCallback(std::move(callback)));
    }

    std::vector<Application::QuitCallbackId> callbacks_;
};

TEST_F(ApplicationTest, FactsFollowTheSettings) {
    const struct {
        const char* setting;
        std::string (*read)();
    } facts[] = {
        {"app.bundle_identifier", Application::BundleIdentifier},
        {"app.product_name", Application::ProductName},
        {"app.company_name", Application::CompanyName},
        {"app.bundle_version", Application::Version},
        {"app.platform", Application::PlatformName},
        {"app.system_language", Application::SystemLanguage},
    };
    for (const auto& fact : facts) {
        SCOPED_TRACE(fact.setting);
        EXPECT_EQ(fact.read(), Engine::Settings::Get(fact.setting));
        // Overriding after a first read shows that the getter looks the setting up again on each
        // call instead of keeping its first answer.
        Engine::Settings::Override(fact.setting, std::string("test ") + fact.setting);
        EXPECT_EQ(fact.read(), std::string("test ") + fact.setting);
    }
    EXPECT_EQ(Application::IsDebugBuild(), BuildInfo::kDebugBuild);
}

TEST_F(ApplicationTest, TargetFrameRateDefaultsToThePlatformsChoice) {
    EXPECT_EQ(Application::TargetFrameRate(), Application::kPlatformDefaultFrameRate);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(ApplicationTest, QuitRunsEachCallbackOnceInOrderEvenWhenOneThrows) {
    std::vector<std::string> calls;
    onQuit([&] { calls.push_back("first"); });
    onQuit([&] {
        calls.push_back("throws");
        throw std::runtime_error("broken");
    });
    // Added without the helper because the test removes this one itself, before quitting; its name
    // must then be missing from the calls.
    Application::QuitCallbackId removed = Application::AddQuitCallback([&] { calls.push_back("removed"); });
    onQuit([&] { calls.push_back("last"); });
    Application::RemoveQuitCallback(removed);

    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    // The second request runs no callback again: the list holds first, throws and last once each,
    // though one of them threw.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "throws", "last"}));

    Engine::Session next;
    EXPECT_FALSE(Application::IsQuitRequested()) << "a new session has not been asked to quit";
}

}  // namespace
