/*
 * Posts through the share manager that SNSLinkManager hands out and reads back what arrived in the
 * outbox of a local share sheet. The fixture redirects the device folders, installs the sheet once
 * the engine fixture is up, and keeps a callback that collects the reported target and success
 * flag. No frames are stepped between a post and its checks, so both the hand-over and the report
 * have to happen before Post returns.
 */
#include "scenes/social/managers/ShareSheetManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "platform/share/ShareSheet.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {
namespace ShareSheetManagerTests {

using Brevant::Scenes::Social::ShareSheetManager;
using Brevant::Scenes::Social::ShareTarget;
using Brevant::Scenes::Social::SNSLinkManager;

class ShareSheetManagerTest : public TestSupport::EngineFixture {
protected:
    // The link manager reads the device's stored credentials.
    void SetUpSession() override { Engine::ApplicationFolders::RedirectForTests(folders.Path()); }
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::ShareSheet::Install(sheet);
    }

    TestSupport::TempDir folders{"brevant-share-sheet"};
    std::shared_ptr<Platform::LocalShareSheet> sheet = std::make_shared<Platform::LocalShareSheet>();
    // One entry for each callback call. The table test empties it before each case, so comparing
    // the whole vector also catches a second report.
    std::vector<std::pair<ShareTarget, bool>> reports;
    ShareSheetManager::OnPost record = [this](ShareTarget target, bool success) {
        reports.emplace_back(target, success);
    };
};

TEST_F(ShareSheetManagerTest, EachFormHandsTheSheetWhatItHasAndReportsSuccessAtOnce) {
    struct Case {
        const char* name;
        std::function<void(ShareSheetManager&, const ShareSheetManager::OnPost&)> post;
        Platform::ShareContent handed;
    };
    // An empty address and a missing one must stay apart: the third case passes "" and expects ""
    // back, the fourth passes nullopt and expects nullopt.
    const std::vector<Case> cases{
        {"text", [](auto& m, auto& on) { m.Post("hello", on); }, {"hello", std::nullopt, std::nullopt}},
        {"text and address",
         [](auto& m, auto& on) { m.Post("hello", "https://example.test/a", on); },
         {"hello", "https://example.test/a", std::nullopt}},
        {"empty address and picture",
         [](auto& m, auto& on) { m.Post("", "", "/shots/a.png", on); },
         {"", "", "/shots/a.png"}},
        {"no address, picture",
         [](auto& m, auto& on) { m.Post("t", std::nullopt, "/shots/b.png", on); },
         {"t", std::nullopt, "/shots/b.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One sheet serves all the cases and its outbox keeps growing, so the count is compared
        // with the size just before the post.
        const std::size_t before = sheet->Outbox().size();
        reports.clear();
        c.post(SNSLinkManager::ShareSheet(), record);
        // Fatal on purpose: back() on an empty outbox would be undefined.
        ASSERT_EQ(sheet->Outbox().size(), before + 1);
        const Platform::ShareContent& shared = sheet->Outbox().back();
        EXPECT_EQ(shared.text, c.handed.text);
        EXPECT_EQ(shared.address, c.handed.address);
        EXPECT_EQ(shared.picturePath, c.handed.picturePath);
        EXPECT_EQ(reports, (std::vector<std::pair<ShareTarget, bool>>{{ShareTarget::Twitter, true}}));
    }
}

TEST_F(ShareSheetManagerTest, AShareWithoutACallbackStillReachesTheSheet) {
    SNSLinkManager::ShareSheet().Post("quiet", nullptr);
    ASSERT_EQ(sheet->Outbox().size(), 1u);
    EXPECT_EQ(sheet->Outbox()[0].text, "quiet");
}

}  // namespace ShareSheetManagerTests
}  // namespace
