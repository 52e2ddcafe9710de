#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/MissionFieldLogic.h"
#include "scenes/pregame/field/MissionFieldTemplate.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "storage/master/StageMasters.h"
#include "ui/PopupFixture.h"

namespace FieldTests {

using Brevant::App::PreGame::CurveLayout;
using Brevant::App::PreGame::MissionFieldController;
using Brevant::App::PreGame::MissionFieldLogic;
using Brevant::App::PreGame::MissionFieldTemplate;
using Brevant::App::PreGame::MissionFieldView;
using Brevant::Core::Manager::DataManager;
using MissionList = MissionFieldLogic::MissionList;
using MusicMission = Brevant::App::ClientData::Mission::MusicMission;
using SecretMission = Brevant::App::ClientData::Mission::SecretMission;
using ExMission = Brevant::App::ClientData::Mission::ExMission;
using Preset = Brevant::Define::SoundDefine::MainPreset;

inline constexpr std::int32_t kStage = 20001001;
inline constexpr float kPitch = MissionFieldTemplate::SpotSide + MissionFieldTemplate::Spacing;

// Stage mission `id` with a goal of 10, done when complete.
inline std::shared_ptr<MusicMission> StageMission(std::int32_t id, bool complete, std::int32_t stage = kStage) {
    Brevant::Data::TypeMap::MasterData::MissionStageMst row;
    row.missionStageMstId = stage % 1000 * 1000 + id;
    row.stageId = stage;
    row.missionId = id;
    row.periodCount = 2;
    row.actionTarget = R"({"value":{"score":10}})";
    auto mission = MusicMission::FromMst(row);
    mission->SetProgressCurrent(complete ? 10 : 0);
    return mission;
}

inline std::shared_ptr<SecretMission> Secret(std::int32_t id, bool open, bool complete) {
    Brevant::Data::TypeMap::MasterData::MissionSecretMst row;
    row.missionSecretMstId = id;
    row.stageId = kStage;
    row.missionId = id;
    row.actionTarget = R"({"value":{"gold":10}})";
    auto mission = SecretMission::FromMst(row, open ? 1 : 0);
    mission->SetProgressCurrent(complete ? 10 : 0);
    return mission;
}

inline std::shared_ptr<ExMission> Extra(std::int32_t id, bool complete) {
    Brevant::Data::TypeMap::MasterData::MissionExtraMst row;
    row.missionExtraMstId = id;
    row.stageId = kStage;
    row.missionId = id;
    row.actionTarget = R"({"value":{"score":10}})";
    auto mission = ExMission::FromMst(row);
    mission->SetProgressCurrent(complete ? 10 : 0);
    return mission;
}

// Missions 1 to count of the stage, the first `complete` of them complete.
inline MissionList StageMissions(std::int32_t count, std::int32_t complete) {
    MissionList missions;
    for (std::int32_t id = 1; id <= count; ++id) {
        missions.push_back(StageMission(id, id <= complete));
    }
    return missions;
}

// The field's screen part on a touch canvas in the middle of a 1000 by 2000 screen, over a popup layer;
// its sounds are listed in `sounds`.
class FieldFixture : public UITests::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
        MissionFieldLogic::lastCache().reset();
        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
        Engine::SceneObject* made = MissionFieldTemplate::Make()->Instantiate(canvas->GetTransform());
        controller = made->GetComponent<MissionFieldController>();
        view = made->GetComponent<MissionFieldView>();
        layout = view->curveLayout.Get();
        const auto listen = [this](Preset preset) { sounds.push_back(preset); };
        view->playSound = listen;
        for (auto& spot : layout->missionFildList) {
            spot->playSound = listen;
            spot->onChallenge = [this](std::int32_t index) { challenged.push_back(index); };
        }
        controller->Init(Brevant::Define::GameDefine::StageType::Normal);
    }
    void TearDown() override {
        MissionFieldLogic::lastCache().reset();
        PopupFixture::TearDown();
    }

    static std::shared_ptr<Brevant::App::PreGame::ScenePreGameController::Args> PreGameArgs(bool areaComplete = false) {
        return Brevant::App::PreGame::ScenePreGameController::Args::CreatePreGame(
            nullptr, nullptr, Brevant::Define::GameDefine::GameMode::Mission, 1, nullptr, true, false, areaComplete);
    }

    // The field filled with the missions, focused on pointIndex (or its own choice below 0), settled.
    void Show(MissionList missions, std::int32_t pointIndex = -1, bool areaComplete = false) {
        controller->SetMissions(std::move(missions), *PreGameArgs(areaComplete), false, pointIndex);
        Frames(40);
    }

    // The screen point of spot `position` as the content stands now.
    Engine::Vec2 SpotOnScreen(std::int32_t position) const {
        const Engine::Vec3 at = layout->missionFildList[static_cast<std::size_t>(position)]->GetTransform()->Position();
        return {at.x, at.y};
    }

    MissionFieldController* controller = nullptr;
    MissionFieldView* view = nullptr;
    CurveLayout* layout = nullptr;
    std::vector<Preset> sounds;
    std::vector<std::int32_t> challenged;
};

}  // namespace FieldTests
