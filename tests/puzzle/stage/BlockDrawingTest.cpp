/*
 * Checks what a board piece shows through its three sprites, the outline, the face and the
 * treasure overlay, as it is tinted, erased, reused, turned into a bomb or macaron, or animated.
 * Pieces come from BlockItem::Create, which may hand back an erased piece instead of a new one.
 * Animations are driven by stepping frames, so the expected scales depend on the number of frames
 * run before each check. The last test follows the outline's colour into the shader, which reads
 * it as data and not as a tint.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Vertex.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockOutlineShader.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/tuning/BlockDefine.h"

namespace {
namespace DrawingTests {

using namespace Brevant::Scenes::Puzzle;
using StageTests::Sound;

class BlockDrawingTest : public StageTests::StageFixture {
protected:
    // A normal piece of the drawn template, made as the board makes one.
    BlockItem* DrawnPiece() {
        return BlockItem::Create(3, *DrawnPieceTemplate("Block"), nullptr, {0.0f, 0.0f}, true, {}, {});
    }

    // Reads x alone, which is enough for the uniform image scales compared here.
    static float FaceScale(const BlockItem& piece) {
        return piece.sprites.face->GetTransform()->LocalScale().x;
    }
};

TEST_F(BlockDrawingTest, TheDrawnPartsTakeTheTintTheOverlayTheMembersOrderAndTheEdge) {
    BlockItem* piece = DrawnPiece();
    const BlockSprites& drawn = piece->sprites;
    EXPECT_FALSE(drawn.treasureBox->Enabled()) << "a fresh piece shows no treasure";

    piece->colorNotHighlight = {0.2f, 0.3f, 0.4f, 1.0f};
    piece->HighLight(false);
    EXPECT_EQ(drawn.face->GetColor(), (Engine::Color{0.2f, 0.3f, 0.4f, 1.0f}));
    // Alpha is kept apart from the tint: it replaces only the fourth component here, and the 0.25
    // is still there after the highlight below changes the other three.
    piece->SetAlpha(0.25f);
    EXPECT_EQ(drawn.face->GetColor(), (Engine::Color{0.2f, 0.3f, 0.4f, 0.25f}));
    EXPECT_EQ(drawn.treasureBox->GetColor(), drawn.face->GetColor()) << "the overlay fades with the face";
    piece->HighLight(true);
    EXPECT_EQ(drawn.face->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 0.25f}));

    piece->SetActivetresureBox(true);
    piece->SetUITresureBoxSprite(BlockItem::TresureBoxType::Mission);
    EXPECT_TRUE(drawn.treasureBox->Enabled());
    EXPECT_EQ(drawn.treasureBox->GetSprite(), drawn.treasureBoxSprites[1]);

    piece->SetSortingGroupOrder(2);
    EXPECT_EQ(drawn.outline->SortingOrder(), 102);
    EXPECT_EQ(drawn.face->SortingOrder(), 122);
    EXPECT_EQ(drawn.treasureBox->SortingOrder(), 123) << "the overlay draws over the face";

    piece->SetEdge(BlockDefine::EdgeLineTexPos::Lv1, BlockDefine::EdgeLineSize::Lv1);
    // Red carries the position in the outline strip and green the line size. With eight rows,
    // 0.1875 is the middle of the second row, which spans 0.125 to 0.25.
    EXPECT_EQ(drawn.outline->GetColor(), (Engine::Color{0.1875f, 0.2f, 0.0f, 0.0f}));
}

TEST_F(BlockDrawingTest, AnErasedPieceDrawsNothingUntilItIsReused) {
    BlockItem* piece = DrawnPiece();
    // The overlay is switched on first, so that finding it off after the erase and again after the
    // reuse means something.
    piece->SetActivetresureBox(true);
    piece->Damage(true);
    EXPECT_FALSE(piece->sprites.face->Enabled());
    EXPECT_FALSE(piece->sprites.outline->Enabled());
    EXPECT_FALSE(piece->sprites.treasureBox->Enabled());
    // Gives the erased piece time to reach the reuse queue; the next Create then returns the same
    // pointer.
    Frames(10);
    ASSERT_EQ(DrawnPiece(), piece) << "the queued piece is reused";
    EXPECT_TRUE(piece->sprites.face->Enabled());
    EXPECT_TRUE(piece->sprites.outline->Enabled());
    EXPECT_FALSE(piece->sprites.treasureBox->Enabled()) << "a reused piece carries no treasure";
}

TEST_F(BlockDrawingTest, BombsAndMacaronsShowTheirOwnPictures) {
    BlockItem* bomb = DrawnPiece();
    bomb->SetBomb(BlockItem::E_BombType::eTime, false);
    EXPECT_EQ(bomb->sprites.face->GetSprite(), bomb->sprites.bombSprites[2]);
    EXPECT_FLOAT_EQ(FaceScale(*bomb), BlockDefine::BombImageScale);

    BlockItem* macaron = DrawnPiece();
    // The outline gets a sprite first, so the null check below proves that SetMacaron cleared it.
    macaron->sprites.outline->SetSprite(FaceSprites(1)[0]);
    const auto picture = FaceSprites(1)[0];
    macaron->SetMacaron(picture, false);
    EXPECT_EQ(macaron->sprites.face->GetSprite(), picture);
    EXPECT_EQ(macaron->sprites.outline->GetSprite(), nullptr) << "a macaron has no outline";
    EXPECT_FLOAT_EQ(FaceScale(*macaron), BlockDefine::MacaronImageScale);
    EXPECT_FLOAT_EQ(macaron->GetComponent<Engine::CircleShape>()->Radius(), BlockDefine::MacaronCollRadius);

    BlockItem* converted = DrawnPiece();
    // Four faces are loaded so that Face3 would have a picture to switch to if the fixed one
    // didn't hold.
    converted->Face().SetFaces(FaceSprites(4), {1.0f, 2.0f});
    const auto fixed = FaceSprites(1)[0];
    converted->SetSpliteImage(fixed, nullptr);
    converted->Face().ChangeCharaFace(BlockFace::FaceType::Face3);
    EXPECT_EQ(converted->sprites.face->GetSprite(), fixed) << "a fixed picture no longer changes";
}

TEST_F(BlockDrawingTest, ARefusedTapSquashesTheFaceAndSpringsBackOnce) {
    BlockItem* piece = DrawnPiece();
    int finished = 0;
    piece->TweenScaleSprite([&finished] { ++finished; });
    EXPECT_EQ(mainPresets, std::vector<Sound::MainPreset>{Sound::MainPreset::SeCancel});
    // Three frames make 0.05 s, so one frame is a sixtieth of a second. The scale is read at the
    // bottom of the squash, before the callback has run.
    Frames(3);  // 0.05 s down
    EXPECT_NEAR(FaceScale(*piece), 37.125f, 0.01f);
    EXPECT_EQ(finished, 0);
    Frames(4);  // and back
    EXPECT_NEAR(FaceScale(*piece), BlockDefine::BlockImageScale, 0.01f);
    // Runs well past the end of the tween, so a callback fired a second time would show in the
    // count.
    Frames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(BlockDrawingTest, ABigMacaronPunchesOnItsFirstHitAndSwellsAwayOnItsLast) {
    // The manager must exist and know of a spawned macaron before the hits, because the final hit
    // is counted there.
    MacaronManager::Initialize(nullptr, 0, MacaronManager::EPuzzleMode::Mission, 0);
    MacaronManager::Instance()->NoticeMacaronSpawn();
    BlockItem* macaron = DrawnPiece();
    macaron->SetMacaron(nullptr, true);
    // A big macaron takes two hits: this one only starts the punch, the second destroys it.
    macaron->Damage(false);
    Frames(6);
    EXPECT_NE(macaron->GetTransform()->LocalScale().x, BlockDefine::BlockScaleLuckey) << "mid-punch";
    Frames(40);
    EXPECT_NEAR(macaron->GetTransform()->LocalScale().x, BlockDefine::BlockScaleLuckey, 0.01f)
        << "the punch settles back";

    // The reference turns false once the piece is destroyed, which the raw pointer can't tell. It
    // has to be taken while the piece still lives.
    const Engine::Ref<BlockItem> held = macaron;
    macaron->Damage(false);
    // The count rises with the hit itself, while the object stays for the frames of its swelling.
    EXPECT_EQ(MacaronManager::Instance()->DestroyCount(), 1);
    Frames(1);
    EXPECT_TRUE(held) << "it swells before it goes";
    Frames(10);
    EXPECT_FALSE(held);
}

TEST_F(BlockDrawingTest, TheOutlineMaterialDrawsTheRowAndTheSizeTheOutlineColourCarries) {
    // Registration comes first because the material finds its shader by name.
    BlockOutlineShader::Register();
    struct Case {
        float rows;  // 0: the material leaves it unset
        float texPos;
        float size;
        float top;
        float bottom;
        uint8_t alpha;
    };
    // With rows unset the strip has eight rows of 0.125 each. The last case sets four rows, so
    // position 0.375 falls in the row from 0.25 to 0.5.
    const Case cases[] = {
        {0.0f, BlockDefine::EdgeLineTexPos::Lv0, BlockDefine::EdgeLineSize::Lv0, 0.0f, 0.125f, 0},
        {0.0f, BlockDefine::EdgeLineTexPos::Lv1, BlockDefine::EdgeLineSize::Lv1, 0.125f, 0.25f, 51},
        {0.0f, BlockDefine::EdgeLineTexPos::Lv6, BlockDefine::EdgeLineSize::Lv6, 0.625f, 0.75f, 255},
        {4.0f, 0.375f, 1.0f, 0.25f, 0.5f, 255},
    };
    for (const Case& c : cases) {
        Engine::Material material(BlockOutlineShader::Name);
        ASSERT_EQ(material.GetShader()->Name(), BlockOutlineShader::Name);
        if (c.rows > 0.0f) {
            material.SetFloat(BlockOutlineShader::RowsProperty, c.rows);
        }
        // The colour is squeezed into 8-bit channels, in steps of 1/255 or about 0.004, hence the
        // slack of 0.005 on the coordinates below.
        const Engine::Color32 carried = Engine::Color32::From({c.texPos, c.size, 0.0f, 0.0f});
        // Two opposite corners are enough: v = 0 must land on the row's top edge and v = 1 on its
        // bottom edge.
        std::vector<Engine::Vertex> quad{{{0.0f, 0.0f}, carried, {0.0f, 0.0f}},
                                         {{8.0f, 8.0f}, carried, {1.0f, 1.0f}}};
        material.GetShader()->Apply(material, quad);
        EXPECT_NEAR(quad[0].uv.y, c.top, 0.005f) << "strip position " << c.texPos;
        EXPECT_NEAR(quad[1].uv.y, c.bottom, 0.005f) << "strip position " << c.texPos;
        // The shader replaces the carrier colour with white and turns the size into alpha: 0.2 *
        // 255 = 51.
        EXPECT_EQ(quad[0].color, (Engine::Color32{255, 255, 255, c.alpha})) << "size " << c.size;
    }
}

}  // namespace DrawingTests
}  // namespace
