/*
 * Follows a touch from a screen point to what it does on the board: erasing a group, setting off
 * an explosion, or being refused. NewSeenBoard supplies the camera and canvas that Tap needs to
 * turn the point into a place on the board, while tests that start from a known piece call
 * TapBlock and need neither. Drawn links count as targets too, through trigger colliders laid by
 * hand or by the view. The last tests cover the fan, which pushes loose pieces sideways. Tests
 * with several cases restart the session for each one if pieces or settings would carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/CircleShape.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/missions/MissionItemBase.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/ScenePuzzleView.h"

namespace {
namespace BoardTapTests {

using namespace Brevant::Scenes::Puzzle;

// The board seen through a camera over a canvas rectangle that covers it, with the rectangle's units
// the board's.
class BoardTapTest : public StageTests::PlacedBoardFixture {
protected:
    // The camera stands 10 units in front of the board, and its size of 1000 goes with a canvas
    // 2000 high, so points beyond 1000 above or below the centre are off the canvas. Both are
    // handed to the board last.
    Board& NewSeenBoard() {
        Board& board = NewBoard();
        auto* eye = Engine::SceneObject::Create("camera");
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = eye->AddComponent<Engine::Camera>();
        camera_->SetOrthographicSize(1000.0f);
        canvas_ = Engine::SceneObject::Create("canvas")->AddComponent<Engine::LayoutRect>();
        canvas_->SetSize(1000.0f, 2000.0f);
        board.puzzleCnavasRect = canvas_;
        board.canvasCamera = camera_;
        return board;
    }

    // Needs NewSeenBoard first, which sets the camera.
    Engine::Vec3 ScreenOf(Engine::Vec3 world) const { return camera_->WorldToScreenPoint(world); }

    // Makes a tagged circle that serves as a mask or, with more added, as a link.
    static Engine::SceneObject* Collider(const char* name, const char* tag, Engine::Vec3 at, float radius) {
        auto* object = Engine::SceneObject::Create(name);
        object->SetTag(tag);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<Engine::CircleShape>()->SetRadius(radius);
        return object;
    }

    // A drawn link as the view lays one: a trigger on the line layer along the line from `first`.
    static Engine::WorldLine* Link(Engine::Vec3 at, Engine::Vec3 first) {
        Engine::SceneObject* object = Collider("link", "BlockLine", at, 10.0f);
        object->SetLayerByName("Line");
        // As a trigger the link can be hit by a touch without pushing the pieces around it.
        object->GetComponent<Engine::CircleShape>()->SetTrigger(true);
        auto* line = object->AddComponent<Engine::WorldLine>();
        // The order matters: the tap on a link looks for the group nearest to the first position.
        line->SetPositions({first, at});
        return line;
    }

    Engine::Camera* camera_ = nullptr;
    Engine::LayoutRect* canvas_ = nullptr;
};

TEST_F(BoardTapTest, ATouchOnAnErasablePieceErasesItsGroup) {
    Board& board = NewSeenBoard();
    const std::vector<Piece*> pair = Row(101, 2, -100.0f, 0.0f);
    Frames(1);
    std::vector<int32_t> tapped;
    EXPECT_TRUE(
        board.Taps().Tap(ScreenOf(pair[1]->Position()), [&](Piece& piece) { tapped.push_back(piece.ID()); }));
    // The callback runs once, for the touched piece, although the group has two.
    EXPECT_EQ(tapped, std::vector<int32_t>{pair[1]->ID()});
    EXPECT_FALSE(OnBoard(pair[1]));
}

TEST_F(BoardTapTest, TouchesThatTheBoardRefuses) {
    struct Case {
        std::string what;
        bool camera;
        bool mask;
        Engine::Vec3 offset;
    };
    // An offset of 1500 lies beyond the canvas edge at 1000. Each case starts from a pair that
    // could be erased, so the refusal comes from the one thing the case changes.
    for (const Case& c : {Case{"no camera", false, false, {}}, Case{"under a mask", true, true, {}},
                          Case{"off the canvas", true, false, {0.0f, 1500.0f, 0.0f}}}) {
        RestartSession();
        Board& board = NewSeenBoard();
        if (c.mask) {
            Collider("panel", "TapMask", {-100.0f, 0.0f, 0.0f}, 80.0f);
        }
        const std::vector<Piece*> pair = Row(101, 2, -100.0f, 0.0f);
        Frames(1);
        // The point is worked out with the fixture's own camera, so the case without a camera
        // still touches a real piece and only the board lacks its view.
        const Engine::Vec3 at = ScreenOf(pair[0]->Position() + c.offset);
        board.canvasCamera = c.camera ? camera_ : nullptr;
        EXPECT_FALSE(board.Taps().Tap(at, nullptr)) << c.what;
        EXPECT_TRUE(OnBoard(pair[0])) << c.what;
    }
}

TEST_F(BoardTapTest, APieceAloneOnlySquashesAndTheTapGoesOn) {
    Board& board = NewSeenBoard();
    Piece* lone = Row(101, 1, 200.0f, 0.0f)[0];
    Frames(1);
    // The scale is read before the tap, because the squash is an animation that needs the frames
    // below to show.
    const float before = lone->sprites.face->GetTransform()->LocalScale().x;
    // False tells the caller that the touch was not used up, even though the piece reacts to it.
    EXPECT_FALSE(board.Taps().Tap(ScreenOf(lone->Position()), nullptr));
    Frames(2);
    EXPECT_LT(lone->sprites.face->GetTransform()->LocalScale().x, before) << "squashed";
    EXPECT_TRUE(OnBoard(lone));
}

TEST_F(BoardTapTest, ATouchOnADrawnLinkErasesTheGroupNearestItsFirstPoint) {
    Board& board = NewSeenBoard();
    const std::vector<Piece*> near = Row(101, 2, -300.0f, 0.0f);
    const std::vector<Piece*> far = Row(102, 2, 200.0f, 0.0f);
    // The trigger sits at (0, -400), away from both pairs, while the line's first point is 5 units
    // from a piece of the near pair. So it is the line, not a piece under the finger, that picks
    // the group.
    Engine::WorldLine* line =
        Link({0.0f, -400.0f, 0.0f}, near[1]->Position() + Engine::Vec3{5.0f, 0.0f, 0.0f});
    Frames(1);
    const Engine::Vec3 at = ScreenOf({0.0f, -400.0f, 0.0f});
    // Only the drawn line is switched off; its collider stays in place and would still be hit.
    line->SetEnabled(false);
    EXPECT_FALSE(board.Taps().Tap(at, nullptr)) << "a hidden link takes no tap";
    line->SetEnabled(true);
    EXPECT_TRUE(board.Taps().Tap(at, nullptr));
    EXPECT_FALSE(OnBoard(near[1]));
    EXPECT_TRUE(OnBoard(far[0]));
}

TEST_F(BoardTapTest, TheViewLaysATappableTriggerAlongEachDrawnLinkAndPutsAwayTheRest) {
    Board& board = NewSeenBoard();
    // Without refills the erased pair leaves just the lone piece, so no new link can appear in the
    // second drawing.
    board.IsBlockAddEnable = false;
    // Farther apart than two pieces' colliders reach, so the middle of the link is no piece's.
    Piece* left = Hold(board.CreateBlock(101, {-56.0f, 0.0f}));
    Piece* right = Hold(board.CreateBlock(101, {56.0f, 0.0f}));
    Piece* lone = Hold(board.CreateBlock(102, {0.0f, 600.0f}));
    // An empty list merges every group in reach, which joins the two pieces 112 units apart.
    board.GroupGroup({});
    ASSERT_EQ(left->Group(), right->Group());
    auto* view = Engine::SceneObject::Create("view")->AddComponent<ScenePuzzleView>();
    view->DrawChainLine(board.BlockGroups());
    ASSERT_EQ(view->LineDataList().size(), 1u) << "a lone piece has no link";
    const Engine::SceneObject* laid = view->LineDataList()[0].trans->GetSceneObject();
    EXPECT_EQ(laid->Tag(), "BlockLine");
    const std::vector<Engine::Vec3>& drawn = laid->GetComponent<Engine::WorldLine>()->Positions();
    ASSERT_EQ(drawn.size(), 2u);
    // The line lies one unit in front of the pieces it joins.
    const auto at = [](Engine::Vec3 end, const Piece* piece) {
        // Lower z is nearer to the camera, which stands at -10.
        return end == piece->Position() - Engine::Vec3{0.0f, 0.0f, 1.0f};
    };
    EXPECT_TRUE((at(drawn[0], left) && at(drawn[1], right)) || (at(drawn[0], right) && at(drawn[1], left)))
        << "from one piece to the other";
    Frames(1);
    // 20 units above the middle of the line, so the trigger has to have width and not only length.
    const Engine::Vec3 middle = ScreenOf({0.0f, 20.0f, 0.0f});
    EXPECT_TRUE(board.Taps().Tap(middle, nullptr)) << "within the line's width, off both pieces";
    // 0.6 seconds for the erase to run its course before the pieces are looked up.
    Frames(30, 0.02f);
    EXPECT_FALSE(OnBoard(left));
    EXPECT_FALSE(OnBoard(right));

    view->DrawChainLine(board.BlockGroups());
    Frames(1);
    // The same line object is still there, only disabled, so the view keeps its lines for later
    // use. The tap below shows that a line put away no longer takes touches.
    EXPECT_FALSE(laid->GetComponent<Engine::WorldLine>()->Enabled()) << "no link needs the line now";
    EXPECT_FALSE(board.Taps().Tap(middle, nullptr));
    EXPECT_TRUE(OnBoard(lone));
}

TEST_F(BoardTapTest, InducedExplosionTapsArePacedButBombsAreNot) {
    Board& board = NewBoard();
    AppData::SetIsCausingExplosion(true);
    // Half a second must pass between two taps that set off induced explosions.
    PuzzleOptions::Current().SetTapIntervalCausing(0.5f);
    // Far apart, so that the first induced explosion leaves the second piece on the board.
    Piece* first = Row(101, 1, -300.0f, 0.0f)[0];
    Piece* second = Row(102, 1, 300.0f, -300.0f)[0];
    Piece* bomb = Bomb(300.0f, 600.0f);
    int induced = 0;
    board.AtCausingScoreCalcFunc = [&] { ++induced; };
    Frames(30, 0.02f);
    board.Update_(0.01f);
    EXPECT_TRUE(board.Taps().TapBlock(*first, nullptr)) << "the first tap of the skill passes at once";
    // Refused because no time has passed since the first tap. The bomb is tapped at the same
    // moment and goes off, as the interval does not apply to it.
    EXPECT_FALSE(board.Taps().TapBlock(*second, nullptr));
    EXPECT_TRUE(board.Taps().TapBlock(*bomb, nullptr));
    // Sixty steps make one second, twice the interval. Frames and Update_ are both called, so the
    // scene and the board each move on.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        board.Update_(1.0f / 60.0f);
    }
    EXPECT_TRUE(board.Taps().TapBlock(*second, nullptr));
    // Two, for the two pieces: the bomb's tap does not go through this hook.
    EXPECT_EQ(induced, 2);
}

TEST_F(BoardTapTest, AnAttributedPieceSetsOffAnInducedExplosionWhateverItsGroupsSize) {
    Board& board = NewBoard();
    Piece* lone = Row(101, 1, -300.0f, 0.0f)[0];
    // The mark is on the piece itself, with the skill's mode left off, and it is enough for a
    // piece that has no partner.
    lone->SetHasCausingExpAttr(true);
    int induced = 0;
    int taps = 0;
    board.AtCausingScoreCalcFunc = [&] { ++induced; };
    EXPECT_TRUE(board.Taps().TapBlock(*lone, [&](Piece&) { ++taps; }));
    EXPECT_EQ(induced, 1);
    EXPECT_EQ(taps, 0) << "the induced explosion scores through its own hook";
}

TEST_F(BoardTapTest, AnInducedExplosionTakesInBombsInItsRadiusOnlyWhenAllowedAndCountsThem) {
    struct Case {
        bool bombCausing;
        bool skill;
        size_t taken;
    };
    // The first bomb is 60 units from the tapped piece, the second 600. Leave given by the piece
    // takes in the near one only; the skill's radius of 700 reaches both. With neither, even the
    // near bomb is left out.
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}}) {
        RestartSession();
        Board& board = NewBoard();
        Piece* lone = Row(101, 1, -300.0f, 0.0f)[0];
        lone->SetHasCausingExpAttr(true);
        lone->SetIsBombCausing(c.bombCausing);
        Bomb(-240.0f, 0.0f);
        Bomb(300.0f, 0.0f);
        if (c.skill) {
            // Set in the last case only; the restart at the top of the loop gives each case its
            // own session.
            AppData::SetIsCausingExplosion(true);
            AppData::SetCausingBomb(true);
            AppData::SetCausingRangeRadius(700.0f);
        }
        std::vector<Piece::E_BombType> exploded;
        // Called once per bomb taken in, so the length of the list is the number of bombs.
        board.exBombEfxFunc = [&](Piece::E_BombType kind) { exploded.push_back(kind); };
        // A bomb mission is the play's stage mission: every bomb taken in counts for it.
        auto bombs = std::make_shared<MissionItemBase>(11, MissionBase::EActionType::BombAll, "bombs", 10, 0, 0);
        // The key makes this mission the stage's own, and the mission itself must be registered
        // for its events to come through.
        MissionMng::SetMusicMissionKey(bombs->Key());
        MissionMng::Instance().RegisterMissionData(bombs);
        size_t counted = 0;
        board.MissionExcFunc = [&counted](const MissionMng::stMissionEventParam& event) {
            // Events of other kinds may pass through the same hook and add nothing here.
            counted += event.type == MissionBase::EActionType::BombAll ? event.value : 0;
        };
        Frames(40, 0.02f);
        board.Update_(0.01f);
        ASSERT_TRUE(board.Taps().TapBlock(*lone, nullptr));
        EXPECT_EQ(exploded, std::vector<Piece::E_BombType>(c.taken, Piece::E_BombType::eNormal))
            << c.bombCausing << c.skill;
        // Asked with eMax instead of a single kind, the count must still match the bombs taken in.
        EXPECT_EQ(board.GetEraseBombCount(Piece::E_BombType::eMax), static_cast<int32_t>(c.taken));
        EXPECT_EQ(counted, c.taken) << "the stage mission hears every bomb taken in";
    }
}

TEST_F(BoardTapTest, TheFanPushesEveryMovingPieceUnlessMostAreInTheUpperHalf) {
    struct Case {
        int upper;
        bool pushed;
    };
    // The limit lies between four and five of the five loose pieces in the upper half: with four
    // up the fan still blows, with all five up it does nothing.
    for (const Case c : {Case{4, true}, Case{5, false}}) {
        RestartSession();
        Board& board = NewBoard();
        std::vector<Piece*> pieces;
        for (int i = 0; i < 5; ++i) {
            const float y = i < c.upper ? 100.0f : -100.0f;
            pieces.push_back(board.CreateBlock(101, {-300.0f + 150.0f * static_cast<float>(i), y}));
        }
        Piece* held = Hold(board.CreateBlock(101, {300.0f, -100.0f}));
        Frames(1);
        board.Fan().OnFunButton();
        Frames(1);
        // Falling changes only the vertical speed, so sideways speed is the sign of a push.
        EXPECT_EQ(pieces[0]->Body()->Velocity().x != 0.0f, c.pushed) << c.upper << " of 5 up";
        EXPECT_EQ(held->Body()->Velocity().x, 0.0f) << "a held piece is never pushed";
    }
}

TEST_F(BoardTapTest, TheFansSideFollowsItsShareOfPushesToTheRight) {
    Board& board = NewBoard();
    struct Case {
        int32_t range;
        int32_t side;
    };
    for (const Case c : {Case{0, -1}, Case{10, 1}}) {
        // At 0 the side is -1 on each draw and at 10 it is 1, so at these two ends chance has no
        // say and twenty draws must agree. The larger value favours the right, whatever the
        // field's name suggests.
        board.Fan().fanLeftRange = c.range;
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(board.Fan().GetRandHarf(), c.side) << c.range;
        }
    }
}

}  // namespace BoardTapTests
}  // namespace
