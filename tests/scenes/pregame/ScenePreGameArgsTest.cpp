/*
 * Checks the records that open the pre-game screen. One table pairs a factory call with the fields
 * its record must hold, and a single loop builds each record and compares it. The second test
 * covers what a table cannot show: that a record can be retargeted after it is built, and that the
 * missions are read by reference from the data manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "player/stages/Music.h"
#include "scenes/pregame/ScenePreGameArgs.h"

namespace {
namespace ScenePreGameArgsTests {

using Args = Brevant::App::PreGame::ScenePreGameArgs;
using Target = Args::EFirstTargetUI;
using Mode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;

// What a record says, field by field, with the sender that built it.
struct SenderCase {
    const char* sender;
    // Run inside the loop and not while the table is built, so a failure in a factory is reported
    // under its sender's name.
    std::function<std::shared_ptr<Args>()> build;
    Target target;
    Mode mode;
    bool isResult;
    bool isClear;
    bool isAreaComplete;
    StageType stageType;
    // Stands for the boost count as well, since the loop expects both pointers to be set or null
    // together.
    bool carriesMusic;
    bool carriesAnswers;
};

std::vector<SenderCase> senderCases() {
    // The lambdas below capture these shared pointers by value, which keeps the objects alive
    // after this function returns.
    const auto music =
        std::make_shared<Brevant::App::ClientData::Music>(Brevant::App::ClientData::Music::StageRow{});
    const auto boost = std::make_shared<Args::BoostCount>();
    const auto basic = std::make_shared<Args::BasicData>();
    // Only the row with the extra mode expects StageType::Extra. The score attack row hands over
    // basic data yet expects IsResult to stay false, so that flag does not follow from the data
    // being there.
    return {
        {"team editing", [] { return Args::CreateUnitEdit(); }, Target::UnitEdit, Mode::None, false, false,
         false, StageType::Normal, false, false},
        {"home, extra stage",
         [=] { return Args::CreatePreGame(music, boost, Mode::Extra, 2, nullptr, false, false, false); },
         Target::PreGame, Mode::Extra, false, false, false, StageType::Extra, true, false},
        {"result, secret mission cleared",
         [=] { return Args::CreatePreGame(music, boost, Mode::Secret, 1, basic, true, true, true); },
         Target::PreGame, Mode::Secret, true, true, true, StageType::Normal, true, true},
        {"result, bonus stage",
         [=] { return Args::CreateEventPage(music, boost, Mode::MacaronBonusStage, basic, true); },
         Target::EventMacaron, Mode::MacaronBonusStage, true, false, false, StageType::Normal, true, true},
        {"home, tower", [=] { return Args::CreateTowerEventPage(music, boost, Mode::Tower, nullptr, false); },
         Target::EventTower, Mode::Tower, false, false, false, StageType::Normal, true, false},
        {"result, score attack",
         [=] { return Args::CreateScoreAttack(music, boost, Mode::ScoreAttack, basic); }, Target::ScoreAttack,
         Mode::ScoreAttack, false, false, false, StageType::Normal, true, true},
    };
}

TEST(ScenePreGameArgsTest, EachFactoryFillsTheRecordItsSenderNeeds) {
    for (const SenderCase& sender : senderCases()) {
        SCOPED_TRACE(sender.sender);
        const auto args = sender.build();
        EXPECT_EQ(args->FirstTargetUI, sender.target);
        EXPECT_EQ(args->GameMode, sender.mode);
        EXPECT_EQ(args->IsResult, sender.isResult);
        EXPECT_EQ(args->IsClear, sender.isClear);
        EXPECT_EQ(args->IsAreaComplete, sender.isAreaComplete);
        EXPECT_EQ(args->stageType, sender.stageType);
        EXPECT_FALSE(args->IsSecret);
        EXPECT_EQ(args->Music != nullptr, sender.carriesMusic);
        EXPECT_EQ(args->BoostList != nullptr, sender.carriesMusic) << "the boost count comes with a stage";
        EXPECT_EQ(args->basicData != nullptr, sender.carriesAnswers);
    }
}

TEST(ScenePreGameArgsTest, TheRecordIsChangedInPlaceAndReadsTheRunningMissions) {
    // Null music, boost and basic data are accepted here, because the test reads nothing but the
    // target.
    auto args = Args::CreateEventPage(nullptr, nullptr, Mode::Macaron, nullptr, false);
    args->SetFirstTargetUI(Target::EventMacaronBonusStage);
    EXPECT_EQ(args->FirstTargetUI, Target::EventMacaronBonusStage);
    // Comparing addresses and not contents is what tells the shared store from an equal copy.
    EXPECT_EQ(&Args::GetMissions(), &Brevant::Core::Manager::DataManager::Instance().GetMissions())
        << "the data manager's store, not a copy";
}

}  // namespace ScenePreGameArgsTests
}  // namespace
