/*
 * Checks that pictures loaded in the background reach the right pieces and the right board.
 * Bundles are first installed on the device, then objects are created that ask for them, and until
 * runs the loop until a condition holds or it gives up. Since pictures arrive some time after
 * creation, a test can change a piece in between and see whether the late arrival is still
 * applied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/loaders/LoaderFixture.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "player/DataManager.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace BlockPicturesTests {

using Brevant::Scenes::Puzzle::BlockItem;

// Pieces beside the asset manager, with the sample content's face set and outline of member 1 on the
// device; member 2 has neither.
class BlockPicturesTest : public AssetsTests::LoaderFixture {
protected:
    void SetUp() override {
        LoaderFixture::SetUp();
        installed("puzzlecharafaces", "puzzlecharafaces00000001");
        installed("puzzlecharaoutline", "puzzlecharaoutline00000001");
    }

    BlockItem* Piece(int32_t member) {
        return BlockItem::Create(member, *template_, nullptr, {0.0f, 0.0f}, true, {}, {});
    }

    // Both parts have to be there: a face index of -1 means that no face is shown, and the outline
    // counts once it has a sprite.
    static bool Drawn(const BlockItem& piece) {
        return piece.Face().ShownIndex() >= 0 && piece.sprites.outline->GetSprite();
    }

    // The builder runs for every piece created. Body and shape are added before BlockItem, and the
    // face and outline sprites sit on child objects without a picture, so anything Drawn reports
    // must have been loaded.
    std::shared_ptr<const Engine::Template> template_ =
        std::make_shared<const Engine::Template>("Block", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::PhysicsBody>();
            root.AddComponent<Engine::CircleShape>();
            auto* piece = root.AddComponent<BlockItem>();
            piece->sprites.face =
                Engine::SceneObject::Create("Face", root.GetTransform())->AddComponent<Engine::WorldSprite>();
            piece->sprites.outline = Engine::SceneObject::Create("Outline", root.GetTransform())
                                         ->AddComponent<Engine::WorldSprite>();
        });
};

TEST_F(BlockPicturesTest, ANewPieceShowsItsMembersFacesAndOutlineOnceTheyArrive) {
    BlockItem* piece = Piece(1);
    BlockItem* reused = Piece(1);
    BlockItem* special = Piece(1);
    BlockItem* without = Piece(2);
    // Both changes happen before any frame has run, so the pictures of member 1 cannot have
    // arrived yet.
    reused->SetMemberID(2);
    special->SetSpliteImage(nullptr, nullptr);
    ASSERT_TRUE(until([&] { return Drawn(*piece); }));
    EXPECT_FALSE(piece->Face().IsSpecial());
    // Gives late pictures time to land on the other pieces; without these frames the negative
    // checks could pass just by being early.
    Frames(5);
    EXPECT_FALSE(Drawn(*reused)) << "given another member before the pictures came";
    EXPECT_TRUE(special->Face().IsSpecial()) << "a fixed picture stays";
    EXPECT_EQ(special->Face().ShownIndex(), -1);
    EXPECT_FALSE(Drawn(*without)) << "a member without pictures keeps the template's";
}

TEST_F(BlockPicturesTest, AMacaronPlayTakesItsEventsPiecePictureAndTheBonusStageTheNextEvents) {
    using Mode = Brevant::Define::GameDefine::GameMode;
    installed("macaron", "macaron00000101");
    installed("macaron", "macaron00000102");
    struct Case {
        int32_t eventId;
        Mode mode;
        std::string picture;
    };
    // The same event id 101 gives different pictures by mode. Normal play uses the bundle ending
    // in 101, and the bonus stage the one ending in 102, which is why both are installed.
    for (const Case& c : {Case{0, Mode::Macaron, ""}, Case{101, Mode::Macaron, "macaron"},
                          Case{101, Mode::MacaronBonusStage, "macaron_bonus"}}) {
        // The mode is set before Init, as the request for the picture depends on it.
        Brevant::Core::Manager::DataManager::Instance().GameMode = c.mode;
        // A board that starts without pieces keeps the wait about the macaron picture alone.
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetCreateBlockNum(0);
        auto* board = Engine::SceneObject::Create("board")->AddComponent<Brevant::Scenes::Puzzle::BlockManagerWithTap>();
        board->_BlockPrefab = {template_, template_, template_};
        board->Init({1, 2, 3}, {}, false, nullptr, c.eventId);
        const bool arrived = until([&] { return board->MacaronSprite != nullptr; });
        if (c.picture.empty()) {
            // This case runs until the wait gives up, since a missing picture can only be noticed
            // by time passing.
            EXPECT_FALSE(arrived) << "no event, no picture";
        } else {
            ASSERT_TRUE(arrived) << c.picture;
            EXPECT_EQ(board->MacaronSprite->Name(), c.picture);
        }
    }
}

}  // namespace BlockPicturesTests
}  // namespace
