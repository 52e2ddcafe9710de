/*
 * Opens the favourite-card popup from templates registered in code, then presses it as a player
 * would: taps go to the view's OnClick, Yes and No to the popup frame. Results come back by three
 * routes: the marks and faces found in the scene, the controller's SelectNo, and the answers that
 * the callback adds to calls. The templates have to be registered in SetUp before create() runs,
 * and frame() is usable only while a popup frame exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/PopupFixture.h"
#include "ui/dialogs/UIPopupCardLoveController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/CardBasePrefab.h"

namespace UITests {
namespace {
namespace CardLoveTests {

using Brevant::UI::CardBasePrefab;
using Brevant::UI::UIPopupCardLoveController;
using ::testing::ElementsAre;

// A scene whose assets hold the favourite-card choice with three slots and marks, and a bare card face.
class UIPopupCardLoveTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto* card =
            Engine::SceneObject::Create("CardAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        card->DirectoryName = "Card";
        card->Assets.push_back(
            std::make_shared<Engine::Template>("UIPopupCardLove", [](Engine::SceneObject& root) {
                root.AddComponent<Brevant::UI::UIPopupInner>();
                auto* choice = root.AddComponent<UIPopupCardLoveController>();
                auto* view = root.AddComponent<Brevant::UI::UIPopupCardLoveView>();
                // The marks and faces helpers, like the taps, go through this pointer, so the
                // template has to link the two components itself.
                choice->view = view;
                for (int slot = 0; slot < 3; ++slot) {
                    Engine::SceneObject* place = Engine::SceneObject::Create("Slot", root.GetTransform());
                    view->transCard.push_back(place->GetTransform());
                    view->imageSelect.emplace_back(Engine::SceneObject::Create("Mark", place->GetTransform())
                                                       ->AddComponent<Engine::ImageWidget>());
                }
            }));
        auto* common = Engine::SceneObject::Create("CommonAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets.push_back(std::make_shared<Engine::Template>(
            "CardBasePrefab", [](Engine::SceneObject& root) { root.AddComponent<CardBasePrefab>(); }));
    }

    UIPopupCardLoveController* create() {
        // The second number of a pair decides the face: 1001 and 1003 get one, 0 leaves the slot
        // empty. The callback receives a zero-based slot index, so tapping the third slot records
        // "2".
        return UIPopupCardLoveController::Create({{1, 1001}, {2, 0}, {3, 1003}},
                                                 [this](int slot) { calls.push_back(std::to_string(slot)); });
    }
    // Dereferences the search result unchecked, so call it only after create() has been asserted
    // non-null and before the popup has closed.
    static UIPopupFramePrefab& frame() {
        return *Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>();
    }
    static std::vector<bool> marks(const UIPopupCardLoveController& choice) {
        std::vector<bool> shown;
        for (const auto& mark : choice.view->imageSelect) {
            // Reads the mark's own active flag, which tells the selected slot whatever the state
            // of its parents.
            shown.push_back(mark->GetSceneObject()->ActiveSelf());
        }
        return shown;
    }
    static std::vector<bool> faces(const UIPopupCardLoveController& choice) {
        std::vector<bool> made;
        for (Engine::Transform* slot : choice.view->transCard) {
            made.push_back(slot->GetSceneObject()->GetComponentInChildren<CardBasePrefab>() != nullptr);
        }
        return made;
    }
};

TEST_F(UIPopupCardLoveTest, YesWaitsForATapAndAnswersTheLastSlotTapped) {
    UIPopupCardLoveController* choice = create();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(frame().GetData().popupMode, Mode::YesNo);
    EXPECT_EQ(frame().TitleText(), "お気に入り");
    EXPECT_THAT(faces(*choice), ElementsAre(true, false, true)) << "an empty slot shows no face";
    EXPECT_THAT(marks(*choice), ElementsAre(false, false, false));
    EXPECT_FALSE(frame().ButtonYes().Interactable());

    choice->view->OnClick(0);
    EXPECT_TRUE(frame().ButtonYes().Interactable());
    EXPECT_THAT(marks(*choice), ElementsAre(true, false, false));
    // A second tap moves the choice instead of adding to it: mark 0 goes out as mark 2 lights.
    choice->view->OnClick(2);
    EXPECT_THAT(marks(*choice), ElementsAre(false, false, true));
    EXPECT_EQ(choice->SelectNo(), 2);

    frame().ButtonYes().Press();
    // Closing takes some frames, so both the answer and the layer's state are read after 60 of
    // them.
    Frames(60);
    EXPECT_THAT(calls, ElementsAre("2"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

TEST_F(UIPopupCardLoveTest, NoClosesWithoutAnAnswer) {
    UIPopupCardLoveController* choice = create();
    ASSERT_NE(choice, nullptr);
    // Slot 1 is tapped first so that there is a choice to discard; if No reported it, calls would
    // hold "1".
    choice->view->OnClick(1);
    frame().ButtonNo().Press();
    Frames(60);
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    EXPECT_TRUE(calls.empty());
}

}  // namespace CardLoveTests
}  // namespace
}  // namespace UITests
