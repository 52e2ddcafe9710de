/*
 * Checks how the loading view turns a progress ratio into a percent text and a bar value, and how
 * it switches between its normal and collaboration layouts. The fixture builds a small object tree
 * by hand and fills the view's fields with it, so each test drives the view directly and reads the
 * widgets back. The layout chosen by SetActiveCollabo decides whether a later progress update
 * reaches the collaboration widgets.
 */
#include "scenes/loading/SceneLoadingView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {
namespace SceneLoadingViewTests {

using Brevant::Scenes::Loading::SceneLoadingView;

// The view with both layouts' bars and texts and one decoration of each group.
class SceneLoadingViewTest : public TestSupport::EngineFixture {
protected:
    // The view has to exist before part() is called, since part() parents its objects to the
    // view's own object and writes into the view's fields.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("SceneLoading");
        view = root->AddComponent<SceneLoadingView>();
        normal = part("Normal", view->loadingSlider, view->loadingText);
        collabo = part("Collabo", view->loadingSliderColabo, view->textParsent);
        view->objNormal = normal;
        view->objCollabo = collabo;
        orbetta = Engine::SceneObject::Create("Orbetta", root->GetTransform());
        selvarra = Engine::SceneObject::Create("Selvarra", root->GetTransform());
        view->objOrbetta = {orbetta};
        view->objSelvarra = {selvarra};
        // The whole percent takes the place of {0}, so a ratio of 0.5 reads "50%".
        view->loadingTextFormat = "{0}%";
    }

    // Builds one layout object with its bar and text. Both widget references are fields of the
    // view, so assigning them here is what connects the new widgets to it; the returned object is
    // left for the caller to store as the layout's root.
    Engine::SceneObject* part(const char* name, Engine::Ref<Engine::SliderWidget>& slider,
                              Engine::Ref<Engine::TextWidget>& text) {
        Engine::SceneObject* object =
            Engine::SceneObject::Create(name, view->GetSceneObject()->GetTransform());
        slider = Engine::SceneObject::Create("Slider", object->GetTransform())
                     ->AddComponent<Engine::SliderWidget>();
        // With a range of 0 to 1 the bar's value can be compared with the ratio itself.
        slider->SetRange(0.0f, 1.0f);
        text =
            Engine::SceneObject::Create("Text", object->GetTransform())->AddComponent<Engine::TextWidget>();
        return object;
    }

    SceneLoadingView* view = nullptr;
    Engine::SceneObject* normal = nullptr;
    Engine::SceneObject* collabo = nullptr;
    Engine::SceneObject* orbetta = nullptr;
    Engine::SceneObject* selvarra = nullptr;
};

// 0.999 tells truncation from rounding: 99.9 percent must read "99%", so that "100%" does not show
// early. 1.7 goes past the end, and both text and bar must stop at full. The opening 0 also shows
// that a fresh view writes its text at zero progress.
TEST_F(SceneLoadingViewTest, TheTextShowsWholePercentTruncatedAndTheBarStopsAtFull) {
    const struct {
        float ratio;
        std::string text;
        float bar;
    } steps[] = {{0.0f, "0%", 0.0f}, {0.5f, "50%", 0.5f}, {0.999f, "99%", 0.999f}, {1.7f, "100%", 1.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.ratio);
        view->UpdateLoadingProgress(step.ratio);
        EXPECT_EQ(view->loadingText->Text(), step.text);
        EXPECT_FLOAT_EQ(view->loadingSlider->Value(), step.bar);
    }
    EXPECT_EQ(view->textParsent->Text(), "") << "the collaboration layout is not shown";
}

TEST_F(SceneLoadingViewTest, ARatioAboutEqualToTheShownOneChangesNothing) {
    view->UpdateLoadingProgress(0.25f);
    // A marker the view would never write itself: had the next update gone through, it would have
    // been replaced by "25%".
    view->loadingText->SetText("kept");
    view->UpdateLoadingProgress(0.25f + 1e-8f);
    EXPECT_EQ(view->loadingText->Text(), "kept");
    view->UpdateLoadingProgress(0.26f);
    EXPECT_EQ(view->loadingText->Text(), "26%");
}

TEST_F(SceneLoadingViewTest, ACollaborationShowsItsLayoutAndItsGroupsDecorationsAndCopiesTheProgress) {
    const struct {
        bool isOrbetta;
        bool isSelvarra;
    } layouts[] = {{false, false}, {true, false}, {false, true}};
    // Every pass checks all four objects, so a decoration left on from the pass before is caught,
    // as when Orbetta must go off once Selvarra is chosen.
    for (const auto& layout : layouts) {
        SCOPED_TRACE(testing::Message() << layout.isOrbetta << layout.isSelvarra);
        view->SetActiveCollabo(layout.isOrbetta, layout.isSelvarra);
        const bool collaboration = layout.isOrbetta || layout.isSelvarra;
        EXPECT_EQ(collabo->ActiveSelf(), collaboration);
        EXPECT_EQ(normal->ActiveSelf(), !collaboration);
        EXPECT_EQ(orbetta->ActiveSelf(), layout.isOrbetta);
        EXPECT_EQ(selvarra->ActiveSelf(), layout.isSelvarra);
    }
    // The loop ends with the Selvarra layout active, which is why this update is expected in the
    // collaboration text and bar.
    view->UpdateLoadingProgress(0.4f);
    EXPECT_EQ(view->textParsent->Text(), "40%");
    EXPECT_FLOAT_EQ(view->loadingSliderColabo->Value(), 0.4f);
}

}  // namespace SceneLoadingViewTests
}  // namespace
