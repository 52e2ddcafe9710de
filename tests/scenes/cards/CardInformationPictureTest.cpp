/*
 * Opens the card information popup in a real window and compares what is drawn with stored
 * pictures. SetUp adds the shared card faces to the scene that the base fixture stages, each test
 * opens the popup through SceneCardLogic, and Window::Expect makes the comparison. Where no window
 * can be had, the tests are skipped with the reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/cards/UserCard.h"
#include "scenes/cards/CardInformationFixture.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "ui/common/CardFaceTemplate.h"

namespace {
namespace CardInformationPictures {

using Brevant::Scenes::Card::SceneCardLogic;
using CardTests::CardInformationFixture;
using ViewType = Brevant::Scenes::Card::UICardInformationView::ViewType;

// The card information popup in a window under Xvfb, in the game's own templates and catalog, with the
// card faces the game shares.
class CardInformationPictureTest : public CardInformationFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        // The check comes before the base SetUp, so a skipped test has staged nothing.
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        CardInformationFixture::SetUp();
        window.Open();
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {
            std::make_shared<Engine::Template>("CardBasePrefab", Brevant::UI::CardFaceTemplate::Build),
            std::make_shared<Engine::Template>("CardBaseBigPrefab", Brevant::UI::CardFaceTemplate::BuildBig)};
        // Put into the scene at once, while the two card faces above are only listed as assets.
        Engine::Template("DataEntity", Brevant::UI::DataEntityTemplate::Build).Instantiate();
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skip too, when neither the window nor the base fixture
        // was set up. Otherwise the backend is detached while the scene still stands, and the
        // window closes last.
        if (window.IsOpen()) {
            Window::DetachBackend();
            CardInformationFixture::TearDown();
            window.Close();
        }
    }

    Window window;
};

// The popup is opened by user card id 5, so the record has to be in UserCards first. Level 7 lies
// below card 73's cap of 30.
TEST_F(CardInformationPictureTest, AnOwnedCard) {
    Brevant::Data::Record::Card::CardDataRecord record;
    record.userCardId = 5;
    record.cardMstId = CardTests::Middle;
    record.level = 7;
    record.score = 321;
    Brevant::Core::Manager::DataManager::Instance().UserCards = {
        std::make_shared<Brevant::App::ClientData::UserCard>(record)};
    SceneCardLogic().OpenCardInfo(5, nullptr);
    Window::Expect("cards_information_own.png", 40);
}

// Opened by master id, with no user card set up; card 74 has rarity 4, the highest of its base.
TEST_F(CardInformationPictureTest, ATopCardInTheCollectionBook) {
    SceneCardLogic().OpenCardInfoOther(CardTests::Top, ViewType::Collection, nullptr, nullptr);
    Window::Expect("cards_information_collection.png", 40);
}

TEST_F(CardInformationPictureTest, TheEnlargedFace) {
    SceneCardLogic().OpenCardInfoOther(CardTests::Top, ViewType::Collection, nullptr, nullptr);
    auto* popup = Engine::SceneObject::FindComponentOfType<CardTests::UICardInformationController>();
    ASSERT_NE(popup, nullptr);
    popup->view->OnClickBig(true);
    Window::Expect("cards_information_enlarged.png", 40);
}

}  // namespace CardInformationPictures
}  // namespace
