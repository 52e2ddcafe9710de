/*
 * Puts a team's name, models, plates, levels and bonus marks into three fixed positions, skipping
 * any member or widget that is absent. SetTeam keeps the raw team pointer, and both the level
 * refresh and the long press read it later, so the team has to stay alive until another SetTeam
 * replaces it. Name and levels are written directly, while models come in through load callbacks
 * that end in placeModel. The two bonus methods work on the team passed to them and leave the kept
 * one alone.
 */
#include "scenes/pregame/panel/MissionChallengeUnits.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "assets/loaders/catalog/Sprawl3DStageTexture.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberController.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using Core::Manager::DataManager;
using Mode = Define::GameDefine::GameMode;
using UI::SetActiveIfPresent;

// A model draws by its own sorting, not in the order of the canvas's parts, which would draw the stage over it:
// it is sorted just over the canvas the stage is drawn on.
void drawOverStage(Engine::SceneObject& model) {
    // The search goes up from the model, so the model has to be parented under the panel before
    // this runs; with no canvas found it keeps its own sorting.
    const Engine::Canvas* canvas = model.GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* sorting = canvas ? canvas->SortingCanvas() : nullptr;
    if (!sorting) {
        return;
    }
    for (Engine::Renderer* renderer : model.GetComponentsInChildren<Engine::Renderer>(true)) {
        renderer->SetSortingLayerName(sorting->SortingLayerName());
        // With the canvas at order 4, each renderer found gets 5, so the order no longer tells the
        // model's own parts apart.
        renderer->SetSortingOrder(sorting->SortingOrder() + 1);
    }
}

// Both bonus methods ask this: one then treats the play as no event, the other leaves its marks
// untouched.
bool onTutorialStage() {
    return DataManager::Instance().SellectedStageMstId == ClientData::Tutorial::TutorialMissionStageId;
}

}  // namespace

void MissionChallengeUnits::SetTeam(ClientData::Unit* team) {
    // Stored before the null check, so that a null team also stops the level refresh and the long
    // press from reading the former one.
    unit = team;
    if (!team) {
        return;
    }
    if (partyNameText) {
        partyNameText->SetText(team->Name);
    }
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    for (std::int32_t i = 0; i < Positions; ++i) {
        ClientData::Member* member = team->Members[static_cast<std::size_t>(i)];
        if (!member || !assets) {
            continue;
        }
        // The load may end after the panel is gone, so the callback holds a Ref and tests it
        // instead of using this; the position is captured by value.
        assets->Sprawl3D()->LoadAsset(
            member->MemberId(), [self = Engine::Ref<MissionChallengeUnits>(this), i](const auto& loaded) {
                // A load that brings nothing keeps the model standing there.
                if (self && loaded) {
                    self->placeModel(i, loaded->Instantiate());
                }
            });
        // The model is looked up by member id, but the plate by costume id.
        if (const auto& plate = positions[static_cast<std::size_t>(i)].modelStageRenderer) {
            assets->SprawlStageTexture()->ReplaceSprawlStage(member->CostumeId(), plate, "", nullptr);
        }
    }
    refreshLevels();
}

void MissionChallengeUnits::placeModel(std::int32_t position, Engine::SceneObject* made) {
    Engine::Transform* parent = positions[static_cast<std::size_t>(position)].transModel.Get();
    if (!made || !parent) {
        return;
    }
    // Each old child is detached before it is destroyed: the loop runs until the child count is
    // zero and so does not depend on when Destroy takes effect.
    while (parent->ChildCount() > 0) {
        Engine::Transform* old = parent->GetChild(0);
        old->SetParent(nullptr);
        Engine::Destroy(old->GetSceneObject());
    }
    made->GetTransform()->SetParent(parent, false);
    // Has to follow SetParent, since the canvas is found through the new parent.
    drawOverStage(*made);
    // One field serves all positions, so it ends up with the model placed last, which depends on
    // the order in which the loads end.
    model = made;
}

// Runs from SetTeam and again when a member's information closes, so a level changed in between is
// shown.
void MissionChallengeUnits::refreshLevels() {
    if (!unit) {
        return;
    }
    for (std::int32_t i = 0; i < Positions; ++i) {
        const ClientData::Member* member = unit->Members[static_cast<std::size_t>(i)];
        const auto& text = positions[static_cast<std::size_t>(i)].textLv;
        if (member && text) {
            text->SetText("Lv" + std::to_string(member->Source()->Level()));
        }
    }
}

void MissionChallengeUnits::SetMacaronBonusIcon(ClientData::Unit* team) {
    auto& data = DataManager::Instance();
    const bool eventPlay =
        (data.GameMode == Mode::Macaron || data.GameMode == Mode::Tower) && !onTutorialStage();
    // Members are given a pointer to this local list, which is valid only until the method
    // returns.
    std::vector<ClientData::Missions::EventEffect> boosts;
    if (eventPlay && team) {
        boosts = data.GetMissions().GetActiveEventBoosts();
    }
    if (team) {
        for (std::int32_t i = 0; i < Positions; ++i) {
            ClientData::Member* member = team->Members[static_cast<std::size_t>(i)];
            const Position& at = positions[static_cast<std::size_t>(i)];
            if (member && at.bonusIconSmall && at.bonusIconLarge) {
                // Outside event play the pointer is null rather than the address of an empty list,
                // which keeps "no event" apart from "an event with no active boosts".
                member->SetEventBoostIconWithMaster(eventPlay ? &boosts : nullptr, *at.bonusIconSmall,
                                                    *at.bonusIconLarge);
            }
        }
    }
    // Follows the mode alone: the button shows in event play even when the team is null.
    SetActiveIfPresent(objEventMemberButton, eventPlay);
}

void MissionChallengeUnits::SetMissionnBonusIcon(ClientData::Unit* team) {
    const auto& data = DataManager::Instance();
    const Mode mode = data.GameMode;
    // In these modes, on the tutorial stage or without a team, the marks stay as they were; they
    // are not switched off.
    if (mode == Mode::Macaron || mode == Mode::MacaronBonusStage || mode == Mode::Tower ||
        mode == Mode::ScoreAttack || !team || onTutorialStage()) {
        return;
    }
    // A stage's costume is the thousands of its id.
    const std::int32_t costume = data.SellectedStageMstId / 1000;
    for (std::int32_t i = 0; i < Positions; ++i) {
        const ClientData::Member* member = team->Members[static_cast<std::size_t>(i)];
        const auto& mark = positions[static_cast<std::size_t>(i)].bonusIconMission;
        if (member && mark) {
            // A selected stage id of 12034 gives costume 12, so only members wearing costume 12
            // are passed true.
            ClientData::Member::SetMissionBoostIcon(*mark, member->CostumeId() == costume);
        }
    }
}

void MissionChallengeUnits::SetActiveRequirement(bool isActive) {
    SetActiveIfPresent(objRequirmentButton, isActive);
    SetActiveIfPresent(objEditRequriement, isActive);
}

void MissionChallengeUnits::OnClickEdit() {
    EditRequested.Emit();
}

void MissionChallengeUnits::OnClickvemtMenberList() {
    Scenes::PreGame::UIPopupEventMemberController::Open();
}

void MissionChallengeUnits::OnLongClickChara(std::int32_t iNo) {
    if (iNo < 0 || iNo >= Positions) {
        Debug::LogError("Invalid Member Index!");
        return;
    }
    // Null when no team is kept or the position is empty.
    ClientData::Member* member = unit ? unit->Members[static_cast<std::size_t>(iNo)] : nullptr;
    using Info = UI::MemberInfomation::UIMemberInfomationController;
    Info* panel = Info::Create(member, true, Info::Mode::Normal, false);
    if (!panel) {
        return;
    }
    // The handler destroys the information panel itself and then rereads the levels. The two Refs
    // are tested separately, as either object may be gone first.
    panel->EventOnEnd = [self = Engine::Ref<MissionChallengeUnits>(this),
                         closing = Engine::Ref<Info>(panel)](const Info::MemberPtr&) {
        if (closing) {
            Engine::Destroy(closing->GetSceneObject());
        }
        if (self) {
            self->refreshLevels();
        }
    };
}

}  // namespace Brevant::App::PreGame
