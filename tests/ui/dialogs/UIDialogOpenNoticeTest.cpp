/*
 * Checks when the notice reports the state of its show/hide toggle: once, after the exit
 * animation, or at once if there is no animator. The template is built inside open(), so the
 * withAnimator flag is read at that moment and not in SetUp. The callback turns the toggle state
 * into "on" or "off" in calls, where the tests count it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ToggleWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/PopupAnimators.h"
#include "ui/PopupFixture.h"
#include "ui/dialogs/UIDialogOpenNotice.h"

namespace UITests {
namespace {
namespace OpenNoticeTests {

using Brevant::UI::UIDialogOpenNotice;
using Brevant::UI::UIDialogOpenNoticeView;
using ::testing::ElementsAre;

// A scene whose assets hold the notice's template, its entry and exit each a quarter of a second.
class UIDialogOpenNoticeTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto* assets =
            Engine::SceneObject::Create("Assets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = "Home";
        assets->Assets.push_back(
            std::make_shared<Engine::Template>("PopUpEventInformation", [this](Engine::SceneObject& root) {
                auto* notice = root.AddComponent<UIDialogOpenNotice>();
                auto* view = root.AddComponent<UIDialogOpenNoticeView>();
                notice->view = view;
                // Read through the captured fixture when the template is built; a test may
                // therefore clear the flag after SetUp, as long as it does so before open().
                if (withAnimator) {
                    view->popupAnim = AddAnimator(*view, 0.25f);
                }
                view->showHideToggle = Engine::SceneObject::Create("Toggle", root.GetTransform())
                                           ->AddComponent<Engine::ToggleWidget>();
            }));
    }

    UIDialogOpenNotice* open() {
        return UIDialogOpenNotice::Open("notice_0001",
                                        [this](bool showHide) { calls.push_back(showHide ? "on" : "off"); });
    }

    bool withAnimator = true;
};

TEST_F(UIDialogOpenNoticeTest, TheToggleIsReportedOnceAfterTheExit) {
    // The third case closes twice during the same exit; the second OnClose must not add another
    // "on".
    const struct {
        bool toggle;
        int closes;
        const char* reported;
    } cases[] = {{true, 1, "on"}, {false, 1, "off"}, {true, 2, "on"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "toggle " << c.toggle << ", closed " << c.closes << " times");
        calls.clear();
        UIDialogOpenNotice* notice = open();
        ASSERT_NE(notice, nullptr);
        // The reference turns false once the notice is destroyed, which a plain pointer could not
        // show.
        Engine::Ref<UIDialogOpenNotice> alive(notice);
        // Lets the entry animation finish, so that the close starts from a settled notice.
        Frames(20);
        notice->view->showHideToggle->SetIsOn(c.toggle);
        for (int i = 0; i < c.closes; ++i) {
            notice->OnClose();
        }
        // Five frames fall inside the quarter-second exit, and the twenty after them carry it past
        // its end.
        Frames(5);
        EXPECT_TRUE(calls.empty()) << "not before the exit has ended";
        Frames(20);
        EXPECT_THAT(calls, ElementsAre(c.reported));
        EXPECT_FALSE(alive) << "the notice goes with its exit";
        // Leaves time for a late second report, which would raise the count above 1.
        Frames(30);
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(UIDialogOpenNoticeTest, WithoutAnExitTheNoticeClosesAtOnce) {
    withAnimator = false;
    UIDialogOpenNotice* notice = open();
    ASSERT_NE(notice, nullptr);
    // Closed without running a frame, so the report has to come from within OnClose itself. The
    // toggle was never set, hence "off".
    notice->OnClose();
    EXPECT_THAT(calls, ElementsAre("off"));
}

}  // namespace OpenNoticeTests
}  // namespace
}  // namespace UITests
