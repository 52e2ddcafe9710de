/*
 * Builds a puzzle view wired to real parts and offers helpers that lay pieces on a board and merge
 * them into groups. SetUp creates the parts first, then assigns them to the view's fields and
 * gives it a six-level chain table. Calls on the main UI and the effect manager are recorded, so
 * tests can see what the view asked of them. Pieces start in groups of their own, and a test calls
 * MergeAll once they are laid to join those that connect.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/skills/support/SupportSkillIcons.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/effects/StageBgView.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UIPuzzle.h"
#include "puzzle/view/UISupportSkill.h"

namespace ViewTests {

using namespace Brevant::Scenes::Puzzle;

// Chain levels from 2, 5, 8, 11, 15 and 20 pieces, each row's pop-up sizes telling the rows apart.
inline std::shared_ptr<PuzzleParameter> SixLevels() {
    auto table = std::make_shared<PuzzleParameter>();
    const int32_t chains[] = {2, 5, 8, 11, 15, 20};
    for (int32_t level = 0; level < 6; ++level) {
        // Both sizes grow by 10 a level: level 0 gets 2 pieces with sizes 60 and 40, level 5 gets
        // 20 pieces with sizes 110 and 90.
        table->ChainLevelParams.push_back({level, chains[level], 60 + 10 * level, 40 + 10 * level});
    }
    return table;
}

// The puzzle scene's view with every part it reaches, the board's "Line" layer named as the board names
// it, and pieces placed by hand into groups.
class ViewFixture : public StageTests::StageFixture {
protected:
    void SetUp() override {
        StageTests::StageFixture::SetUp();
        // The layer is named only if no layer has the name yet, so a number given to "Line"
        // elsewhere is left alone.
        if (Engine::Layers::NameToLayer("Line") < 0) {
            Engine::Layers::SetName(9, "Line");
        }
        Engine::SceneObject* root = Engine::SceneObject::Create("ScenePuzzleView");
        view = root->AddComponent<ScenePuzzleView>();
        main = Engine::SceneObject::Create("UIGameMain")->AddComponent<UIGameMain>();
        main->RecordCalls(true);
        effects = Engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
        effects->RecordCalls(true);
        puzzleUI = Engine::SceneObject::Create("UIPuzzle")->AddComponent<UIPuzzle>();
        stageBg = Engine::SceneObject::Create("StageBg")->AddComponent<StageBgView>();
        // The animators are assigned directly, so both backgrounds count as loaded and no test has
        // to wait for a loader.
        stageBg->animator = BgAnimator("background");
        stageBg->animatorEffect = BgAnimator("background effect");
        supportSkill = Engine::SceneObject::Create("UISupportSkill")->AddComponent<UISupportSkill>();
        // The loop takes each slot by reference; a copy would leave the strip's own icons unset.
        for (auto& icon : supportSkill->icons) {
            icon = SupportSkillTests::MakeSupportSkillIcon();
        }
        view->_mainUI = main;
        view->_effectManager = effects;
        view->_puzzleUI = puzzleUI;
        view->_stageBg = stageBg;
        view->_supportSkillUI = supportSkill;
        // The three targets stand at different positions, so a test can tell from a goal which
        // meter was aimed at.
        view->_lightSphereTrans = Target("FeverMeter", {-300, 600, 0});
        view->_lightSphereCenterTrans = Target("SkillMeter", {300, 600, 0});
        view->_lightMacaronBonusGuageTrans = Target("MacaronGauge", {0, 640, 0});
        view->_lineObjTrans = Engine::SceneObject::Create("Lines", root->GetTransform())->GetTransform();
        view->SetPuzzleParam(SixLevels());
    }

    // A loaded background's state machine: one still state and the integer "bgAnim".
    static Engine::StateAnimator* BgAnimator(const char* name) {
        Engine::AnimatorLayer layer;
        // The state needs no clip, since the tests read back the integer and not a pose.
        layer.states = {{"Normal", nullptr}};
        auto* animator = Engine::SceneObject::Create(name)->AddComponent<Engine::StateAnimator>();
        animator->SetGraph(std::make_shared<Engine::AnimationGraph>(
            std::vector<Engine::AnimatorParameter>{{"bgAnim", Engine::AnimatorParameterKind::Int}},
            std::vector<Engine::AnimatorLayer>{layer}));
        return animator;
    }
    int BgAnim() const { return stageBg->animator->GetInteger("bgAnim"); }
    int BgEffectAnim() const { return stageBg->animatorEffect->GetInteger("bgAnim"); }

    static Engine::Transform* Target(const char* name, Engine::Vec3 at) {
        Engine::Transform* target = Engine::SceneObject::Create(name)->GetTransform();
        target->SetPosition(at);
        return target;
    }

    // A normal piece of the member at (x, y), with an outline, in a group of its own.
    BlockItem* Piece(int32_t member, float x, float y) {
        auto* object = Engine::SceneObject::Create("piece", board->GetTransform());
        // Held in place: the tests step frames and the pieces must stay where they were laid.
        object->AddComponent<Engine::PhysicsBody>()->SetType(Engine::BodyType::Kinematic);
        auto* piece = object->AddComponent<BlockItem>();
        piece->sprites.outline =
            Engine::SceneObject::Create("Outline", object->GetTransform())->AddComponent<Engine::WorldSprite>();
        piece->SetMemberID(member);
        piece->SetPos(x, y);
        // The piece joins the groups last, when its member and position are set, which are what a
        // later merge has to go by.
        groups.AddNewGroup(piece);
        return piece;
    }

    // A row of `count` pieces of the member, `apart` units from each other along x.
    std::vector<BlockItem*> Row(int32_t member, int32_t count, float x, float y, float apart = 60.0f) {
        std::vector<BlockItem*> row;
        for (int32_t i = 0; i < count; ++i) {
            row.push_back(Piece(member, x + apart * static_cast<float>(i), y));
        }
        return row;
    }

    // The board's merge walk.
    void MergeAll() {
        for (int32_t index = 0; index < groups.Count();) {
            // The index moves on only when the group at it has nothing more to join. After a join
            // the same index is tried again, because the grown group may now reach others and the
            // count may have shrunk.
            if (!groups.Connection(groups.Item(index))) {
                ++index;
            }
        }
    }

    // Searches by the piece's address, not its member, as several pieces can share a member.
    // Merging can change the answer, so look the group up after MergeAll. A piece in no group
    // throws, which fails the test instead of returning a reference to nothing.
    const BlockGroup& GroupOf(const BlockItem* piece) const {
        for (int32_t index = 0; index < groups.Count(); ++index) {
            for (const BlockItem* member : groups.Item(index)->Blocks) {
                if (member == piece) {
                    return *groups.Item(index);
                }
            }
        }
        throw std::out_of_range("the piece is in no group");
    }

    // Reads the outline's colour; the piece must have an outline, as those made by Piece do.
    static Engine::Color Edge(const BlockItem* piece) { return piece->sprites.outline->GetColor(); }

    // Created with the fixture object itself, before SetUp runs, so it is there for Piece to use
    // as a parent.
    Engine::SceneObject* board = Engine::SceneObject::Create("board");
    BlockGroupContainer groups;
    ScenePuzzleView* view = nullptr;
    UIGameMain* main = nullptr;
    EffectManager* effects = nullptr;
    UIPuzzle* puzzleUI = nullptr;
    StageBgView* stageBg = nullptr;
    UISupportSkill* supportSkill = nullptr;
};

}  // namespace ViewTests
