/*
 * Draws shared widgets into a real window on a virtual X display and compares the captured frames
 * with stored reference pictures. The fixture registers the templates and pictures that the
 * widgets are made from; each test then builds its widgets, fixes whatever would differ from run
 * to run, and ends in framesLike, which steps the loop, captures and compares. Anything that
 * changes layout, colours, texts or the number of frames stepped before the capture can therefore
 * change the result.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "assets/loaders/LoaderFixture.h"
#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureFolder.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/common/CardFaceTemplate.h"
#include "ui/common/CommonPictures.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/common/ItemIconTemplate.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/common/TemplateText.h"
#include "ui/header/UIHeaderController.h"
#include "ui/header/UIHeaderLogic.h"
#include "ui/header/UIHeaderView.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/widgets/CardBasePrefab.h"
#include "ui/widgets/ItemIcon.h"

namespace {
namespace WidgetPictures {

using Brevant::UI::CardBasePrefab;

// Half the reference portrait screen.
constexpr int kWidth = 375;
constexpr int kHeight = 667;
// SetUp looks for this exact file and skips the tests without it, since other glyph shapes would
// not match the reference pictures.
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The shared templates as the start-up registers them, with the built packages' pictures, drawn over a
// dark camera in a window on an X server of its own.
class WidgetsPictureTest : public AssetsTests::LoaderFixture {
protected:
    // The skip comes before the base SetUp and before `display` is filled, and TearDown relies on
    // that: an empty `display` means nothing was brought up. A failed assertion further down
    // leaves `display` filled, so the normal teardown still runs.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        LoaderFixture::SetUp();
        // The X screen is twice the window's size in both directions, 750 x 1334 for a window of
        // 375 x 667, so the window fits on it whole.
        display.emplace(kWidth * 2, kHeight * 2);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.15f, 0.2f, 0.25f, 1.0f});
        Engine::PictureFolder::Register(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/pictures" /
                                            Brevant::UI::CommonPictures::Directory,
                                        Brevant::UI::CommonPictures::Folder);
        Engine::SceneObject::Create("Tasks")->AddComponent<Brevant::Core::Manager::CoroutineManager>();
        Engine::Template("DataEntity", Brevant::UI::DataEntityTemplate::Build).Instantiate();
        auto* common = Engine::SceneObject::Create("CommonAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        // Directory and template name together form the path a template is looked up by, so these
        // names have to match the ones the widgets ask for when they are made.
        common->Assets = {
            std::make_shared<Engine::Template>("CardBasePrefab", Brevant::UI::CardFaceTemplate::Build),
            std::make_shared<Engine::Template>("CardBaseBigPrefab", Brevant::UI::CardFaceTemplate::BuildBig),
            std::make_shared<Engine::Template>("ItemIcon", Brevant::UI::ItemIconTemplate::Build),
            std::make_shared<Engine::Template>("Header", Brevant::UI::HeaderTemplate::Build)};
    }
    // The order runs from user to provider: the loop lets go of its backend before the scene is
    // torn down, SDL closes its video while the X server still answers, and the server goes last.
    // Stopping the server earlier would cut SDL's connection while it is in use.
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            LoaderFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // Two frames are stepped first, so changes made just before the call have reached the drawn
    // picture. A missing capture is returned as a failure, because the comparison dereferences the
    // picture.
    static ::testing::AssertionResult framesLike(const char* reference) {
        Frames(2);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no frame was captured";
        }
        return TestSupport::MatchesReference(*picture, std::string("ui/references/") + reference);
    }

    // A screen canvas; its children are placed from its centre.
    static Engine::Transform* screen() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Screen");
        Brevant::UI::ScreenCanvas::Add(*object);
        return object->GetTransform();
    }
    // The slot has no size of its own, so its centre and its edges coincide, and a widget made
    // under it is placed around the given point whatever its own size is.
    static Engine::Transform* slot(Engine::Transform* parent, Engine::Vec2 centre) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Slot", parent);
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
        rect->SetSize(0.0f, 0.0f);
        rect->SetAnchoredPosition(centre);
        return object->GetTransform();
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

// One data record serves both cards: the fields changed between the two Make calls are the ones in
// which the cards differ, while level, team mark and the rest carry over. A field set for the
// first card thus shows on the second unless it is reset, as isNew is.
TEST_F(WidgetsPictureTest, ANormalAndABigCardFaceWithAnItemIcon) {
    installed("cardsmall", "cardsmall000000001");
    installed("cardbig", "cardbig000000001");
    installed("item", "item00000002");
    Engine::Transform* canvas = screen();
    CardBasePrefab::ClassData data;
    data.CardMstId = 1;
    data.CardViewType = CardBasePrefab::ViewType::Level;
    data.Lv = 30;
    data.StarMax = 5;
    data.StarNow = 3;
    data.Rare = 3;
    data.isTeam = true;
    data.isNew = true;
    data.IsSS = true;
    CardBasePrefab* normal = CardBasePrefab::Make(data, slot(canvas, {-200.0f, 300.0f}));
    data.isBigCard = true;
    data.isNew = false;
    data.Rare = 4;
    data.StarNow = 4;
    CardBasePrefab* big = CardBasePrefab::Make(data, slot(canvas, {120.0f, 150.0f}));
    ASSERT_TRUE(normal && big);
    Brevant::UI::ItemIcon* icon = Brevant::UI::ItemIcon::Make(2, 15, slot(canvas, {-200.0f, 40.0f}));
    ASSERT_NE(icon, nullptr);
    // The pictures arrive over several frames, so the capture has to wait until both cards report
    // that they are displayed.
    ASSERT_TRUE(until([&] { return normal->IsDisplayed() && big->IsDisplayed(); }));
    // The glow's tint is drawn at random; the picture takes it fixed.
    normal->imageAnim->SetColor({0.9f, 0.9f, 0.0f, 0.6f});
    big->imageAnim->SetColor({0.9f, 0.9f, 0.0f, 0.6f});
    EXPECT_TRUE(framesLike("card_faces.png"));
}

// The labels get numbers of nine, four and two digits, so the picture covers different text
// widths. The logic is switched off before the values are set, since framesLike steps further
// frames in which it could write over them.
TEST_F(WidgetsPictureTest, AHeaderWithFourHeartsAndItsTimer) {
    Brevant::UI::UIHeaderController* header = Brevant::UI::UIHeaderController::Create(false);
    ASSERT_NE(header, nullptr);
    // The player record's hearts would be polled over the labels; the picture takes them fixed.
    header->logic->SetEnabled(false);
    header->UpdateDisplayingGoldValueDirectly(123456789);
    header->UpdateDisplayingJewelValue(1234);
    header->UpdateDisplayingStarValueDirectly(42);
    header->view->SetHeartText(4, 125);
    EXPECT_TRUE(framesLike("header_four_hearts.png"));
}

// The view is 800 units high and a row 110, so a little over seven rows fit, far fewer than the 30
// in the list. Scrolling therefore has to reuse rows for new numbers, and the picture shows
// whether the reused ones carry the right caption, shade and place.
TEST_F(WidgetsPictureTest, ARecyclingListMidScroll) {
    constexpr float kRow = 110.0f;
    Engine::Transform* canvas = screen();
    Engine::SceneObject* view = Engine::SceneObject::Create("View", canvas);
    Engine::LayoutRect::Ensure(view)->SetSize(600.0f, 800.0f);
    view->AddComponent<Engine::ImageWidget>()->SetColor({0.9f, 0.88f, 0.82f, 1.0f});
    view->AddComponent<Engine::ClipRect>();
    view->AddComponent<Engine::ScrollArea>();
    Engine::SceneObject* content = Engine::SceneObject::Create("Content", view->GetTransform());
    Engine::LayoutRect* contentRect = Engine::LayoutRect::Ensure(content);
    // Anchors and pivot all sit at the top centre, so an anchored y of 0 puts the content's top
    // edge on the view's, and a growing y moves the content up, as scrolling down does.
    contentRect->SetAnchorMin({0.5f, 1.0f});
    contentRect->SetAnchorMax({0.5f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetSize(600.0f, 0.0f);
    auto* scroll = content->AddComponent<Brevant::UI::InfiniteScroll>();
    // The builder runs for a row copy, not here. It needs no capture for kRow because that is a
    // compile-time constant.
    scroll->itemPrototype = std::make_shared<Engine::Template>("Row", [](Engine::SceneObject& row) {
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&row);
        rect->SetAnchorMin({0.5f, 1.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSize(600.0f, kRow);
        Engine::SceneObject* band = Engine::SceneObject::Create("Band", row.GetTransform());
        Engine::LayoutRect::Ensure(band)->SetSize(560.0f, kRow - 14.0f);
        auto* image = band->AddComponent<Engine::ImageWidget>();
        Engine::SceneObject* caption = Engine::SceneObject::Create("Caption", band->GetTransform());
        Engine::LayoutRect::Ensure(caption)->SetSize(560.0f, kRow - 14.0f);
        auto* label = Brevant::UI::TemplateText::Add(*caption, 36, Engine::TextAlignment::MidlineCenter);
        auto* item = row.AddComponent<Brevant::UI::ScrollListItemBase>();
        item->onUpdateNumber.Connect([image = Engine::Ref<Engine::ImageWidget>(image),
                                      label = Engine::Ref<Engine::TextWidget>(label)](int number) {
            // Neighbouring rows alternate in shade and captions count from one: number 4 gives
            // 0.35 and "Present 5", number 5 gives 0.5 and "Present 6".
            const float shade = number % 2 == 0 ? 0.35f : 0.5f;
            image->SetColor({shade, 0.45f, 0.7f, 1.0f});
            label->SetText("Present " + std::to_string(number + 1));
        });
    });
    auto* rows = content->AddComponent<Brevant::UI::ItemControllerLimited>();
    auto* list = content->AddComponent<Brevant::UI::CommonUIList>();
    list->infiniteScroll = scroll;
    list->itemControllerLimited = rows;
    Frames(2);
    list->StartList(30);
    Frames(1);
    // The content moves in steps of half a row, 55 units, with a frame after each, so the list
    // meets the row boundaries one by one instead of in a single jump. The offsets run from 0 to
    // 495, ten in all, and the last leaves the content four and a half row heights up, with a row
    // cut at the view's top edge.
    for (float y = 0.0f; y <= 4.5f * kRow; y += kRow / 2.0f) {
        contentRect->SetAnchoredPosition({0.0f, y});
        Frames(1);
    }
    EXPECT_TRUE(framesLike("list_mid_scroll.png"));
}

}  // namespace WidgetPictures
}  // namespace
