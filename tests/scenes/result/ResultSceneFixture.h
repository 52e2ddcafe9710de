/*
 * Runs the result scene with its real controller, replaces the pre-game and home scenes by
 * recorders, and builds the plays, scores and arguments that open it. SetUp has to come first: it
 * registers the scenes, empties the shared arrival list and gives the local server a sample for
 * each return path. A test then makes a GameResult, wraps it with argsOf, passes it to open and
 * steps frames until arrived turns true. The arrival list is static, so a test that opens several
 * plays must clear it between them.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/scene/SceneBaseController.h"
#include "player/DataManager.h"
#include "player/result/GameResult.h"
#include "player/result/Score.h"
#include "scenes/SceneArrivals.h"
#include "scenes/result/ResultPageTemplates.h"
#include "scenes/result/SceneGameResultController.h"
#include "services/ServiceFixture.h"
#include "storage/records/LocalDBManager.h"

namespace ResultSceneTests {

using Brevant::App::ClientData::Helper;
using Brevant::App::ClientData::Music;
using Brevant::App::GameResult::GameResult;
using Brevant::App::GameResult::Missions;
using Brevant::App::GameResult::Reply;
using Brevant::App::GameResult::Score;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::ScreenTransitionManager;
using Brevant::Scenes::GameResult::SceneGameResultController;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;
using Mode = Brevant::Define::GameDefine::GameMode;
using Parameter = Brevant::Data::TypeMap::GameResult::Parameter;

using SceneTests::Arrival;
using SceneTests::ArrivalController;

// A logged-in, ready client whose result scene is the game's own and whose pre-game and home only note
// their arrival; the local server answers every path of the return chain with its samples.
class ResultSceneFixture : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The list outlives a single test, so an entry left by an earlier one would make arrived()
        // true before any scene was opened.
        ArrivalController::arrivals.clear();
        Engine::SceneManager::Register(SceneGameResultController::SceneName,
                                       SceneGameResultController::Build);
        // The recorders are registered as "ScenePreGame" and "SceneHome", but are built with the
        // short name, which is what tests compare with an arrival's scene. The lambda copies a
        // pointer to a string literal, so it stays valid after the loop.
        for (const char* name : {"PreGame", "Home"}) {
            Engine::SceneManager::Register(std::string("Scene") + name, [name] {
                Engine::SceneObject::Create(std::string(name) + "Controller")
                    ->AddComponent<ArrivalController>(name);
            });
        }
        Brevant::Core::Manager::ApplicationManager::Instance()->IsReady = true;
        // With a default answer on each path, a test overrides just the one it wants to refuse or
        // change.
        for (const char* path : ReturnChainPaths) {
            sample(path);
        }
    }

    static constexpr const char* AfterPuzzlePath = "/api/home/get_basic_data_after_puzzle";
    static constexpr const char* BoostCountPath = "/api/cheering_boost/select_cheering_boost_count";
    // The first two paths are asked whatever the mode; of the four after them a play asks the one
    // that belongs to its mode.
    static constexpr std::array<const char*, 6> ReturnChainPaths{AfterPuzzlePath,
                                                                 BoostCountPath,
                                                                 "/api/mission/prepare_puzzle",
                                                                 "/api/score_attack/prepare_puzzle",
                                                                 "/api/event/get_holding_event",
                                                                 "/api/event/get_holding_event_tower"};

    // With isFollow false the flow gets a follow page at its end, with true it has none. User id
    // 88 and member id 2001 are the values the request checks expect.
    static std::shared_ptr<Helper> helper(bool isFollow, std::int32_t memberId = 2001) {
        Helper::Record record;
        record.userId = 88;
        record.userName = "Rin";
        record.memberId = memberId;
        record.isFollow = isFollow;
        return std::make_shared<Helper>(record, Helper::FollowBonusGold{});
    }
    static std::shared_ptr<Music> stage(std::int32_t id, std::int32_t secretMissionId = 0) {
        Music::StageRow row;
        row.stageMstId = id;
        auto music = std::make_shared<Music>(row);
        music->SetSecretMissionId(secretMissionId);
        return music;
    }
    // An answer of the mode's kind with nothing in it.
    static Reply emptyReply(Mode mode) {
        // Mission, Secret and Extra share the mission answer through the default branch.
        switch (mode) {
            case Mode::ScoreAttack:
                return Parameter::ScoreAttack{};
            case Mode::Macaron:
            case Mode::MacaronBonusStage:
                return Parameter::Macaron{};
            case Mode::Tower:
                return Parameter::Tower{};
            default:
                return Parameter::Mission{};
        }
    }
    static std::shared_ptr<SceneGameResultController::Args> argsOf(std::shared_ptr<GameResult> result,
                                                                   std::uint64_t total = 1200,
                                                                   std::int32_t gold = 0,
                                                                   std::uint64_t highScore = 1000) {
        // The score reads the source through result, so it has to be built before result is moved
        // into the arguments below.
        auto score = std::make_shared<Score>(total, 0, gold, highScore, result->GetSource());
        return std::make_shared<SceneGameResultController::Args>(
            std::move(result), std::move(score), Brevant::Define::GameDefine::StageType::Normal);
    }
    // A null helper is allowed and stands for a play without one; the flow then has nobody to
    // offer for following.
    static std::shared_ptr<GameResult> resultOf(Mode mode, std::shared_ptr<Helper> lent,
                                                std::shared_ptr<Music> music = stage(101)) {
        return std::make_shared<GameResult>(emptyReply(mode), std::move(music), std::move(lent), Missions(),
                                            GameResult::MemberList{}, GameResult::MemberList{},
                                            std::vector<std::int32_t>{}, mode);
    }

    // Callers follow this with a wait on a page or on arrived().
    static void open(std::shared_ptr<SceneGameResultController::Args> args) {
        ScreenTransitionManager::SwitchStart(Level::GameResult, 0, std::move(args));
    }
    static bool arrived() { return !ArrivalController::arrivals.empty(); }
    // Stores the rows of a master table and waits until the table has loaded them.
    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        // Rows go in before Expand, which loads them. The wait wants exactly rows.size() entries,
        // so the table must hold no others: two rows over one older row would count three and
        // never match. A failed assertion leaves only this function, and the calling test runs on.
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
    // A finger put down and lifted at the middle of the laid-out target.
    static void tapOn(const Engine::SceneObject& target) {
        UiTests::Tap(UiTests::WorldBox(target.GetTransform()->GetLayoutRect()).Center());
    }

    // The API paths among the given ones that the server heard, in the order they came.
    template <class Paths>
    static std::vector<std::string> heardIn(const Paths& paths) {
        // Requests are the outer loop, so the result keeps the order of arrival, not that of
        // paths, and a path asked twice appears twice. If the server heard A, X, B and paths is
        // {B, A}, the result is {A, B}.
        std::vector<std::string> heard;
        for (const auto& request : server().Received()) {
            for (const char* path : paths) {
                if (request.path == path) {
                    heard.emplace_back(path);
                }
            }
        }
        return heard;
    }
};

}  // namespace ResultSceneTests
