/*
 * Puts a working Home on top of the pre-game player and gives tests the means to change what it
 * finds: scripted answers, master rows, login data and replaced player requests. SetUp lays down a
 * quiet default, and a test calls the same helpers again before openHome to depart from it.
 * Helpers that write master rows expand the table and wait until the rows can be read. Once Home
 * runs, closeFramesUntil presses its notices away and shown reads from the captured log what the
 * chain did. TearDown undoes the replaced requests and Home's static start settings, which would
 * otherwise reach the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/stages/Musics.h"
#include "player/tutorial/TutorialHelpBook.h"
#include "foundation/text/T.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/HomeVisits.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "services/basic/GetBasicDataFirst.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/records/LocalDBManager.h"
#include "support/LogCapture.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace HomeTests {

using namespace PreGameTests;
using Brevant::Scenes::Home::SceneHomeController;
using ContentType = Brevant::Data::Record::ContentOpen::ContentOpenRecord::ContentType;
using Json = nlohmann::json;

// Home is the game's own here, over the pre-game's player: stages 101 and 102 have missions, 101 first;
// the tutorial is over, the login's score-attack period runs, and every content has been announced. A visit's answer is
// fixture A, nothing due, with the keys a test sets.
class HomeSceneFixture : public PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        sample("/api/mission/prepare_puzzle", {{"server_time", nullptr}});
        // Ties the scene's name to its builder; openHome's switch relies on this having been done.
        Engine::SceneManager::Register(SceneHomeController::SceneName, SceneHomeController::Build);
        scoreAttackPeriods({{1, longAgo, farAhead}});
        data().Tutorial().IsTutorialEnd = true;
        logIn();
        auto musics = std::make_shared<Brevant::App::ClientData::Musics>();
        musics->SetList({stage(101), stage(102)});
        data().Musics = std::move(musics);
        std::vector<ContentType> all;
        // Takes the content types as running without gaps from 1 to CrossVoice. A type added after
        // CrossVoice stays unannounced until this bound and the one in unannounced are moved.
        for (int type = 1; type <= static_cast<int>(ContentType::CrossVoice); ++type) {
            all.push_back(static_cast<ContentType>(type));
        }
        announced(all);
        // Default answers with nothing due; a test scripts its own before it opens Home.
        visit();
        loginBonus(Json::array());
        // Records the dialog instead of opening it. The quit callback is stored and not called, so
        // whatever waits for the dialog's end goes on only when a test calls onQuit.
        Brevant::App::ClientData::PlayerRequests::Current().openTutorialHelp =
            [this](bool, std::vector<Brevant::Common::PopUp::HelpPageData> pages, std::function<void()> onQuit) {
                tutorialDialogs.push_back({texts(pages), std::move(onQuit)});
            };
        // The jewel balance the pass's close asks for answers at once.
        keptJewelBalance = Brevant::App::ClientData::PlayerRequests::Current().getJewelBalance;
        Brevant::App::ClientData::PlayerRequests::Current().getJewelBalance = [](auto onBalance, auto) {
            onBalance(Brevant::App::ClientData::JewelCache{});
        };
    }
    void TearDown() override {
        // The replacement captures this, so it must not outlive the test.
        Brevant::App::ClientData::PlayerRequests::Current().openTutorialHelp = nullptr;
        Brevant::App::ClientData::PlayerRequests::Current().getJewelBalance = keptJewelBalance;
        // Start stage and mode are static in the controller and would carry over into the next
        // Home that is opened.
        SceneHomeController::SetStartStage(0);
        SceneHomeController::SetStartMode(SceneHomeController::Mode::None);
        PreGameSceneFixture::TearDown();
    }

    // The visit's answer: fixture A with these keys in place of its own.
    static void visit(const Json& changes = Json::object(), double delaySeconds = 0) {
        script("/api/home/get_basic_data_everytime", {{"payload", visitAnswer(changes)}, {"delay", delaySeconds}});
    }
    // The changes replace whole top-level keys and are not merged into them. A test that passes
    // basicData with only medal loses actionNormal and cardRefill from the default, so nested
    // objects have to be given complete.
    static Json visitAnswer(const Json& changes = Json::object()) { return NothingDueVisit(changes); }
    // The login bonus's answer: these records, and the presents waiting after them.
    static void loginBonus(const Json& records, std::int32_t presents = 0) {
        script("/api/login_bonus/get_login_bonus",
               {{"payload", {{"getLoginBonus", {{"loginBonusData", records}, {"presentData", {{"presentDataCount", presents}}}}}}}});
    }

    // One score-attack cycle; both ends go into the master row unchanged.
    struct Period {
        std::int32_t id;
        Solvane::DateTime from;
        Solvane::DateTime to;
    };
    // Needs at least one period, because the last one is used for the wait. The wait also wants
    // exactly as many rows as were passed. SetUp has already stored id 1, so a later call should
    // name id 1 again, which replaces that row instead of adding to it.
    static void scoreAttackPeriods(const std::vector<Period>& periods) {
        using namespace Brevant::Data::TypeMap::MasterData;
        std::vector<ScoreAttackCycleMst> rows;
        for (const Period& period : periods) {
            ScoreAttackCycleMst row;
            row.scoreAttackCycleMstId = period.id;
            // Every period belongs to stage 101, the first of the two stages SetUp lists.
            row.stageId = 101;
            row.startTime = period.from;
            row.endTime = period.to;
            rows.push_back(row);
        }
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        auto& table = EventMasterTables::Current().scoreAttackCycles;
        table.Expand(nullptr);
        // The end time is compared as well as the count, because replacing a row leaves the count
        // alone. With id 1 stored again the table holds one row before and after, and only the new
        // end shows that it has been read anew.
        const Solvane::DateTime lastEnd = periods.back().to;
        ASSERT_TRUE(until([&table, &periods, lastEnd] {
            const auto last = table.GetSingleData(periods.back().id);
            return table.GetCount() == static_cast<std::int32_t>(periods.size()) && last && last->endTime == lastEnd;
        }));
    }
    // The login's first basic data: the star count and the score-attack rewards it carried.
    static void logIn(std::int32_t stars = 0,
                      std::vector<Brevant::Data::TypeMap::Basic::First::HighScoreRewardRecord> rewards = {}) {
        // The emplaced parts are present but empty apart from the fields set here. May be called
        // again after SetUp to give other stars or rewards.
        Brevant::Data::TypeMap::Basic::First::GetBasicDataFirst first;
        first.basicData.emplace();
        first.basicData->star = stars;
        // The same 3 that the default visit's answer carries, so the visit does not change it.
        first.basicData->actionNormal = 3;
        first.userMission.emplace();
        first.friendFollower.emplace();
        first.highScoreReward = std::move(rewards);
        ASSERT_TRUE(data().UpdateFromFirstResponse(first));
    }
    static void config(const std::string& name, const std::string& value) {
        using namespace Brevant::Data::TypeMap::MasterData;
        BrevantConfigMst row;
        // The id comes from the name, in the range 0 to 99999. Within a run a name gives the same
        // id each time, so setting it again replaces its row.
        row.brevantConfigMstId = static_cast<std::int32_t>(std::hash<std::string>{}(name) % 100000);
        row.configName = name;
        row.configData = value;
        std::vector<BrevantConfigMst> rows{row};
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<BrevantConfigMstTable>();
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, &name] {
            return table.GetCount([&name](const BrevantConfigMst& r) { return r.configName == name; }) > 0;
        }));
    }
    // Registers records for these types on top of what is there; it takes none away.
    static void announced(const std::vector<ContentType>& types) {
        using Brevant::Data::Record::ContentOpen::ContentOpenRecord;
        std::vector<ContentOpenRecord> rows;
        for (ContentType type : types) {
            ContentOpenRecord row;
            row.contentType = static_cast<std::int32_t>(type);
            rows.push_back(row);
        }
        data().OpenedContents()->Register(rows, nullptr, nullptr);
    }
    // Leaves one type out by registering the rest anew: for type 3 that is 1, 2, 4 and so on up to
    // CrossVoice.
    static void unannounced(ContentType type) {
        using Brevant::Data::Record::ContentOpen::ContentOpenRecord;
        std::vector<ContentType> rest;
        for (int each = 1; each <= static_cast<int>(ContentType::CrossVoice); ++each) {
            if (each != static_cast<int>(type)) {
                rest.push_back(static_cast<ContentType>(each));
            }
        }
        // Without the clear, the record SetUp registered for this type would remain.
        data().OpenedContents()->Clear();
        announced(rest);
    }

    // Switches to Home and waits until the controller exists and the switch is over. The
    // controller is looked up again on each poll, so when a test opens Home a second time it does
    // not hold on to one found early in the switch. Returns null if none was found, which callers
    // check.
    static SceneHomeController* openHome() {
        Brevant::Core::Manager::ScreenTransitionManager::SwitchStart(Level::Home, 0);
        SceneHomeController* home = nullptr;
        EXPECT_TRUE(until([&home] {
            home = Engine::SceneObject::FindComponentOfType<SceneHomeController>();
            return home && !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching();
        }));
        return home;
    }
    // Home, once its visit's data is there.
    static SceneHomeController* visitedHome() {
        // The null check turns a Home that never came into a failed expectation instead of a
        // crash.
        SceneHomeController* home = openHome();
        EXPECT_TRUE(home && until([home] { return home->IsInitialized(); }));
        return home;
    }

    // Closes the chain's notices by their closes, one after another as the player would, until done holds.
    static bool closeFramesUntil(const std::function<bool()>& done) {
        // Frames are recognised by the name of their contents. A popup that is not listed here is
        // left open, so a new kind of notice has to be added for the chain to get past it.
        static const std::vector<std::string> notices{"UIPopupHelperMerit", "UIPopupJewelPassGet",
                                                      "UIPopupGachaPointChange", "UIPopupEventRankingReward"};
        // done is asked before a frame is touched, so nothing more is closed once it holds. A poll
        // presses one close at most and then lets the frames move on; a frame already closing is
        // not pressed again.
        return until([&done] {
            if (done()) {
                return true;
            }
            for (auto* frame : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIPopupFramePrefab>()) {
                const auto& contents = frame->GetData().objPopupContents;
                const bool notice =
                    contents && std::find(notices.begin(), notices.end(), contents->Name()) != notices.end();
                if (notice && frame->GetSceneObject()->ActiveInHierarchy() && !frame->IsClosing() &&
                    frame->BottomClose().IsActiveAndEnabled()) {
                    frame->BottomClose().Press();
                    break;
                }
            }
            return false;
        });
    }

    // What the chain's notices showed, in order, as their log lines tell.
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            if (line.find("Home shows ") != std::string::npos) {
                // 11 is the length of "Home shows ", so "Home shows the ranking of event 4: rank
                // 12" is kept as "the ranking of event 4: rank 12".
                lines.push_back(line.substr(line.find("Home shows ") + 11));
            }
        }
        return lines;
    }

    static std::string texts(const std::vector<Brevant::Common::PopUp::HelpPageData>& pages) {
        // Each page ends with a bar, so pages A and B give "A|B|" and the borders between pages
        // count in a comparison. No pages give an empty string.
        std::string all;
        for (const auto& page : pages) {
            all += page.Text + "|";
        }
        return all;
    }
    // The texts a tutorial dialog of the popup shows.
    static std::string dialogOf(Brevant::App::ClientData::TutorialPopup popup) {
        // The help book's pages carry text keys. Each is localized before joining, which makes the
        // result comparable with the text of a recorded dialog.
        std::vector<Brevant::Common::PopUp::HelpPageData> pages = Brevant::App::ClientData::TutorialHelpBook::Pages(popup);
        for (auto& page : pages) {
            page.Text = Solvane::Localize::T::Get()->GetString(page.Text);
        }
        return texts(pages);
    }

    // One recorded request for tutorial help: its pages' texts joined by texts(), and the callback
    // that ends it.
    struct TutorialDialog {
        std::string text;
        std::function<void()> onQuit;
    };
    // In the order in which the dialogs were asked for.
    std::vector<TutorialDialog> tutorialDialogs;
    decltype(Brevant::App::ClientData::PlayerRequests::getJewelBalance) keptJewelBalance;
    TestSupport::LogCapture log;
};

}  // namespace HomeTests
