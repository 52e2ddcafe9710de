/*
 * Drives the help popup's view with hand-built page templates: Init asks for the pictures, the
 * fixture answers those requests by hand, the view's callback then opens the frame, and Next and
 * Back move the carousel. Because each request is parked in the fixture, a test decides when and
 * with which sprite a page is answered. `frame` stays null until the view reports its pictures in,
 * so tests read it as the sign that the popup has opened. Page changes are collected through
 * OnChangePage and compared as one sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/PopupAnimators.h"
#include "ui/PopupFixture.h"
#include "ui/popup/UIPopupHelpPage.h"
#include "ui/popup/UIPopupHelpSubject.h"
#include "ui/popup/UIPopupHelpView.h"
#include "ui/popup/UIPopupInner.h"

namespace UITests {
namespace {
namespace HelpViewTests {

using Brevant::UI::UIPopupHelpPage;
using Brevant::UI::UIPopupHelpSubject;
using Brevant::UI::UIPopupHelpView;
using PageData = UIPopupHelpView::PageData;
using PageType = Brevant::UI::UIPopupHelpContent::PageType;
using DisplayType = Brevant::UI::UIPopupHelpContent::DisplayType;
using ::testing::ElementsAre;

// Frames run after each press of Next or Back before the centred page is read; reading earlier
// could catch the carousel between two pages.
constexpr int kMoveFrames = 20;

// The help's contents as their template makes them, a carousel of pages 300 wide, opened in a frame
// with Next and Back once the view says its pictures are in. Each picture request waits in `pending`.
class UIPopupHelpViewTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        root = Engine::SceneObject::Create("Help");
        inner = root->AddComponent<Brevant::UI::UIPopupInner>();
        view = root->AddComponent<UIPopupHelpView>();
        view->popupInner = inner;
        Engine::SceneObject* area = Engine::SceneObject::Create("Scroll", root->GetTransform());
        Engine::LayoutRect::Ensure(area)->SetSize(300.0f, 200.0f);
        auto* scroll = area->AddComponent<Engine::ScrollArea>();
        Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", area->GetTransform());
        scroll->SetContent(Engine::LayoutRect::Ensure(grid));
        grid->AddComponent<Engine::RowLayout>();
        view->transGrid = grid->GetTransform();
        view->center = area->AddComponent<Brevant::UI::CenterOnChild>();
        view->center->scrollRect = scroll;
        view->contentPrefab = std::make_shared<Engine::Template>("Page", [this](Engine::SceneObject& page) {
            page.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(300.0f, 200.0f);
            auto* content = page.AddComponent<UIPopupHelpPage>();
            content->text = child(page, "Text")->AddComponent<Engine::TextWidget>();
            content->bgText = child(page, "TextBg")->AddComponent<Engine::ImageWidget>();
            content->image = child(page, "Image")->AddComponent<Engine::ImageWidget>();
            content->imageL = child(page, "ImageL")->AddComponent<Engine::ImageWidget>();
            // Stands where a picture load would be: the path is noted and the callback parked.
            // `asked` keeps the full history of paths, while `pending` shrinks as a test answers.
            content->requestPicture = [this](const PageData& data, UIPopupHelpPage::SpriteCallback onLoad) {
                asked.push_back(data.SpritePath);
                pending.push_back(std::move(onLoad));
            };
        });
        view->subjectPrefab =
            std::make_shared<Engine::Template>("Subject", [this](Engine::SceneObject& page) {
                page.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(300.0f, 200.0f);
                auto* subject = page.AddComponent<UIPopupHelpSubject>();
                subject->canvasGroup = page.AddComponent<Engine::OpacityGroup>();
                subject->txtSubject = child(page, "Heading")->AddComponent<Engine::TextWidget>();
                auto* animated = child(page, "Animated");
                subject->parameter = AddAnimator(*view, 0.25f, animated);
                // Emptying the view's own list leaves the subject's `parameter` to reach this
                // animator, so its motion can be put down to the subject page being centred and
                // not to the popup opening.
                view->popupAnimators.clear();
            });
        view->OnChangePage = [this](int index) { changes.push_back(index); };
    }

    static Engine::SceneObject* child(Engine::SceneObject& parent, const char* name) {
        return Engine::SceneObject::Create(name, parent.GetTransform());
    }
    // Makes a page that asks for a picture. PageType keeps its default, and the text is derived
    // from the path, so "p" gives the "about p" that later tests look for.
    static PageData content(const std::string& picture, DisplayType type = DisplayType::Help) {
        PageData page;
        page.DispType = type;
        page.SpritePath = picture;
        page.Text = "about " + picture;
        return page;
    }
    static PageData subject(const std::string& heading) {
        PageData page;
        page.PageType = PageType::Subject;
        page.DispType = DisplayType::Subject;
        page.Text = heading;
        return page;
    }

    // Opens the frame around the view, as the help's controller does once the pictures are in.
    void init(const std::vector<PageData>& pages, bool forceLook) {
        // The callback is where the frame comes into being, so `frame` can be set before Init
        // returns if no picture is awaited. IsYesToClose is false because Yes serves as Next here
        // and must not close the popup.
        view->Init(pages, forceLook, [this] {
            UIPopupFramePrefab::ClassData data;
            data.objPopupContents = root;
            data.popupMode = Mode::NormalAndYesNo;
            data.IsYesToClose = false;
            data.actionYes = [this] { view->OnClickNext(); };
            data.actionNo = [this] { view->OnClickBack(); };
            frame = Layer()->OpenPopup(std::move(data));
        });
    }
    // Answers requests from the oldest on, each with a non-null sprite. A callback is moved out
    // and erased before it runs, so one that adds a request while running cannot disturb the
    // element in use, and the loop picks the new request up as well.
    void answerAll() {
        while (!pending.empty()) {
            auto next = std::move(pending.front());
            pending.erase(pending.begin());
            next(Engine::Sprite::Whole(nullptr));
        }
    }
    bool closeShown() const { return frame->BottomClose().GetSceneObject()->ActiveSelf(); }
    template <class T>
    T* page(int index) const {
        // `index` is the page's place in the grid, which follows the order given to Init. T has to
        // match the page there: UIPopupHelpSubject for a subject page, UIPopupHelpPage for the
        // rest.
        return view->transGrid->GetChild(index)->GetSceneObject()->GetComponent<T>();
    }

    Engine::SceneObject* root = nullptr;
    Brevant::UI::UIPopupInner* inner = nullptr;
    UIPopupHelpView* view = nullptr;
    UIPopupFramePrefab* frame = nullptr;
    std::vector<std::string> asked;
    std::vector<UIPopupHelpPage::SpriteCallback> pending;
    std::vector<int> changes;
};

TEST_F(UIPopupHelpViewTest, TheFrameOpensOnlyOnceEveryContentPictureHasArrived) {
    init({content("a"), subject("Heading"), content("b"), content("c")}, false);
    EXPECT_THAT(asked, ElementsAre("a", "b", "c")) << "the subject page asks for nothing";
    // Holds back the newest request, the one for "c", and answers "a" and "b". Two of three
    // pictures are then in, and the frames that pass must not open the popup.
    auto last = std::move(pending.back());
    pending.pop_back();
    answerAll();
    Frames(2);
    EXPECT_EQ(frame, nullptr);
    EXPECT_TRUE(view->IsLoadTexture());
    last(nullptr);
    ASSERT_NE(frame, nullptr) << "a picture that comes as nothing has arrived too";
    EXPECT_FALSE(view->IsLoadTexture());
}

TEST_F(UIPopupHelpViewTest, WithNothingToLoadTheFrameOpensAtOnce) {
    init({subject("Only a heading")}, false);
    EXPECT_NE(frame, nullptr);
    Frames(2);
    EXPECT_THAT(changes, ElementsAre(0));
}

TEST_F(UIPopupHelpViewTest, WithoutPagesNothingOpens) {
    init({}, false);
    Frames(2);
    EXPECT_EQ(frame, nullptr);
    EXPECT_TRUE(view->IsLoadTexture());
}

TEST_F(UIPopupHelpViewTest, ForceLookShowsTheCloseButtonFromTheLastPageOnAndKeepsIt) {
    init({content("a"), content("b"), content("c")}, true);
    answerAll();
    ASSERT_NE(frame, nullptr);
    Frames(2);
    // Next is off on the last page and Back on the first. With forceLook the close button is
    // missing on pages 0 and 1 and comes with page 2, the last of three.
    const struct {
        int page;
        bool close;
        bool next;
        bool back;
    } steps[] = {{0, false, true, false}, {1, false, true, true}, {2, true, false, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        EXPECT_EQ(view->center->GetCenterNo(), step.page);
        EXPECT_EQ(closeShown(), step.close);
        EXPECT_EQ(frame->ButtonYes().Interactable(), step.next);
        EXPECT_EQ(frame->ButtonNo().Interactable(), step.back);
        view->OnClickNext();
        Frames(kMoveFrames);
    }
    EXPECT_EQ(view->center->GetCenterNo(), 2) << "Next on the last page stays there";
    view->OnClickBack();
    Frames(kMoveFrames);
    EXPECT_EQ(view->center->GetCenterNo(), 1);
    EXPECT_TRUE(closeShown()) << "once seen, the close stays";
    // The opening reports 0 once and each press reports its page twice: three presses of Next give
    // 1, 1, 2, 2, 2, 2, the last pair from the press that stayed on page 2, and Back gives 1, 1.
    EXPECT_THAT(changes, ElementsAre(0, 1, 1, 2, 2, 2, 2, 1, 1));
}

TEST_F(UIPopupHelpViewTest, ASubjectPageReplaysItsEntryWheneverItIsCentred) {
    init({subject("Heading"), content("a")}, false);
    answerAll();
    Frames(2);
    auto* heading = page<UIPopupHelpSubject>(0);
    EXPECT_EQ(heading->txtSubject->Text(), "Heading");
    Engine::Transform* animated = heading->parameter->GetTransform();
    // Two frames in, the part is still more than 80 below its resting y of 0, so the entry has
    // started low and is not finished; 30 more frames bring it to rest.
    EXPECT_LT(animated->LocalPosition().y, -80.0f) << "its entry has begun";
    Frames(30);
    EXPECT_FLOAT_EQ(animated->LocalPosition().y, 0.0f);
    view->OnClickNext();
    Frames(kMoveFrames);
    view->OnClickBack();
    Frames(kMoveFrames);
    // Coming back finds the heading transparent and its part below 0 again, though the first entry
    // had ended at rest, so centring the page restarts the entry instead of keeping its finished
    // state.
    EXPECT_FLOAT_EQ(heading->canvasGroup->Alpha(), 0.0f);
    EXPECT_LT(animated->LocalPosition().y, 0.0f) << "in again";
}

TEST_F(UIPopupHelpViewTest, APictureTakesThePlaceItsDisplayTypeGivesIt) {
    // The last row gives a content page the Subject display type. PageType is what makes a subject
    // page, so this one still comes from the page template and uses the small place.
    const struct {
        DisplayType type;
        bool large;
    } cases[] = {{DisplayType::Help, false},        {DisplayType::Tutorial, false},
                 {DisplayType::SkillActive, true},  {DisplayType::SkillPassive, true},
                 {DisplayType::StageMission, true}, {DisplayType::Subject, false}};
    std::vector<PageData> pages;
    for (const auto& c : cases) {
        pages.push_back(content("p", c.type));
    }
    init(pages, false);
    answerAll();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].type));
        const auto* shown = page<UIPopupHelpPage>(i);
        EXPECT_EQ(shown->imageL->GetSceneObject()->ActiveSelf(), cases[i].large);
        EXPECT_EQ(shown->image->GetSceneObject()->ActiveSelf(), !cases[i].large);
        EXPECT_EQ(shown->text->Enabled(), !cases[i].large);
        EXPECT_EQ(shown->bgText->Enabled(), !cases[i].large);
        EXPECT_NE((cases[i].large ? shown->imageL : shown->image)->GetSprite(), nullptr);
        EXPECT_EQ((cases[i].large ? shown->image : shown->imageL)->GetSprite(), nullptr);
        EXPECT_EQ(shown->text->Text(), "about p");
    }
}

TEST_F(UIPopupHelpViewTest, APictureThatDoesNotComeLeavesItsPlaceEmptyAndItsPageTellsItsText) {
    const DisplayType types[] = {DisplayType::Tutorial, DisplayType::StageMission};
    init({content("p", types[0]), content("p", types[1])}, false);
    // answerAll would hand over a sprite, so the requests are drained here with null instead.
    while (!pending.empty()) {
        auto next = std::move(pending.front());
        pending.erase(pending.begin());
        next(nullptr);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(static_cast<int>(types[i]));
        const auto* shown = page<UIPopupHelpPage>(i);
        EXPECT_FALSE(shown->image->GetSceneObject()->ActiveSelf()) << "no blank plate";
        EXPECT_FALSE(shown->imageL->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(shown->text->Enabled()) << "even in the large frame";
        EXPECT_TRUE(shown->bgText->Enabled());
        EXPECT_EQ(shown->text->Text(), "about p");
    }
}

}  // namespace HelpViewTests
}  // namespace
}  // namespace UITests
