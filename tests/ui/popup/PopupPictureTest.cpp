/*
 * Renders popups in a window on a virtual display and compares the captured frame with stored
 * reference pictures. SetUp brings up the popup layer, then the display, the window and the
 * camera; TearDown undoes this in an order that keeps the display alive until SDL has let go of
 * it. Each test opens a dialog or builds the contents of a frame by hand and ends in Shows, which
 * steps frames, captures and compares. The references depend on the window size, the font and the
 * text size set here.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureFolder.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/PopupFixture.h"
#include "ui/common/CommonPictures.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/popup/UIPopupHelpPage.h"
#include "ui/popup/UIPopupHelpView.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/popup/UIPopupTutorialFramePrefab.h"

namespace {
namespace PopupPictures {

using Brevant::UI::UIDialogOk;
using Brevant::UI::UIDialogYesNo;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The popup layer over a dark camera in a window, its texts in Noto Sans CJK at 32 pixels.
class PopupPictureTest : public UITests::PopupFixture {
protected:
    void SetUp() override {
        // The skip comes before anything is built. TearDown still runs after it and recognises the
        // case by the empty display.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        PopupFixture::SetUp();
        // The display has to be running before the window is opened on it.
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // The size is half the visible height: 1080 * 0.01 / 2 = 5.4 units, so one unit covers 100
        // pixels.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        // Popup texts take the layer's style when they are made, so the size has to be set before
        // a test opens anything.
        Layer()->textStyle.size = 32;
    }
    void TearDown() override {
        if (display) {
            // The loop lets go of its backend before the scene is torn down. SDL's video part is
            // then shut down while the X display still exists, since it holds a connection to that
            // display; the display goes last.
            Engine::Loop::SetBackend(nullptr);
            PopupFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // Returning an assertion result carries the reason for a mismatch to the EXPECT_TRUE in the
    // test. The two frames give a popup that was just opened time to be laid out and drawn before
    // the capture.
    static ::testing::AssertionResult Shows(const std::string& reference) {
        Frames(2);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "ui/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(PopupPictureTest, AnOkDialog) {
    UIDialogOk::Open("Notice", "The new stages are ready.", nullptr, nullptr);
    EXPECT_TRUE(Shows("popup_ok_dialog.png"));
}

TEST_F(PopupPictureTest, AYesNoDialog) {
    // The message comes first, then each button's text with its action. The actions may be null
    // here because no button is pressed.
    UIDialogYesNo::Open("Send your score?", "Send", nullptr, "Later", nullptr);
    EXPECT_TRUE(Shows("popup_yes_no_dialog.png"));
}

TEST_F(PopupPictureTest, TwoStackedFramesOneOffsetApart) {
    // The offset is applied once per place in the stack, so the first frame sits at (30, -60) and
    // the second at (60, -120).
    Layer()->SetContentsOffset({30.0f, -60.0f, 0.0f});
    for (const Engine::Color& color :
         {Engine::Color{0.3f, 0.6f, 0.9f, 1.0f}, Engine::Color{0.9f, 0.4f, 0.5f, 1.0f}}) {
        Engine::SceneObject* contents = Engine::SceneObject::Create("Contents");
        Engine::LayoutRect::Ensure(contents)->SetSizeDelta({400.0f, 240.0f});
        // The layer refuses contents that have no UIPopupInner, so the component is added before
        // the popup is opened.
        contents->AddComponent<Brevant::UI::UIPopupInner>();
        contents->AddComponent<Engine::ImageWidget>()->SetColor(color);
        UITests::UIPopupFramePrefab::ClassData data;
        data.objPopupContents = contents;
        Layer()->OpenPopup(std::move(data));
    }
    EXPECT_TRUE(Shows("popup_stacked_frames.png"));
}

TEST_F(PopupPictureTest, AHelpFrameWithItsCategoryTabOnThePolkaDotGround) {
    // The pictures the frame draws with are looked up by folder, so the folder is registered
    // before the frame opens.
    Engine::PictureFolder::Register(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/pictures" /
                                        Brevant::UI::CommonPictures::Directory,
                                    Brevant::UI::CommonPictures::Folder);
    Engine::SceneObject* contents = Engine::SceneObject::Create("Contents");
    Engine::LayoutRect::Ensure(contents)->SetSizeDelta({440.0f, 280.0f});
    contents->AddComponent<Brevant::UI::UIPopupInner>();
    Brevant::UI::UIPopupTutorialFramePrefab::ClassData data;
    data.objPopupContents = contents;
    data.strTitle = "How to play";
    data.category = Brevant::UI::UIPopupTutorialFramePrefab::Category::Help;
    Layer()->OpenPopup(std::move(data));
    EXPECT_TRUE(Shows("popup_help_frame.png"));
}

// A help page with its picture and text, in a frame that opens once the picture is in.
TEST_F(PopupPictureTest, AHelpPageWithItsPictureInItsFrame) {
    Engine::PictureFolder::Register(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/pictures" /
                                        Brevant::UI::CommonPictures::Directory,
                                    Brevant::UI::CommonPictures::Folder);
    Engine::SceneObject* contents = Engine::SceneObject::Create("Help");
    Engine::LayoutRect::Ensure(contents)->SetSizeDelta({440.0f, 300.0f});
    // The view and its scroll area are wired up by hand: the view needs its frame link, the
    // transform that holds the pages, the component that centres a page, and a template to make
    // pages from.
    auto* view = contents->AddComponent<Brevant::UI::UIPopupHelpView>();
    view->popupInner = contents->AddComponent<Brevant::UI::UIPopupInner>();
    Engine::SceneObject* area = Engine::SceneObject::Create("Scroll", contents->GetTransform());
    Engine::LayoutRect::Ensure(area)->SetSizeDelta({440.0f, 300.0f});
    auto* scroll = area->AddComponent<Engine::ScrollArea>();
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", area->GetTransform());
    // The row starts at the middle, so that an offset of minus half a page centres the first page.
    Engine::LayoutRect* row = Engine::LayoutRect::Ensure(grid);
    // For a page 440 wide that offset is -220. With the pivot on its left edge, the page then
    // spans -220 to 220 around the middle.
    row->SetPivot({0.0f, 0.5f});
    row->SetSizeDelta({440.0f, 300.0f});
    scroll->SetContent(row);
    grid->AddComponent<Engine::RowLayout>();
    view->transGrid = grid->GetTransform();
    view->center = area->AddComponent<Brevant::UI::CenterOnChild>();
    view->center->scrollRect = scroll;
    // The style is copied into the template's builder, which runs later, when the view makes its
    // page.
    const Engine::TextStyle style = Layer()->textStyle;
    view->contentPrefab = std::make_shared<Engine::Template>("Page", [style](Engine::SceneObject& page) {
        Engine::LayoutRect::Ensure(&page)->SetSizeDelta({440.0f, 300.0f});
        // The row layout sizes its children by their preferred size, so the page states it in
        // addition to its own rectangle.
        page.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(440.0f, 300.0f);
        auto* content = page.AddComponent<Brevant::UI::UIPopupHelpPage>();
        content->image =
            Engine::SceneObject::Create("Image", page.GetTransform())->AddComponent<Engine::ImageWidget>();
        Engine::LayoutRect::Ensure(content->image->GetSceneObject())->SetSizeDelta({128.0f, 128.0f});
        Engine::LayoutRect::Ensure(content->image->GetSceneObject())->SetAnchoredPosition({0.0f, 50.0f});
        content->text =
            Engine::SceneObject::Create("Text", page.GetTransform())->AddComponent<Engine::TextWidget>();
        Engine::LayoutRect::Ensure(content->text->GetSceneObject())->SetSizeDelta({400.0f, 50.0f});
        Engine::LayoutRect::Ensure(content->text->GetSceneObject())->SetAnchoredPosition({0.0f, -90.0f});
        content->text->SetStyle(style);
        content->text->SetColor({0.25f, 0.2f, 0.15f, 1.0f});
        // The picture is delivered within the call and does not depend on the page data, so the
        // page needs no asset loader.
        content->requestPicture = [](const Brevant::UI::UIPopupHelpView::PageData&,
                                     Brevant::UI::UIPopupHelpPage::SpriteCallback onLoad) {
            onLoad(Brevant::UI::CommonPictures::Sprite("icon_orbetta1"));
        };
    });
    Brevant::UI::UIPopupHelpView::PageData page;
    page.SpritePath = "icon_orbetta1";
    page.Text = "Link three or more.";
    // The view reports readiness through this callback, and the frame is opened from there.
    // Opening it directly after Init would not show that the page waits for its picture.
    view->Init({page}, false, [contents] {
        UITests::UIPopupFramePrefab::ClassData data;
        data.objPopupContents = contents;
        data.strTitle = "Help";
        UITests::UIPopupController::Instance()->OpenPopup(std::move(data));
    });
    EXPECT_TRUE(Shows("popup_help_page.png"));
}

}  // namespace PopupPictures
}  // namespace
