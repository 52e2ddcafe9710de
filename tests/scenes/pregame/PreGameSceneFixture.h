#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/AssetLoadManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "assets/loaders/catalog/AboutTwitterTexture.h"
#include "assets/loaders/catalog/EventPlayGuideImage.h"
#include "assets/loaders/catalog/OpenNoticeTexture.h"
#include "assets/loaders/catalog/PreGameBgObject.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/PuzzleCharactorOutlineTexture.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "assets/loaders/catalog/SkillCenterCutInImageA.h"
#include "assets/loaders/catalog/SkillCenterCutInImageB.h"
#include "assets/loaders/catalog/SkillCenterCutinObject.h"
#include "assets/loaders/catalog/SkillCenterMainObject.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "assets/loaders/catalog/Sprawl3DStageTexture.h"
#include "assets/loaders/catalog/StageBgObject.h"
#include "assets/loaders/catalog/WhatsStarlumeProfile.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/TitleDialogs.h"
#include "player/DataManager.h"
#include "player/Helpers.h"
#include "player/prefs/EventHelp.h"
#include "player/teams/Units.h"
#include "scenes/SceneArrivals.h"
#include "scenes/home/HomeVisits.h"
#include "scenes/pregame/ScenePreGameBuilder.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/FieldMissions.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "services/ServiceFixture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasters.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"
#include "storage/records/LocalDBManager.h"
#include "ui/common/HelpPopupTemplate.h"

namespace PreGameTests {

using Brevant::App::PreGame::ScenePreGameController;
using Brevant::Core::Manager::DataManager;
using PreGameArgs = ScenePreGameController::Args;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;
using GameMode = Brevant::Define::GameDefine::GameMode;

// A loader that notes the asset names it is asked for and answers at once: with a made-up asset, or with
// nothing for the names it is told are missing.
template <class Loader>
class AnsweringLoader : public Loader {
public:
    using Loader::LoadAsset;
    void LoadAsset(const std::string&, const std::string& assetName,
                   typename Loader::OnLoad onLoad) override {
        asked.push_back(assetName);
        if (onLoad) {
            const bool absent = missing || std::find(missingNames.begin(), missingNames.end(), assetName) !=
                                               missingNames.end();
            onLoad(absent ? typename Loader::Asset{} : make ? make(assetName) : made());
        }
    }
    std::vector<std::string> asked;
    bool missing = false;
    // Names answered with nothing, the others with an asset.
    std::vector<std::string> missingNames;
    // What it answers in place of its own made-up asset, when set.
    std::function<typename Loader::Asset(const std::string& assetName)> make;
    // The colour of the pictures it makes up.
    Engine::Color32 fill{0, 0, 0, 0};

private:
    typename Loader::Asset made() const {
        using Asset = typename Loader::Asset;
        if constexpr (std::is_same_v<Asset, std::shared_ptr<Engine::Template>>) {
            return std::make_shared<Engine::Template>("asset", [](Engine::SceneObject&) {});
        } else if constexpr (std::is_same_v<Asset, std::shared_ptr<Engine::Texture>>) {
            return std::make_shared<Engine::Texture>(4, 4, fill);
        } else {
            auto texture = std::make_shared<Engine::Texture>(4, 4, fill);
            return Asset{std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 4, 4})};
        }
    }
};

using SceneTests::Arrival;
using SceneTests::ArrivalController;

// A logged-in player with the tutorial cleared and the entries' first-visit helps seen, 3 of 5 hearts, team 2 of two, one followed helper whose
// reward is not taken, and stage 101 in season; the pre-game scene is the game's own, home, the puzzle
// and the title only note their arrival, and the play's assets answer at once.
class PreGameSceneFixture : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        ArrivalController::arrivals.clear();
        Engine::SceneManager::Register(ScenePreGameController::SceneName,
                                       Brevant::App::PreGame::ScenePreGameBuilder::Build);
        for (const char* name : {"Home", "Puzzle", "Title"}) {
            Engine::SceneManager::Register(std::string("Scene") + name, [name] {
                Engine::SceneObject::Create(std::string(name) + "Controller")
                    ->AddComponent<ArrivalController>(name);
            });
        }
        Solvane::Http::Util::ServerTime::SetNow(now);
        assets();
        player();
        sawEntryHelps();
        season(101);
        for (const char* path :
             {"/api/global/get_maintenance_countdown", "/api/mission/push_start_button",
              "/api/score_attack/push_start_button", "/api/event/push_start_button",
              "/api/event/push_start_button_tower", "/api/cheering_boost/select_cheering_boost_count",
              "/api/stage_play/add_stage_id", "/api/content_open/add_content_type",
              "/api/shop/select_shop_item_list"}) {
            sample(path, {{"server_time", nullptr}});
        }
        script("/api/home/get_basic_data_everytime", {{"payload", HomeTests::NothingDueVisit()}});
        script("/api/global/get_maintenance_countdown",
               {{"payload",
                 {{"getMaintenanceCountdown", {{"isSoon", false}, {"expiredTime", 0}, {"message", ""}}}}}});
    }

    // The paged help's template, kept across scenes as the boot's asset set keeps it: without it no help
    // shows and each counts as closed at once.
    static void helpTemplate() {
        auto* help = Engine::SceneObject::Create("HelpAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        help->DirectoryName = "Help";
        help->Assets = {std::make_shared<Engine::Template>("UIPopupHelp", Brevant::UI::HelpPopupTemplate::Build)};
        help->EnableDontDestroyFlag();
    }

    // The path's answer from now on, sent without a server time so that the clock, and with it the
    // hearts' recovery, stays where the test holds it.
    static void script(const std::string& path, Json answerScript) {
        answerScript["server_time"] = nullptr;
        answer(path, std::move(answerScript));
    }

    static DataManager& data() { return DataManager::Instance(); }

    // The finger down on the middle of the object, held for the seconds, and lifted.
    static void press(const Engine::SceneObject* object, float seconds = 0.0f) {
        const auto corners = object->GetTransform()->GetLayoutRect()->WorldCorners();
        const float x = (corners[0].x + corners[2].x) / 2.0f;
        const float y = (corners[0].y + corners[2].y) / 2.0f;
        Engine::Input::InjectTouchDown(1, x, y);
        Engine::Loop::Step(1.0f / 60.0f);
        Engine::Loop::StepFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f);
        Engine::Input::InjectTouchUp(1, x, y);
        Engine::Loop::Step(1.0f / 60.0f);
    }

    void assets() {
        using namespace Brevant::Core::Manager;
        // The start-up's manager and its open queue give way to ones over loaders that answer at once.
        if (const auto started = AssetManager::SharedInstance()) {
            Engine::Destroy(started.Get());
        }
        if (const auto queue = AssetLoadManager::SharedInstance()) {
            Engine::Destroy(queue.Get());
        }
        ASSERT_TRUE(
            until([] { return !AssetManager::SharedInstance() && !AssetLoadManager::SharedInstance(); }));
        auto* holder = Engine::SceneObject::Create("assets");
        // The asset manager lives on the application's root, across scene loads.
        holder->MarkPersistent();
        stageBg = answering<StageBgObject>(*holder);
        answering<SkillCenterCutinObject>(*holder);
        answering<SkillCenterMainObject>(*holder);
        answering<SkillCenterCutInImageA>(*holder);
        answering<SkillCenterCutInImageB>(*holder);
        outline = answering<PuzzleCharactorOutlineTexture>(*holder);
        answering<PuzzleCharactorFaceTextures>(*holder);
        answering<PuzzleSdChara>(*holder);
        answering<PreGameBgObject>(*holder);
        notices = answering<OpenNoticeTexture>(*holder);
        sprawl = answering<Sprawl3DObject>(*holder);
        answering<Sprawl3DStageTexture>(*holder);
        guides = answering<EventPlayGuideImage>(*holder);
        profiles = answering<WhatsStarlumeProfile>(*holder);
        cheerPictures = answering<AboutTwitterTexture>(*holder);
        cheerPictures->make = [](const std::string&) {
            AboutTwitterTexture::Sprites pages;
            for (int page = 0; page < 2; ++page) {
                auto texture = std::make_shared<Engine::Texture>(4, 4, Engine::Color32{255, 255, 255, 255});
                pages.push_back(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 4, 4}));
            }
            return pages;
        };
        holder->AddComponent<AssetManager>()->Init();
    }

    // A loader the asset manager keeps as it finds it, bound to a package cache of its own.
    template <class Loader>
    static AnsweringLoader<Loader>* answering(Engine::SceneObject& holder) {
        auto* loader = holder.AddComponent<AnsweringLoader<Loader>>();
        loader->Init(std::make_shared<Brevant::Core::Manager::AssetPackageCache>(16, 0));
        return loader;
    }

    static void player() {
        data().Tutorial().IsTutorialStageEnd = true;
        data().Tutorial().IsTutorialStagePlaying = false;
        Brevant::App::ClientData::Units units;
        for (std::int32_t id : {1, 2}) {
            Brevant::App::ClientData::Unit unit;
            unit.Id = id;
            units.Contents->push_back(std::move(unit));
        }
        data().Units = std::move(units);
        data().Units.SetCurrentIndex(1);
        hearts(3);
        Brevant::App::ClientData::Helper::Record helper;
        helper.userId = 88;
        helper.userName = "Rin";
        helper.memberId = 2001;
        helper.isFollow = true;
        data().SetHelpers(Brevant::App::ClientData::Helpers({helper}, {}));
    }
    // The first-visit helps of the stage missions and the score attack were shown on an earlier visit, so
    // the entries open without them.
    static void sawEntryHelps() {
        using Brevant::Data::Record::ContentOpen::ContentOpenRecord;
        std::vector<ContentOpenRecord> rows;
        for (auto type : {ContentOpenRecord::ContentType::TutorialNormalMission,
                          ContentOpenRecord::ContentType::TutorialScoreAttack}) {
            ContentOpenRecord row;
            row.contentType = static_cast<std::int32_t>(type);
            rows.push_back(row);
        }
        data().OpenedContents()->Register(rows, nullptr, nullptr);
    }
    static void hearts(std::int32_t count) { data().User().UpdateStamina(count, 3600); }

    static void season(std::int32_t stageId) {
        using namespace Brevant::Data::TypeMap::MasterData;
        ScheduleMst row;
        row.primaryKey = stageId;
        row.stageMstId = stageId;
        row.seasonStartTime = longAgo;
        row.seasonEndTime = farAhead;
        std::vector<ScheduleMst> rows{row};
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>();
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table] { return table.GetCount() >= 1; }));
    }

    // The event 7, a macaron event whose collectible is komaName unless told another type, running from
    // long ago until end. Its play guide was read on an earlier visit.
    static void macaronEvent(const std::string& komaName = "star drop", Solvane::DateTime end = farAhead,
                             std::int32_t eventType = 1) {
        auto event = std::make_shared<Brevant::Data::TypeMap::MasterData::EventCycleMst>();
        event->eventId = 7;
        event->eventType = eventType;
        event->komaName = komaName;
        event->eventStartTime = longAgo;
        event->eventEndTime = end;
        data().SetEventCycleMst(event);
        Brevant::App::ClientData::Prefs::EventHelp seen;
        seen.lastEventId = event->eventId;
        Brevant::Core::Manager::KvsManager::Instance().SetData(seen);
    }

    static std::shared_ptr<Brevant::App::ClientData::Music> stage(std::int32_t id = 101) {
        Brevant::App::ClientData::Music::StageRow row;
        row.stageMstId = id;
        return std::make_shared<Brevant::App::ClientData::Music>(row);
    }
    static std::shared_ptr<PreGameArgs> missionArgs(bool isResult = false) {
        return PreGameArgs::CreatePreGame(stage(), nullptr, GameMode::Mission, 1, nullptr, isResult, false,
                                          false);
    }

    // Opens the pre-game with the arguments and waits until its controller has them.
    static ScenePreGameController* open(std::shared_ptr<PreGameArgs> args) {
        Brevant::Core::Manager::ScreenTransitionManager::SwitchStart(Level::PreGame, 0, std::move(args));
        ScenePreGameController* controller = nullptr;
        EXPECT_TRUE(until([&controller] {
            const auto found = Engine::SceneObject::FindComponentsOfType<ScenePreGameController>();
            controller = found.empty() ? nullptr : found.front();
            return controller && controller->Arguments() &&
                   !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching();
        }));
        return controller;
    }
    // The field shows the missions, focused on pointIndex.
    static void openSpots(ScenePreGameController& controller, FieldTests::MissionList missions, bool isSecret = false,
                          std::int32_t pointIndex = 0) {
        controller.missionField->SetMissions(std::move(missions), *controller.Arguments(), isSecret, pointIndex);
        Engine::Loop::StepFrames(3, 1.0f / 60.0f);
    }
    // Opens the mission field with the first spot challengeable and takes the challenge there.
    static ScenePreGameController* challengeFirstSpot(std::shared_ptr<PreGameArgs> args = missionArgs()) {
        ScenePreGameController* controller = open(std::move(args));
        if (controller) {
            openSpots(*controller, FieldTests::StageMissions(3, 0, controller->Arguments()->Music->Id()));
            controller->OnChallenge(-1);
        }
        return controller;
    }

    static bool arrivedAt(const std::string& scene) {
        return until([&scene] {
            for (const Arrival& arrival : ArrivalController::arrivals) {
                if (arrival.scene == scene) {
                    return true;
                }
            }
            return false;
        });
    }

    static inline const Solvane::DateTime now{2024, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Utc};
    // The server's answers set the clock to the real time: windows meant to hold span both.
    static inline const Solvane::DateTime longAgo{2000, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
    static inline const Solvane::DateTime farAhead{2099, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
    AnsweringLoader<Brevant::Core::Manager::StageBgObject>* stageBg = nullptr;
    AnsweringLoader<Brevant::Core::Manager::Sprawl3DObject>* sprawl = nullptr;
    AnsweringLoader<Brevant::Core::Manager::PuzzleCharactorOutlineTexture>* outline = nullptr;
    AnsweringLoader<Brevant::Core::Manager::OpenNoticeTexture>* notices = nullptr;
    AnsweringLoader<Brevant::Core::Manager::EventPlayGuideImage>* guides = nullptr;
    AnsweringLoader<Brevant::Core::Manager::WhatsStarlumeProfile>* profiles = nullptr;
    AnsweringLoader<Brevant::Core::Manager::AboutTwitterTexture>* cheerPictures = nullptr;
};

}  // namespace PreGameTests
