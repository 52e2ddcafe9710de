/*
 * Drives the paged help popup from opening to closing, with picture loading under the test's
 * control. The fixture registers a help template whose content pages queue their picture
 * callbacks, so a test decides when each picture arrives and can look at the popup in between.
 * Tests open a help, answer the queue, step frames so that movements and fades can run, then read
 * the frame found in the scene. The pictures have to be answered before the frame is read, because
 * a help with content pages shows no frame until then. Quit callbacks are observed through the
 * names that Record adds to calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/PopupFixture.h"
#include "engine/scene/LayoutRect.h"
#include "ui/common/HelpPopupTemplate.h"
#include "ui/popup/UIPopupHelpSubject.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/popup/UIPopupHelpPage.h"
#include "ui/popup/UIPopupTutorialFramePrefab.h"

namespace UITests {
namespace {
namespace HelpTests {

using Brevant::UI::UIPopupFramePrefabBase;
using Brevant::UI::UIPopupHelp;
using Brevant::UI::UIPopupHelpPage;
using Brevant::UI::UIPopupTutorialFramePrefab;
using PageData = UIPopupHelp::PageData;

// The "Help" set with the help's template, its content pages' pictures held in `pending` until the test
// hands them over.
class UIPopupHelpTest : public PopupFixture {
protected:
    // The base set-up runs first, then the asset holder is created. Both template builders capture
    // this fixture, because the callback queue they fill belongs to it.
    void SetUp() override {
        PopupFixture::SetUp();
        auto* help =
            Engine::SceneObject::Create("HelpAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        help->DirectoryName = "Help";
        help->Assets = {std::make_shared<Engine::Template>("UIPopupHelp", [this](Engine::SceneObject& root) {
            Brevant::UI::HelpPopupTemplate::Build(root);
            // Replacing contentPrefab here means the pages made from it get the queuing
            // requestPicture, so no real picture has to be loaded.
            root.GetComponent<Brevant::UI::UIPopupHelpView>()->contentPrefab =
                std::make_shared<Engine::Template>("Page", [this](Engine::SceneObject& page) {
                    Brevant::UI::HelpPopupTemplate::BuildContentPage(page);
                    page.GetComponent<UIPopupHelpPage>()->requestPicture =
                        [this](const PageData&, UIPopupHelpPage::SpriteCallback onLoad) {
                            pending.push_back(std::move(onLoad));
                        };
                });
        })};
    }

    // Title, text and picture path all derive from one word: content("Links") gives the path
    // "help_Links" and the text "about Links".
    static PageData content(const std::string& title) {
        PageData page;
        page.SpritePath = "help_" + title;
        page.Title = title;
        page.Text = "about " + title;
        return page;
    }
    // Sets neither a title nor a picture path, so such a page adds nothing to pending.
    static PageData subject(const std::string& heading) {
        PageData page;
        page.PageType = Brevant::UI::UIPopupHelpContent::PageType::Subject;
        page.DispType = Brevant::UI::UIPopupHelpContent::DisplayType::Subject;
        page.Text = heading;
        return page;
    }
    // Answers the oldest request first. Each callback is moved out and erased before it runs, so a
    // callback that queues another request cannot invalidate the one being called, and the loop
    // picks up the new entry too.
    void answerAll() {
        while (!pending.empty()) {
            auto next = std::move(pending.front());
            pending.erase(pending.begin());
            next(Engine::Sprite::Whole(nullptr));
        }
    }
    // Gives null when the scene has no frame, which the tests use to check that one has not opened
    // yet or has already gone.
    static UIPopupFramePrefabBase* frame() {
        return Engine::SceneObject::FindComponentOfType<UIPopupFramePrefabBase>();
    }

    std::vector<UIPopupHelpPage::SpriteCallback> pending;
};

// Two content pages and one subject page leave two requests. Answering one still yields no frame;
// answering the second opens it without a further frame step.
TEST_F(UIPopupHelpTest, TheFrameOpensOnceEveryPictureIsInAndAtOnceWithoutAny) {
    UIPopupHelp* help =
        UIPopupHelp::Open(false, {content("Links"), subject("Bombs"), content("Chains")}, Record("quit"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(pending.size(), 2u) << "the subject page has no picture";
    Frames(2);
    EXPECT_EQ(frame(), nullptr);
    pending.front()(Engine::Sprite::Whole(nullptr));
    pending.erase(pending.begin());
    Frames(2);
    EXPECT_EQ(frame(), nullptr) << "one picture is still out";
    answerAll();
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->GetData().popupMode, Mode::NormalAndYesNo);
    EXPECT_EQ(frame()->TitleText(), "Links");
    EXPECT_EQ(frame()->GetData().strButtonYes, "次へ");
    EXPECT_EQ(frame()->GetData().strButtonNo, "戻る");
    // With several pages the Yes button is the Next button, so pressing it must leave the frame
    // open.
    EXPECT_FALSE(frame()->GetData().IsYesToClose);
    for (UIPopupHelpPage* page : Engine::SceneObject::FindComponentsOfType<UIPopupHelpPage>()) {
        EXPECT_FLOAT_EQ(Engine::LayoutRect::Ensure(page->GetSceneObject())->Width(),
                        Brevant::UI::HelpPopupTemplate::PageWidth)
            << "each page a page wide, the row wider than the popup";
    }

    // The first help is still open, so the expected count of 2 is its frame plus the new one. No
    // frames are stepped in between, which proves that the opening happens inside Open itself.
    ASSERT_TRUE(UIPopupHelp::Open(false, {subject("Only a heading")}, nullptr));
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<UIPopupFramePrefabBase>().size(), 2u)
        << "nothing to wait for opens the frame at once";
    Frames(40);
    for (auto* shown : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIPopupHelpSubject>()) {
        // The first help has a subject page of its own, "Bombs", so the heading text picks out the
        // right one.
        if (shown->txtSubject->Text() == "Only a heading") {
            EXPECT_FLOAT_EQ(shown->canvasGroup->Alpha(), 1.0f) << "the centred heading has faded in";
        }
    }
}

// Runs the short forms and the full Open through the same checks. OpenTutorial takes no ground and
// is expected to show polka dots, while OpenHelp shows the ground it is given.
TEST_F(UIPopupHelpTest, EachFormOpensItsFrameCategoryAndGround) {
    using Frame = UIPopupHelp::FrameType;
    using Category = UIPopupHelp::Category;
    using Ground = UIPopupHelp::BackgroundImage;
    struct Case {
        const char* name;
        std::function<UIPopupHelp*()> open;
        Frame frame;
        const char* category;
        bool polkaDot;
    };
    // The lambdas below capture this list by reference, so it has to outlive the loop.
    const std::vector<PageData> one{content("Rules")};
    for (const Case& c :
         {Case{"Open", [&] { return UIPopupHelp::Open(false, one, nullptr); }, Frame::Default, "", false},
          Case{"OpenTutorial", [&] { return UIPopupHelp::OpenTutorial(false, one, nullptr); },
               Frame::Tutorial, "チュートリアル", true},
          Case{"OpenHelp", [&] { return UIPopupHelp::OpenHelp(false, Ground::White, one, nullptr); },
               Frame::Tutorial, "ヘルプ", false},
          Case{"Open with all arguments",
               [&] {
                   return UIPopupHelp::Open(Frame::Tutorial, Category::Help, Ground::PolkaDot, false, one,
                                            nullptr);
               },
               Frame::Tutorial, "ヘルプ", true}}) {
        UIPopupHelp* help = c.open();
        ASSERT_NE(help, nullptr) << c.name;
        answerAll();
        UIPopupFramePrefabBase* shown = frame();
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->frameType(), c.frame) << c.name;
        EXPECT_EQ(shown->GetData().popupMode, Mode::Normal) << c.name << ": one page has no Next or Back";
        EXPECT_EQ(shown->TitleText(), "Rules") << c.name;
        // Category and ground are compared only when the frame is a tutorial frame; for another
        // frame the row's category and polkaDot go unused.
        if (auto* tutorial = dynamic_cast<UIPopupTutorialFramePrefab*>(shown)) {
            EXPECT_EQ(tutorial->CategoryText(), c.category) << c.name;
            EXPECT_EQ(tutorial->PolkaDot().Enabled(), c.polkaDot) << c.name;
        }
        // Each case closes its help and waits for the frame to go, since frame() would otherwise
        // be able to find the previous case's frame.
        help->onClickClose();
        Frames(60);
        ASSERT_EQ(frame(), nullptr) << c.name;
    }
}

// Three pages are needed to tell the middle page, where closing is still locked, from the last
// one, which unlocks it.
TEST_F(UIPopupHelpTest, ForceLookKeepsTheCloseUntilTheLastPageAndTheTitleFollowsThePage) {
    UIPopupHelp* help =
        UIPopupHelp::Open(true, {content("One"), content("Two"), content("Three")}, Record("quit"));
    ASSERT_NE(help, nullptr);
    answerAll();
    Frames(3);
    ASSERT_NE(frame(), nullptr);
    EXPECT_FALSE(frame()->BottomClose().GetSceneObject()->ActiveSelf());
    // Calls the handler directly, so the refusal is shown to lie in the help itself and not just
    // in the hidden button.
    help->onClickClose();
    EXPECT_TRUE(calls.empty()) << "a forced help cannot be closed before its last page";

    help->OnClickNext();
    Frames(40);
    EXPECT_EQ(frame()->TitleText(), "Two");
    // The index counts from zero, so one step forward from the first page gives 1.
    EXPECT_EQ(help->PageIndex(), 1u);
    help->OnClickNext();
    Frames(40);
    EXPECT_EQ(frame()->TitleText(), "Three");
    EXPECT_TRUE(frame()->BottomClose().GetSceneObject()->ActiveSelf());
    // Returns from "Three" to "Two": once the last page has been reached, the unlock holds for
    // earlier pages as well.
    help->OnClickBack();
    Frames(40);
    EXPECT_TRUE(frame()->BottomClose().GetSceneObject()->ActiveSelf()) << "going back keeps the close";

    frame()->BottomClose().Press();
    Frames(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(UIPopupHelp::Shown().empty());
    EXPECT_EQ(frame(), nullptr);
}

// Quit is recorded and Shown is emptied during onClickClose, before any frame passes. The visible
// frame leaves later, and its own closing must not record "quit" a second time.
TEST_F(UIPopupHelpTest, ClosingFromCodeQuitsOnceAndTakesTheFrameAlong) {
    UIPopupHelp* help = UIPopupHelp::Open(false, {content("One")}, Record("quit"));
    ASSERT_NE(help, nullptr);
    answerAll();
    ASSERT_EQ(UIPopupHelp::Shown().size(), 1u);
    help->onClickClose();
    EXPECT_EQ(calls, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(UIPopupHelp::Shown().empty());
    Frames(60);
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(calls.size(), 1u) << "the frame's own close after its exit quits nothing more";
}

// Removes the asset holder made in SetUp, so Open has no template to build from. It must return
// null and leave no entry in Shown.
TEST_F(UIPopupHelpTest, WithoutItsTemplateNothingOpens) {
    Engine::Destroy(Engine::SceneObject::Find("HelpAssets"));
    Frames(1);
    EXPECT_EQ(UIPopupHelp::Open(false, {content("One")}, nullptr), nullptr);
    EXPECT_TRUE(UIPopupHelp::Shown().empty());
}

}  // namespace HelpTests
}  // namespace
}  // namespace UITests
