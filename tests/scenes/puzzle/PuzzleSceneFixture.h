#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "engine/scene/SceneObject.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "scenes/puzzle/ScenePuzzleBuilder.h"
#include "scenes/puzzle/modes/ModeConductorImpls.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/result/ResultSceneFixture.h"
#include "storage/records/LocalDBManager.h"
#include "ui/widgets/SceneChange.h"

namespace PuzzleSceneTests {

using Brevant::Scenes::Puzzle::ScenePuzzle;
using Brevant::Scenes::Puzzle::ScenePuzzleArgs;
using Mode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;
using Sound = Brevant::Define::SoundDefine;
using Arrival = ResultSceneTests::Arrival;
using ResultSceneTests::ArrivalController;

// A logged-in client past the tutorial whose puzzle scene is the game's own, on the board package the
// content build made, and whose result scene and home only note their arrival. The stage's sounds are
// kept in order, and the end and encore paths answer with the local server's samples.
class PuzzleSceneFixture : public ServiceTests::ServiceFixture {
protected:
    static constexpr float kDelta = 1.0f / 60.0f;
    static constexpr std::int64_t kSeedSecond = 1700000000;

    void SetUp() override {
        ServiceFixture::SetUp();
        ArrivalController::arrivals.clear();
        Engine::SceneManager::Register(ScenePuzzle::SceneName,
                                       Brevant::Scenes::Puzzle::ScenePuzzleBuilder::Build);
        for (const char* name : {"GameResult", "Home"}) {
            Engine::SceneManager::Register(std::string("Scene") + name, [name] {
                Engine::SceneObject::Create(std::string(name) + "Controller")->AddComponent<ArrivalController>(name);
            });
        }
        // The board's package and the balance tables, where the application carries them.
        const std::filesystem::path streaming(Engine::ApplicationFolders::StreamingAssetsPath());
        std::filesystem::create_directories(streaming);
        for (const char* folder : {"puzzle", "scenes"}) {
            std::filesystem::copy(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" / folder, streaming / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        Brevant::Scenes::Puzzle::ModeConductorImpls::Bind();
        Brevant::Core::Manager::ApplicationManager::Instance()->IsReady = true;
        pastTheTutorial();
        for (const char* path : {"/api/mission/result_puzzle", "/api/score_attack/result_puzzle",
                                 "/api/event/result_event_mission", "/api/event/result_event_tower_mission",
                                 "/api/puzzle_middle/encore", "/api/home/get_basic_data_after_puzzle"}) {
            sample(path);
        }
    }

    static void pastTheTutorial() {
        auto& tutorial = Brevant::Core::Manager::DataManager::Instance().Tutorial();
        tutorial.IsTutorialEnd = true;
        tutorial.IsTutorialStageEnd = true;
    }

    // A team of three stand-in members, leader first; a zero in teamMemberIds leaves its place empty.
    std::shared_ptr<Brevant::App::ClientData::Unit> team() {
        auto unit = std::make_shared<Brevant::App::ClientData::Unit>();
        std::vector<Brevant::App::ClientData::Member*> places;
        for (std::size_t i = 0; i < teamMemberIds.size(); ++i) {
            if (teamMemberIds[i] == 0) {
                places.push_back(nullptr);
                continue;
            }
            members_.push_back(std::make_unique<Brevant::App::ClientData::Member>(
                teamMemberIds[i], 201 + static_cast<std::int32_t>(i)));
            places.push_back(members_.back().get());
        }
        unit->SetLeader(places[0]);
        unit->SetSupport1(places[1]);
        unit->SetSupport2(places[2]);
        return unit;
    }

    std::shared_ptr<ScenePuzzleArgs> args(Mode mode, Brevant::App::PreGame::PuzzleItemList items = {}) {
        Brevant::App::ClientData::Music::StageRow row;
        row.stageMstId = 20001001;
        return std::make_shared<ScenePuzzleArgs>(StageType::Normal, std::make_shared<Brevant::App::ClientData::Music>(row),
                                                 team(), nullptr, std::move(items),
                                                 Brevant::App::GameResult::Missions(), mode, 0);
    }

    // Opens the puzzle scene and steps until its play is ready to start.
    ScenePuzzle& open(std::shared_ptr<ScenePuzzleArgs> start) {
        SetServerSeconds(kSeedSecond);
        tapClock_ = 0;
        tapDown_ = false;
        // Every play of the application starts behind the closed curtain and waits for it to open; a
        // session's first play would otherwise open a second earlier than the later ones.
        bool closed = false;
        Brevant::UI::SceneChange::SetEnable(true, [&closed] { closed = true; });
        stepUntil([&closed] { return closed; }, 600);
        Brevant::Core::Manager::ScreenTransitionManager::SwitchStart(
            Brevant::Core::Scene::SceneSwitch::SceneLevel::Puzzle, 0, std::move(start));
        for (int i = 0; i < 600 && !(scene() && scene()->Board()); ++i) {
            step();
        }
        // The application root binds the stage's sounds at its start; these keep them instead.
        Brevant::Scenes::Puzzle::StageServices::Links links;
        links.playPreset = [this](Sound::MainPuzzle preset) { presets.push_back(preset); };
        links.playMainPreset = [this](Sound::MainPreset preset) { mainPresets.push_back(preset); };
        links.isTutorialEnd = [] { return Brevant::Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd; };
        Brevant::Scenes::Puzzle::StageServices::Bind(std::move(links));
        EXPECT_NE(scene(), nullptr);
        return *scene();
    }

    // Stores master rows and expands the table from them.
    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        // The rows are written on the database's thread, which a loaded machine (a sanitizer build among
        // many tests) can hold past 600 quick frames: the wait is also bounded by the clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const auto filled = [&] { return table.GetCount() == static_cast<int>(rows.size()); };
        for (int frame = 0; !filled() && (frame < 600 || std::chrono::steady_clock::now() < deadline); ++frame) {
            step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(filled());
    }

    static ScenePuzzle* scene() { return Engine::SceneObject::FindComponentOfType<ScenePuzzle>(); }

    static void step(float delta = kDelta) { Brevant::Scenes::Puzzle::PlayDriver::Step(delta); }
    // Frames until the condition holds; false when it never did.
    static bool stepUntil(const std::function<bool()>& condition, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            step();
        }
        return condition();
    }
    static bool playing() { return scene() && scene()->State() == ScenePuzzle::E_GameState::eMain; }
    static bool arrivedAt(const std::string& name) {
        for (const Arrival& arrival : ArrivalController::arrivals) {
            if (arrival.scene == name) {
                return true;
            }
        }
        return false;
    }

    static void SetServerSeconds(std::int64_t seconds) {
        Engine::MonotonicClock::FreezeForTests();
        Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(
            Solvane::DateTime::UnixEpochTicks + seconds * 10'000'000, Solvane::DateTimeKind::Utc));
    }

    // Every `every` frames a tap on the first grouped piece, lifted two frames later; frames counted
    // from the first call. Only frames of play count, as the recorded ones do.
    void scriptedTaps(ScenePuzzle& play, int every = 30) {
        if (Brevant::Scenes::Puzzle::PlayDriver::IsWaitFrame()) {
            return;
        }
        const int at = tapClock_++ % every;
        if (at == 0 && play.Board() && play.boardCamera) {
            for (const auto* piece : play.Board()->Blocks()) {
                if (piece->Group()) {
                    const Engine::Vec3 screen = play.boardCamera->WorldToScreenPoint(piece->Position());
                    tapAt_ = screen;
                    Engine::Input::InjectTouchDown(1, screen.x, screen.y);
                    tapDown_ = true;
                    break;
                }
            }
        } else if (at == 2 && tapDown_) {
            Engine::Input::InjectTouchUp(1, tapAt_.x, tapAt_.y);
            tapDown_ = false;
        }
    }

    // The team's members, leader first.
    std::array<std::int32_t, 3> teamMemberIds{20001201, 20001202, 20001203};
    std::vector<Sound::MainPuzzle> presets;
    std::vector<Sound::MainPreset> mainPresets;

private:
    std::vector<std::unique_ptr<Brevant::App::ClientData::Member>> members_;
    int tapClock_ = 0;
    bool tapDown_ = false;
    Engine::Vec3 tapAt_{};
};

}  // namespace PuzzleSceneTests
