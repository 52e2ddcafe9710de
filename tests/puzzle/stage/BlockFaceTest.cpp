/*
 * Checks which sprite a piece's face shows and when it changes. A face set fills the renderer at
 * once; later changes come from direct calls, from a reservation that UpdateFace counts down, or
 * from idle winks that ChangeFaceRandom times. A special sprite blocks changes until Reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockFace.h"

namespace {
namespace FaceTests {

using namespace Brevant::Scenes::Puzzle;
using Face = BlockFace::FaceType;

class BlockFaceTest : public StageTests::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        renderer = Engine::SceneObject::Create("face")->AddComponent<Engine::WorldSprite>();
        face.SetRenderer(renderer);
    }

    Engine::WorldSprite* renderer = nullptr;
    BlockFace face;
};

TEST_F(BlockFaceTest, TheFaceShownFollowsTheSetItsSizeAndTheSpecialSprite) {
    auto four = FaceSprites(4);
    face.ChangeCharaFace(Face::Face3);
    EXPECT_EQ(face.ShownIndex(), -1) << "no faces yet, nothing shown";
    face.SetFaces(four, {2.0f, 2.0f});
    EXPECT_EQ(renderer->GetSprite(), four[2]) << "a new set shows Face2";
    face.ChangeCharaFace(Face::Face3);
    EXPECT_EQ(renderer->GetSprite(), four[3]);
    // Length lies past the end of the four sprites, so the request is ignored.
    face.ChangeCharaFace(Face::Length);
    EXPECT_EQ(renderer->GetSprite(), four[3]) << "a face the set lacks keeps the sprite";

    auto one = FaceSprites(1);
    face.SetFaces(one, {2.0f, 2.0f});
    face.ChangeCharaFace(Face::Face3);
    EXPECT_EQ(renderer->GetSprite(), one[0]) << "a single sprite stands for every face";

    auto macaron = FaceSprites(1)[0];
    face.SetSpecial(macaron);
    face.ChangeCharaFace(Face::Normal);
    EXPECT_EQ(renderer->GetSprite(), macaron) << "a special face never changes";
    // Reset lifts the block but keeps the loaded set, so the single sprite comes back on the next
    // change.
    face.Reset();
    face.ChangeCharaFace(Face::Normal);
    EXPECT_EQ(renderer->GetSprite(), one[0]) << "a fresh life lets the faces change again";
}

TEST_F(BlockFaceTest, AReservedFaceFollowsWhenItsTimeIsUp) {
    auto four = FaceSprites(4);
    face.SetFaces(four, {5.0f, 5.0f});
    face.ShowThen(Face::Face3, 1.0f, Face::Normal);
    face.UpdateFace(0.5f);
    EXPECT_EQ(face.ShownIndex(), 3);
    // The two halves add up to exactly 1.0, so the reserved face appears when its time is reached,
    // not one update later.
    face.UpdateFace(0.5f);
    EXPECT_EQ(face.ShownIndex(), 0);
    // Length also serves as the mark for no reservation.
    EXPECT_EQ(face.ReservedFace(), Face::Length) << "the reservation is spent";
}

TEST_F(BlockFaceTest, IdleWinksComeAtDrawnIntervalsFromTheFaceGeneratorAlone) {
    auto four = FaceSprites(4);
    // Seeding must come before SetFaces, which draws the first interval from the pair of bounds it
    // is given.
    BlockFace::SeedFaceChanges(7);
    face.SetFaces(four, {1.0f, 3.0f});
    const float interval = face.FaceChangeTime();
    EXPECT_GE(interval, 1.0f);
    EXPECT_LE(interval, 3.0f);
    face.ChangeFaceRandom(interval - 0.01f);
    EXPECT_EQ(face.ShownIndex(), 2) << "no wink before the interval ends";
    face.ChangeFaceRandom(0.01f);
    EXPECT_EQ(face.ShownIndex(), 1) << "the wink";
    // The wink reserves the normal face, so UpdateFace, not ChangeFaceRandom, brings it back.
    face.UpdateFace(0.5f);
    EXPECT_EQ(face.ShownIndex(), 0) << "and back to normal after half a second";

    BlockFace::SeedFaceChanges(7);
    // A draw from the shared generator between seeding and SetFaces would shift the interval if
    // the faces used that generator too.
    Engine::Random::Int(0, 100);
    BlockFace again;
    again.SetFaces(four, {1.0f, 3.0f});
    EXPECT_EQ(again.FaceChangeTime(), interval) << "the shared random source does not move the faces";
}

}  // namespace FaceTests
}  // namespace
