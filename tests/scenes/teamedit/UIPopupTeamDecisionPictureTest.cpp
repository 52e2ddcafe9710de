/*
 * The tests render the team decision popup in a real window and compare it with stored pictures.
 * SetUp skips the test where no window can be had; otherwise the base fixture prepares the page,
 * and beforePreGame adds the catalogs, the window and the coloured faces. Each test edits the
 * teams, presses save and takes the picture once the popup is there. TearDown takes apart only
 * what was opened.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "engine/render/Texture.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "scenes/teamedit/TeamDecisionFixture.h"
#include "support/TestCatalogs.h"

namespace {
namespace TeamDecisionPictures {

using TeamEditTests::TeamDecisionFixture;
using TeamEditTests::DataManager;
using TeamEditTests::MemberService;
using TeamEditTests::UIPopupTeamDecisionController;
using TeamEditTests::Unit;

// The team edit page over the pre-game in a window under Xvfb, for the local server's account with two
// teams, in the game's own catalog.
class UIPopupTeamDecisionPictureTest : public TeamDecisionFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    // A skip returns before the base SetUp has run. TearDown is still called afterwards, so it has
    // to cope with a fixture that was never set up.
    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        TeamDecisionFixture::SetUp();
    }
    void beforePreGame() override {
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        window.Open();
        faceColours();
    }

    // The made-up faces take a colour of their member, so that the picture tells the three places apart.
    static void faceColours() {
        using Faces = PreGameTests::AnsweringLoader<Brevant::Core::Manager::PuzzleCharactorFaceTextures>;
        // Replaces the make function of the face loaders in the scene at this moment; a loader
        // added later would keep its own.
        for (Faces* faces : Engine::SceneObject::FindComponentsOfType<Faces>()) {
            faces->make = [](const std::string& name) {
                // Reads the hash as digits in base 160, one for each colour channel, and adds 80,
                // so channels lie between 80 and 239. A hash of 25761 gives 1, 1 and 1, hence 81
                // in each. The same name gets the same colour within a run, but another standard
                // library may hash it differently and so change the picture.
                const std::size_t h = std::hash<std::string>{}(name);
                const Engine::Color32 colour{static_cast<std::uint8_t>(80 + h % 160),
                                             static_cast<std::uint8_t>(80 + (h / 160) % 160),
                                             static_cast<std::uint8_t>(80 + (h / 25600) % 160), 255};
                auto texture = std::make_shared<Engine::Texture>(4, 4, colour);
                return Faces::Asset{std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 4, 4})};
            };
        }
    }
    // An open window means SetUp went all the way. The backend is detached before the scene goes,
    // and the window closes last, after everything that was drawn in it.
    void TearDown() override {
        if (window.IsOpen()) {
            Window::DetachBackend();
            TeamDecisionFixture::TearDown();
            catalogs.reset();
            window.Close();
        }
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    Window window;
};

TEST_F(UIPopupTeamDecisionPictureTest, TheWarningOfTheSecondTeamsForbiddenPair) {
    editBothTeams();
    page->OnClickSave();
    // Stops here if no popup came up, so that the picture is never taken of the bare page.
    ASSERT_NE(shownPopup(), nullptr);
    Window::Expect("teamedit_decision_warning.png", 40);
}

TEST_F(UIPopupTeamDecisionPictureTest, TheSavedTeamWithTheOtherTeamsLine) {
    // Both teams are changed by swaps alone, which leaves them without a forbidden pair. The save
    // goes straight through, and the popup adds the line about the other team.
    edited(*page, 1).Swap(Unit::IndexSupport1, Unit::IndexSupport2);
    edited(*page, 0).Swap(Unit::IndexLeader, Unit::IndexSupport2);
    page->OnClickSave();
    ASSERT_NE(shownPopup(), nullptr);
    Window::Expect("teamedit_decision_saved.png", 40);
}

}  // namespace TeamDecisionPictures
}  // namespace
