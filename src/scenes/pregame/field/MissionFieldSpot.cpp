/*
 * Turns a mission into what its spot shows and decides what a tap on it does. Each SetMission
 * overload works out whether its kind of mission is open and may be challenged, then passes both
 * answers to showMission, which stores them and updates the icons, number and picture.
 * OnClickPoint reads the stored answers later, so a spot refuses taps until a mission has been
 * set.
 */
#include "scenes/pregame/field/MissionFieldSpot.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/LayoutRect.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using Core::Manager::DataManager;
using UI::SetActiveIfPresent;

void placeOnPoint(Engine::Transform* marker, Engine::Transform* point) {
    marker->SetParent(point, false);
    // Reset after the change of parent, since these values are relative to the new one. The scale
    // matters too: a marker shrunk by PlayOut is full size again here.
    marker->SetLocalPosition({});
    marker->SetLocalEulerAngles({});
    marker->SetLocalScale(Engine::Vec3::One());
}

}  // namespace

void MissionFieldSpot::Init(CurveLayout* parent, std::int32_t index, float spacingX) {
    curveLayout = parent;
    Index = index;
    OriginPos = GetTransform()->LocalPosition();
    SpacingX = spacingX;
}

void MissionFieldSpot::SetMission(const std::shared_ptr<ClientData::Mission::MusicMission>& mission) {
    bool open = true;
    auto& data = DataManager::Instance();
    if (data.Tutorial().IsTutorialStagePlaying) {
        const std::int32_t cleared =
            data.GetClearMissionCount(mission->StageId(), false, Define::GameDefine::StageType::Normal);
        // During the tutorial stage only the cleared missions and the next one are open: with 2
        // cleared, ids up to 3.
        open = cleared + 1 >= mission->MissionId();
    }
    showMission(mission, open, open);
}

void MissionFieldSpot::SetMission(const std::shared_ptr<ClientData::Mission::SecretMission>& mission) {
    const bool open = mission->IsStartableFromPuzzle();
    // A completed secret mission still looks unlocked but can't be challenged again.
    showMission(mission, open, open && !mission->IsComplete());
}

void MissionFieldSpot::SetMission(const std::shared_ptr<ClientData::Mission::ExMission>& mission) {
    showMission(mission, true, true);
}

void MissionFieldSpot::showMission(std::shared_ptr<MissionBase> mission, bool unlocked, bool challengeable) {
    missionData = std::move(mission);
    isUnLock = unlocked;
    isChallengeable = challengeable;
    // Read through missionData, as the parameter was moved from above; the mission must not be
    // null.
    const bool complete = missionData->IsComplete();
    SetActiveIfPresent(lockedIcon, !unlocked);
    SetActiveIfPresent(clearedIcon, complete);
    if (missionNo) {
        missionNo->SetText(std::to_string(missionData->MissionId()));
    }
    if (spotImage) {
        spotImage->SetColor(unlocked ? Engine::Color{1, 1, 1, 1} : colorWhenLock);
        spotImage->SetSprite(complete ? clearImage : normalImage);
    }
}

MissionFieldUnit* MissionFieldSpot::CreateUnits() {
    // The old marker goes first, even when there is no prefab to make a new one from.
    if (unitsObj) {
        Engine::Destroy(unitsObj->GetSceneObject());
        unitsObj = nullptr;
    }
    if (!unitPrefab) {
        return nullptr;
    }
    Engine::Transform* point = CharactorPoint ? CharactorPoint.Get() : GetTransform();
    Engine::SceneObject* made = unitPrefab->Instantiate(point);
    auto* marker = made->GetComponent<MissionFieldUnit>();
    if (!marker) {
        marker = made->AddComponent<MissionFieldUnit>();
    }
    placeOnPoint(made->GetTransform(), point);
    marker->SetCurrentTeam();
    unitsObj = marker;
    return marker;
}

void MissionFieldSpot::SetHierarchyUnits(MissionFieldUnit* units) {
    if (!units) {
        // Null leaves the marker the spot already has.
        return;
    }
    placeOnPoint(units->GetTransform(), CharactorPoint ? CharactorPoint.Get() : GetTransform());
    unitsObj = units;
}

void MissionFieldSpot::DefaultColor() {
    if (spotImage) {
        // Ignores the lock and the clear; the next SetMission brings their look back.
        spotImage->SetSprite(normalImage);
        spotImage->SetColor({1, 1, 1, 1});
    }
}

void MissionFieldSpot::CharaPointActivity(bool activity) {
    if (CharactorPoint && CharactorPoint->GetSceneObject()->ActiveSelf() != activity) {
        CharactorPoint->GetSceneObject()->SetActive(activity);
    }
}

void MissionFieldSpot::ActivityClearIcon(bool isActivity) {
    SetActiveIfPresent(clearedIcon, isActivity);
}

void MissionFieldSpot::ShowEffect(bool isShow) {
    // Written only on a change: the focus pass runs every frame.
    Engine::SceneObject* effect = effectMission.Get();
    if (effect && effect->ActiveSelf() != isShow) {
        effect->SetActive(isShow);
    }
}

void MissionFieldSpot::SetActive(bool isActive) {
    GetSceneObject()->SetActive(isActive);
}

void MissionFieldSpot::OnClickPoint() {
    const auto sound = [this](Preset preset) {
        if (playSound) {
            playSound(preset);
        } else {
            Core::Manager::SoundManager::PlayPreset(preset);
        }
    };
    if (!IsChallengeable()) {
        sound(Preset::SeCancel);
        return;
    }
    sound(Preset::SeSelect);
    // The first tap on a spot out of focus only moves the focus there; a tap on the focused one
    // starts the challenge. A spot without a curve layout goes straight to the challenge.
    if (curveLayout && curveLayout->Index != Index) {
        if (fieldController) {
            fieldController->MoveIndex(Index);
        }
        return;
    }
    if (onChallenge && missionData) {
        // Mission ids count from 1 and the callback from 0, so id 5 is passed as 4.
        onChallenge(missionData->MissionId() - 1);
    }
}

}  // namespace Brevant::App::PreGame
