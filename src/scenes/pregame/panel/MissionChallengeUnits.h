#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "player/teams/Unit.h"

namespace Brevant::App::PreGame {

// The chosen team on its small stage: the name, each member's photo-studio model on a plate in the
// costume's colours, the levels, the event and mission boost marks, the requirement button and the
// buttons to edit the team and to see the event's boosted members. A long press on a member opens its
// information. The edit button asks the screen through `EditRequested`.
class MissionChallengeUnits : public Engine::Component {
public:
    static constexpr std::int32_t Positions = 3;
    // One position's parts: leader, support 1, support 2.
    struct Position {
        Engine::Ref<Engine::Transform> transModel;
        Engine::Ref<Engine::Renderer> modelStageRenderer;
        Engine::Ref<Engine::SceneObject> bonusIconSmall;
        Engine::Ref<Engine::SceneObject> bonusIconLarge;
        Engine::Ref<Engine::SceneObject> bonusIconMission;
        Engine::Ref<Engine::TextWidget> textLv;
    };

    void SetTeam(ClientData::Unit* team);
    void SetMacaronBonusIcon(ClientData::Unit* team);
    void SetMissionnBonusIcon(ClientData::Unit* team);
    void SetActiveRequirement(bool isActive);
    void OnClickEdit();
    void OnClickvemtMenberList();
    // 0 leader, 1 support 1, 2 support 2.
    void OnLongClickChara(std::int32_t iNo);

    Engine::Ref<Engine::TextWidget> partyNameText;
    std::array<Position, Positions> positions;
    Engine::Ref<Engine::SceneObject> objRequirmentButton;
    Engine::Ref<Engine::SceneObject> objEditRequriement;
    Engine::Ref<Engine::SceneObject> objEventMemberButton;
    Engine::Signal<> EditRequested;
    Engine::Ref<Engine::SceneObject> model;
    ClientData::Unit* unit = nullptr;

private:
    void refreshLevels();
    void placeModel(std::int32_t position, Engine::SceneObject* made);
};

}  // namespace Brevant::App::PreGame
