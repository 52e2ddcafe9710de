/*
 * Builds a live mission field for tests to act on. SetUp makes a canvas, instantiates the field
 * template under it and keeps plain pointers to the controller, the view and the curve layout. The
 * sound and challenge callbacks are replaced by ones that append to vectors, so a test can compare
 * what was triggered and in which order. A test fills the field through Show, which also lets
 * frames pass, and then reads the layout or touches a spot.
 */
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
#include "scenes/pregame/field/FieldMissions.h"
#include "ui/PopupFixture.h"

namespace FieldTests {

using Brevant::App::PreGame::CurveLayout;
using Brevant::App::PreGame::MissionFieldController;
using Brevant::App::PreGame::MissionFieldLogic;
using Brevant::App::PreGame::MissionFieldTemplate;
using Brevant::App::PreGame::MissionFieldView;
using Brevant::Core::Manager::DataManager;
using Preset = Brevant::Define::SoundDefine::MainPreset;

// The field's screen part on a touch canvas in the middle of a 1000 by 2000 screen, over a popup layer;
// its sounds are listed in `sounds`.
class FieldFixture : public UITests::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
        // The cached mission is static and outlives a scene, so one left by an earlier test would
        // be taken for the mission just played.
        MissionFieldLogic::lastCache().reset();
        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
        Engine::SceneObject* made = MissionFieldTemplate::Make()->Instantiate(canvas->GetTransform());
        controller = made->GetComponent<MissionFieldController>();
        view = made->GetComponent<MissionFieldView>();
        layout = view->curveLayout.Get();
        // One listener serves the view and the spots, so their sounds land in a single list in the
        // order they were played.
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

    static std::shared_ptr<Brevant::App::PreGame::ScenePreGameArgs> PreGameArgs(bool areaComplete = false) {
        return Brevant::App::PreGame::ScenePreGameArgs::CreatePreGame(
            nullptr, nullptr, Brevant::Define::GameDefine::GameMode::Mission, 1, nullptr, true, false, areaComplete);
    }

    // The field filled with the missions, focused on pointIndex (or its own choice below 0), settled.
    void Show(MissionList missions, std::int32_t pointIndex = -1, bool areaComplete = false) {
        // The argument object is a temporary that lives until this call returns.
        controller->SetMissions(std::move(missions), *PreGameArgs(areaComplete), false, pointIndex);
        Frames(40);
    }

    // The screen point of spot `position` as the content stands now.
    Engine::Vec2 SpotOnScreen(std::int32_t position) const {
        // Positions count from 0, so mission 4 of the first page is position 3. There is no range
        // check: the caller must stay within the spot list.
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
