#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PictureFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetPackageRequest.h"
#include "engine/assets/Resources.h"
#include "puzzle/stage/board/BlockOutlineShader.h"
#include "puzzle/stage/board/BoardSceneData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/ChainLineShader.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace ChainLinePictures {

using namespace Brevant::Scenes::Puzzle;

constexpr int kSize = 160;
// The board's units are a tenth of the world's, so that a link of neighbouring pieces is about 11
// world units long and its line keeps most of its strength.
constexpr float kBoardScale = 0.1f;
constexpr float kPieceSize = 96.0f;

// Chain levels from 2, 3, 4, 5, 6 and 7 pieces: a pair, three and four pieces show three tiers.
std::shared_ptr<PuzzleParameter> SmallLevels() {
    auto table = ViewTests::SixLevels();
    for (int32_t level = 0; level < 6; ++level) {
        table->ChainLevelParams[static_cast<size_t>(level)].chain = 2 + level;
    }
    return table;
}

// Sample pieces linked in three groups, drawn with the built-in line and outline pictures in a window on
// an X server of its own.
class ChainLinePictureTest : public ViewTests::ViewFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ViewFixture::SetUp();
        display.emplace(kSize * 2, kSize * 2);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kSize, kSize));
        TestSupport::AddMainCamera({0.1f, 0.1f, 0.12f, 1.0f})->SetOrthographicSize(20.0f);
        Engine::PictureFolder::Register(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/pictures/puzzle",
                                        "Puzzle");
        // As the puzzle scene's build does before the board's scene data opens, whose line material
        // the scene hands to the view.
        BoardSceneData::RegisterComponents();
        const auto request = Engine::AssetPackage::LoadFromFileAsync(std::string(BREVANT_CONTENT_DIR) +
                                                                     "/streaming/scenes/puzzleboard.dat");
        for (int frame = 0; frame < 100 && !request->IsDone(); ++frame) {
            Engine::AssetPackage::WaitForOpens(1000);
            Frames(1);
        }
        ASSERT_TRUE(request->Package()) << "the board's scene data did not open";
        board->GetTransform()->SetLocalScale({kBoardScale, kBoardScale, 1.0f});
        view->_lineObjTrans->SetParent(board->GetTransform(), false);
        view->_lineMaterial = request->Package()->LoadAsset<Engine::Material>(ChainLineShader::MaterialName);
        ASSERT_TRUE(view->_lineMaterial) << "the board's scene data holds no link line material";
        outlineMaterial = request->Package()->LoadAsset<Engine::Material>("BlockOutline");
        ASSERT_TRUE(outlineMaterial && outlineMaterial->GetShader())
            << "the board's scene data holds no outline material";
        ASSERT_EQ(outlineMaterial->GetShader()->Name(), BlockOutlineShader::Name);
        PuzzleOptions::Current().SetLineWidth(2.5f);
        view->SetPuzzleParam(SmallLevels());
    }
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            ViewFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // A piece drawn as the board draws one: its face over its outline, both above the links.
    BlockItem* DrawnPiece(int32_t member, float x, float y) {
        BlockItem* piece = Piece(member, x, y);
        Engine::Transform* node = piece->GetTransform();
        auto face = Engine::SceneObject::Create("Face", node)->AddComponent<Engine::WorldSprite>();
        face->SetSprite(Engine::Resources::Load<Engine::Sprite>("Puzzle/piece"));
        face->SetSortingOrder(120);
        face->GetTransform()->SetLocalScale(Engine::Vec3{1.0f, 1.0f, 1.0f} * (kPieceSize * 0.8f / 0.48f));
        Engine::WorldSprite* outline = piece->sprites.outline.Get();
        outline->SetSprite(Engine::Resources::Load<Engine::Sprite>("Puzzle/chain_edge"));
        outline->SetSharedMaterial(outlineMaterial);
        outline->SetSortingOrder(110);
        // The strip is eight rows tall; the shader shows one, so the quad is made square again.
        outline->GetTransform()->SetLocalScale({kPieceSize / 0.56f, kPieceSize / 0.56f / 8.0f, 1.0f});
        return piece;
    }

    std::shared_ptr<Engine::Material> outlineMaterial;
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(ChainLinePictureTest, LinkedPiecesShowTheirGroupsTierInTheirLinesAndOutlines) {
    DrawnPiece(101, -60.0f, 110.0f);
    DrawnPiece(101, 45.0f, 130.0f);
    for (const auto& [x, y] : {std::pair{-110.0f, -10.0f}, {-5.0f, 10.0f}, {100.0f, -15.0f}}) {
        DrawnPiece(102, x, y);
    }
    for (const auto& [x, y] : {std::pair{-150.0f, -140.0f}, {-50.0f, -120.0f}, {50.0f, -150.0f}, {150.0f, -130.0f}}) {
        DrawnPiece(103, x, y);
    }
    MergeAll();
    ASSERT_EQ(groups.Count(), 3);
    view->DrawChainLine(groups);
    view->DrawBlockEdge(groups);
    ASSERT_EQ(view->LineDataList().size(), 6u);

    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "puzzle/view/references/chain_tiers.png"));
}

}  // namespace ChainLinePictures
}  // namespace
