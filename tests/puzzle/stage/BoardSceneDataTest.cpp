/*
 * Makes boards out of scene data packages and checks that they play like a board built in code.
 * One package is the built content's puzzle board, another is written in memory with two templates
 * left out. A package is opened by letting frames pass until its request is done, then
 * BoardSceneData turns it into the board, and Init fills that with pieces. Component registration
 * in SetUpSession comes before the first Instantiate, and options such as the number of pieces are
 * set before Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/PackageBytes.h"
#include "engine/physics/BoxShape.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/board/BoardSceneData.h"
#include "support/LogCapture.h"

namespace {
namespace BoardSceneDataTests {

using namespace Brevant::Scenes::Puzzle;

// The board made from the scene data the application carries.
class BoardSceneDataTest : public StageTests::PlacedBoardFixture {
protected:
    void SetUpSession() override {
        PlacedBoardFixture::SetUpSession();
        // The templates name their components by type, for example "BlockItem", so the types are
        // registered before a test instantiates one.
        BoardSceneData::RegisterComponents();
    }

    std::shared_ptr<Engine::AssetPackage> Open(std::shared_ptr<Engine::AssetPackageRequest> request) {
        // The loading goes on outside the frame loop, so each round waits for open files and then
        // runs a frame. After 100 rounds the loop gives up, and callers check the returned
        // package.
        for (int frame = 0; frame < 100 && !request->IsDone(); ++frame) {
            Engine::AssetPackage::WaitForOpens(1000);
            Frames(1);
        }
        return request->Package();
    }

    Board& BuiltInBoard() {
        package_ = Open(Engine::AssetPackage::LoadFromFileAsync(std::string(BREVANT_CONTENT_DIR) +
                                                                "/streaming/scenes/puzzleboard.dat"));
        // These checks are EXPECT because gtest's ASSERT macros work only in functions that return
        // void.
        EXPECT_TRUE(package_);
        // Clock and seed are fixed before the board exists, so its random choices repeat from run
        // to run.
        SetServerSeconds(1700000000);
        XORShiftRandom::SetSeed();
        board_ = BoardSceneData::Instantiate(*package_, nullptr);
        EXPECT_NE(board_, nullptr);
        return *board_;
    }

    // Keeps the package open after BuiltInBoard returns, while the test still uses the board made
    // from it.
    std::shared_ptr<Engine::AssetPackage> package_;
};

TEST_F(BoardSceneDataTest, TheFirstFillFallsIntoTheFieldAndStaysThere) {
    Board& board = BuiltInBoard();
    board.Init({101, 102, 103}, {}, false);
    ASSERT_EQ(board.Blocks().size(), 45u);
    const Piece& first = *board.Blocks().front();
    // The pieces hang under a node of their own, "Pieces", which the scene data supplies.
    EXPECT_EQ(first.GetTransform()->Parent()->GetSceneObject()->Name(), "Pieces");
    EXPECT_EQ(first.GetSceneObject()->Tag(), "Block");
    EXPECT_FLOAT_EQ(first.faceChangeTimes.min, 3.0f);
    EXPECT_FLOAT_EQ(first.faceChangeTimes.max, 8.0f);
    EXPECT_EQ(first.colorNotHighlight, first.colorNotHighlightTest1);
    // The two test colours must differ, or the equality above would also hold for colours that
    // were never loaded.
    EXPECT_NE(first.colorNotHighlightTest1, first.colorNotHighlightTest2);
    EXPECT_NE(first.sprites.face.Get(), nullptr);
    EXPECT_NE(first.sprites.outline.Get(), nullptr);
    for (const auto& bomb : first.sprites.bombSprites) {
        EXPECT_NE(bomb, nullptr);
    }
    EXPECT_EQ(first.sprites.treasureBoxSprites.size(), 2u);

    // Ten seconds: the pile has settled between the walls and on the floor.
    Frames(600, 1.0f / 60.0f);
    // The lower limit catches a piece that fell through the floor. The upper one is the top of the
    // spawn band, so the height of the pile itself is left open.
    for (const Piece* piece : board.Blocks()) {
        const Engine::Vec3 at = piece->GetTransform()->LocalPosition();
        EXPECT_GT(at.x, -450.0f);
        EXPECT_LT(at.x, 450.0f);
        EXPECT_GT(at.y, -460.0f);
        EXPECT_LT(at.y, 900.0f);
    }
}

TEST_F(BoardSceneDataTest, ATouchOnAHudPanelOfTheSceneDataIsNoTapEvenOverAnErasablePair) {
    // Set before Init, so that the first fill adds nothing and the board holds just the two rows
    // laid below.
    PuzzleOptions::Current().SetCreateBlockNum(0);
    Board& board = BuiltInBoard();
    board.Init({101, 102, 103}, {}, false);
    auto* eye = Engine::SceneObject::Create("camera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(1100.0f);
    auto* canvas = Engine::SceneObject::Create("canvas")->AddComponent<Engine::LayoutRect>();
    canvas->SetSize(1000.0f, 2200.0f);
    board.puzzleCnavasRect = canvas;
    board.canvasCamera = camera;
    const Engine::Transform* header = board.GetTransform()->Find("HeaderPanel");
    ASSERT_NE(header, nullptr);
    // The tag is what marks the panel as a mask for taps; without this check a refused tap could
    // have another cause.
    ASSERT_EQ(header->GetSceneObject()->Tag(), "TapMask");
    const float y = header->LocalPosition().y;
    // One pair lies at the header's height and an equal pair at 300. The second tap succeeds, so a
    // pair is enough to erase and the refusal of the first comes from the panel.
    const std::vector<Piece*> under = Row(101, 2, -30.0f, y);
    const std::vector<Piece*> clear = Row(102, 2, -30.0f, 300.0f);
    Frames(1);
    EXPECT_FALSE(board.Taps().Tap(camera->WorldToScreenPoint(under[0]->Position()), nullptr));
    EXPECT_TRUE(OnBoard(under[0]));
    EXPECT_TRUE(board.Taps().Tap(camera->WorldToScreenPoint(clear[0]->Position()), nullptr)) << "outside the panels";
}

TEST_F(BoardSceneDataTest, AMissingPieceTemplateIsNamedAndItsKindIsNeverMade) {
    using PackageBytes::Kind;
    // The board template has no child nodes, and the package holds templates for "PuzzleBoard" and
    // "Block" alone.
    const std::string boardTemplate =
        R"({"objects":[{"name":"PuzzleBoard","components":[{"kind":"Component","type":"BlockManagerWithTap"}]}]})";
    const std::string pieceTemplate =
        R"({"objects":[{"name":"Block","components":[{"kind":"Rigidbody2D"},{"kind":"CircleCollider"},)"
        R"({"kind":"Component","type":"BlockItem"}]}]})";
    package_ = Open(Engine::AssetPackage::LoadFromMemoryAsync(
        PackageBytes::Write({{Kind::Template, "PuzzleBoard", PackageBytes::Text(boardTemplate)},
                             {Kind::Template, "Block", PackageBytes::Text(pieceTemplate)}})));
    ASSERT_TRUE(package_);
    // The capture has to start before Instantiate, since the errors are logged during that call.
    TestSupport::LogCapture log;
    board_ = BoardSceneData::Instantiate(*package_, nullptr);
    ASSERT_NE(board_, nullptr);
    const std::vector<std::string> errors = log.Errors();
    // Exactly two errors, the bomb's before the macaron's, also show that the piece template that
    // is present raises none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Bomb"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Macaron"), std::string::npos) << errors[1];
    EXPECT_EQ(board_->_targetParent, board_->GetTransform()) << "no node of its own for the pieces";

    PuzzleOptions::Current().SetCreateBlockNum(3);
    board_->Init({101, 102, 103}, {}, false);
    EXPECT_EQ(board_->Blocks().size(), 3u);
    // A kind without a template gives a null pointer, and the count below stays at 3, so a failed
    // creation leaves no entry among the blocks.
    EXPECT_EQ(board_->CreateBomb(Engine::Vec2{0.0f, 0.0f}, Piece::E_BombType::eNormal, false), nullptr);
    EXPECT_EQ(board_->CreateMacaron({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(board_->Blocks().size(), 3u);
}

}  // namespace BoardSceneDataTests
}  // namespace
