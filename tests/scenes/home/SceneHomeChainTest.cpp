#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroUserInfo.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "scenes/home/HomePopupTemplates.h"
#include "scenes/home/HomeSceneFixture.h"
#include "ui/dialogs/UIDialogOpenNotice.h"
#include "ui/dialogs/UIDialogRewardResult.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;
using Brevant::App::ClientData::TutorialPopup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Brevant::Localizer::LocalizeUtil;

class SceneHomeChainTest : public HomeSceneFixture {
protected:
    static void pressBack() {
        Engine::Input::InjectKeyDown(Engine::Key::Escape);
        Engine::Loop::StepFrames(1, 1.0f / 60.0f);
        Engine::Input::InjectKeyUp(Engine::Key::Escape);
        Engine::Loop::StepFrames(2, 1.0f / 60.0f);
    }
    static std::size_t requestsTo(const std::string& path) {
        const Json received = server().Command({{"cmd", "api_requests"}});
        return static_cast<std::size_t>(std::count_if(received["requests"].begin(), received["requests"].end(),
                                                      [&path](const Json& r) { return r["path"] == path; }));
    }
    static std::vector<std::string> contentReports() {
        std::vector<std::string> types;
        const Json received = server().Command({{"cmd", "api_requests"}});
        for (const Json& request : received["requests"]) {
            if (request["path"] == "/api/content_open/add_content_type") {
                types.push_back(request["container"]["payload"]["contentType"].dump());
            }
        }
        return types;
    }
};

TEST_F(SceneHomeChainTest, NothingDueShowsNoPopupAndTheBackKeyAsksToReturnToTheTitle) {
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(until([home] { return home->IsChainEnded(); }));
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_TRUE(tutorialDialogs.empty());
    EXPECT_THAT(DialogTexts(), IsEmpty());
    EXPECT_TRUE(home->IsEnableBackToTitle());
    EXPECT_TRUE(until([] { return !Brevant::UI::SceneChange::IsSceneChangeing(); }));

    pressBack();
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre(LocalizeUtil::GetString(SceneHomeController::BackToTitleKey)));
    // The key again, over the dialog, is its No: the dialog closes and no second one opens.
    Engine::Loop::StepFrames(40, 1.0f / 60.0f);
    pressBack();
    ASSERT_TRUE(until([] { return DialogTexts().empty(); }));
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_THAT(DialogTexts(), IsEmpty());
    EXPECT_NE(Engine::SceneObject::FindComponentOfType<SceneHomeController>(), nullptr) << "No stays home";
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    pressBack();
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    Dialogs().back()->ButtonNo().Press();
    ASSERT_TRUE(until([] { return DialogTexts().empty(); }));
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    pressBack();
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    Dialogs().back()->ButtonYes().Press();
    EXPECT_TRUE(arrivedAt("Title"));
}

TEST_F(SceneHomeChainTest, TheBackKeyIsOffUntilTheVisitsDataHasComeThrough) {
    visit(Json::object(), 0.5);
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->IsInitialized());
    EXPECT_FALSE(home->IsEnableBackToTitle());
    ASSERT_TRUE(home->playButton);
    home->playButton->Click();
    pressBack();
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_THAT(DialogTexts(), IsEmpty());
    EXPECT_TRUE(until([home] { return home->IsChainEnded(); }));
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<ScenePreGameController>(), nullptr)
        << "the play button waits for the visit's data";
}

// Each popup comes after the one before it was closed; of two ranking entries and two passes the first counts.
TEST_F(SceneHomeChainTest, FixtureBShowsItsPopupsInTheChainsOrderAndReportsTheScoreAttacksOpening) {
    logIn(3);
    config("release_ScoreMode", "3");
    unannounced(ContentType::ScoreAttack);
    visit({{"helperThanks", {{"count", 3}, {"gold", 1500}}},
           {"tundrelPassportList",
            Json::array({{{"issuingResult", 1}, {"amenityLabel", "jewels"}, {"amount", 50}},
                         {{"issuingResult", 0}, {"amenityLabel", "second"}, {"amount", 9}}})},
           {"hasLoginBonus", 1},
           {"rankingData", Json::array({{{"eventId", 4}, {"rank", 12}}, {{"eventId", 5}, {"rank", 3}}})},
           {"popTitles", Json::array({{{"titleMstId", 3}}})}});
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    Brevant::Scenes::Friends::ProfileGetTitleController* titles = nullptr;
    ASSERT_TRUE(closeFramesUntil([&titles] {
        titles = Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Friends::ProfileGetTitleController>();
        return titles != nullptr;
    }));
    EXPECT_THAT(shown(), ElementsAre("the helper's thanks: 3 times, 1,500 gold", "the jewel pass's bonus: 50 of jewels",
                                     "the ranking of event 4: rank 12"));
    EXPECT_EQ(requestsTo("/api/login_bonus/get_login_bonus"), 1u) << "the login bonus between the pass and the ranking";
    ASSERT_EQ(titles->Shown().size(), 1u);
    EXPECT_EQ(titles->Shown().front().titleMstId, 3);
    EXPECT_TRUE(tutorialDialogs.empty()) << "the unlock waits for the titles";
    EXPECT_TRUE(home->IsEnableBackToTitle());

    titles->Close();
    ASSERT_TRUE(until([this] { return !tutorialDialogs.empty(); }));
    EXPECT_EQ(tutorialDialogs.front().text, dialogOf(TutorialPopup::TutorialOpenSocreAttackHome));
    EXPECT_FALSE(home->IsEnableBackToTitle()) << "off while the unlock dialog is up";
    EXPECT_FALSE(home->IsChainEnded());
    tutorialDialogs.front().onQuit();
    EXPECT_TRUE(home->IsEnableBackToTitle());
    ASSERT_TRUE(until([home] { return home->IsChainEnded(); }));
    EXPECT_THAT(contentReports(), ElementsAre("1"));
    EXPECT_EQ(tutorialDialogs.size(), 1u);
}

TEST_F(SceneHomeChainTest, APeriodChangedSinceTheLoginEndsTheVisitAtTheTitleAfterTheLoginBonus) {
    scoreAttackPeriods({{1, longAgo, now + Solvane::TimeSpan(1, 0, 0)}, {2, now + Solvane::TimeSpan(1, 0, 0), farAhead}});
    logIn();
    Solvane::Http::Util::ServerTime::SetNow(now + Solvane::TimeSpan(2, 0, 0));
    visit({{"hasLoginBonus", 1}, {"popTitles", Json::array({{{"titleMstId", 3}}})}});
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre(LocalizeUtil::GetString("PreGame_0030")));
    EXPECT_EQ(requestsTo("/api/login_bonus/get_login_bonus"), 1u);
    EXPECT_TRUE(home->IsEnableBackToTitle());
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(arrivedAt("Title"));
    EXPECT_EQ(Solvane::Http::DorroUserInfo::UserId(), 0u) << "logged out";
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Friends::ProfileGetTitleController>(), nullptr)
        << "the chain ended there";
    EXPECT_TRUE(tutorialDialogs.empty());
}

// Each case unlocks one content: whether its dialog shows, and which.
TEST_F(SceneHomeChainTest, AnUnlockShowsFromItsStarCountAndTheEventModeSaysWhetherAnEventIsOpen) {
    const struct {
        const char* name;
        ContentType content;
        const char* configName;
        std::int32_t stars;
        const char* needed;
        std::optional<TutorialPopup> dialog;
    } cases[] = {
        {"score attack at exactly its stars", ContentType::ScoreAttack, "release_ScoreMode", 4, "4",
         TutorialPopup::TutorialOpenSocreAttackHome},
        {"score attack a star short", ContentType::ScoreAttack, "release_ScoreMode", 3, "4", std::nullopt},
        {"event mode with no event open", ContentType::EventMode, "release_EventMode", 9, "2",
         TutorialPopup::TutorialOpenEventHomeNoOpen},
        {"extra missions without extra rows", ContentType::ExtraMission, "release_ExtraMissionMode", 9, "1",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tutorialDialogs.clear();
        logIn(c.stars);
        config(c.configName, c.needed);
        unannounced(c.content);
        SceneHomeController* home = openHome();
        ASSERT_NE(home, nullptr);
        if (!c.dialog) {
            EXPECT_TRUE(until([home] { return home->IsChainEnded(); }));
            EXPECT_TRUE(tutorialDialogs.empty());
            continue;
        }
        ASSERT_TRUE(until([this] { return !tutorialDialogs.empty(); }));
        EXPECT_EQ(tutorialDialogs.front().text, dialogOf(*c.dialog));
        tutorialDialogs.front().onQuit();
        EXPECT_TRUE(until([home] { return home->IsChainEnded(); }));
        EXPECT_TRUE(home->IsEnableBackToTitle());
    }
}

TEST_F(SceneHomeChainTest, ARefusedVisitSaysWhyOverAnOpenCurtainAndReturnsToTheTitle) {
    script("/api/home/get_basic_data_everytime",
           {{"errors", Json::array({{{"domain", "home"}, {"code", 1}, {"field", ""}, {"reason", "no visit today"}}})}});
    Brevant::UI::SceneChange::SetEnable(true, nullptr);
    ASSERT_NE(openHome(), nullptr);
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre("no visit today"));
    EXPECT_TRUE(until([] { return !Brevant::UI::SceneChange::IsSceneChangeing(); }));
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(arrivedAt("Title"));
}

// The login's weekly reward opens in Home's own reward template, a score line over one row a reward,
// and the chain goes on once it is closed.
TEST_F(SceneHomeChainTest, TheWeeklyRewardShowsItsScoreAndRowsFromHomesTemplateBeforeTheRestOfTheChain) {
    using Brevant::UI::UIDialogRewardResult;
    using Brevant::UI::UIPopupScoreRewardListHighScoreItemPrefab;
    logIn(0, {{.targetScore = 150'000, .itemMstId = 1, .num = 3}, {.targetScore = 150'000, .itemMstId = 2, .num = 7}});
    visit({{"helperThanks", {{"count", 1}, {"gold", 200}}}});
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    UIDialogRewardResult* reward = nullptr;
    ASSERT_TRUE(until([&reward] { return (reward = Engine::SceneObject::FindComponentOfType<UIDialogRewardResult>()) != nullptr; }));
    EXPECT_EQ(reward->view->score->Text(), LocalizeUtil::GetString("UIPopup_0010", Brevant::UI::UIDialogRewardResultView::checkCurrencyUnit(150'000)));
    std::vector<std::string> rows;
    for (Engine::Transform* row : reward->view->transItemGrid->Children()) {
        rows.push_back(row->GetSceneObject()->GetComponent<UIPopupScoreRewardListHighScoreItemPrefab>()->textItemNum->Text());
    }
    EXPECT_THAT(rows, ElementsAre("×3", "×7"));
    EXPECT_THAT(shown(), IsEmpty()) << "the helper's thanks wait for the reward's close";
    Brevant::UI::UIPopupFramePrefab* frame = nullptr;
    ASSERT_TRUE(until([&frame] { return (frame = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupFramePrefab>()) != nullptr; }));
    frame->BottomClose().Press();
    EXPECT_TRUE(until([this] { return !shown().empty(); }));
    EXPECT_THAT(shown(), ElementsAre("the helper's thanks: 1 times, 200 gold"));
}

// Home's notice template stands over the screen with its texts, and its close reports the hide toggle.
TEST_F(SceneHomeChainTest, TheNoticeTemplateShowsItsTextsAndItsCloseReportsTheToggle) {
    using Brevant::Scenes::Home::HomePopupTemplates;
    using Brevant::UI::UIDialogOpenNotice;
    ASSERT_NE(visitedHome(), nullptr);
    std::vector<bool> reported;
    UIDialogOpenNotice* notice = UIDialogOpenNotice::Open("notice_0001", [&reported](bool hide) { reported.push_back(hide); });
    ASSERT_NE(notice, nullptr);
    std::vector<std::string> texts;
    for (const auto* text : notice->GetSceneObject()->GetComponentsInChildren<Engine::TextWidget>()) {
        texts.push_back(text->Text());
    }
    EXPECT_THAT(texts, ElementsAre(LocalizeUtil::GetString(HomePopupTemplates::NoticeHideKey),
                                   LocalizeUtil::GetString(HomePopupTemplates::NoticeCloseKey)));
    notice->view->showHideToggle->SetIsOn(true);
    Engine::Transform* close = notice->GetTransform()->Find(HomePopupTemplates::NoticeClosePath);
    ASSERT_NE(close, nullptr);
    close->GetSceneObject()->GetComponent<Brevant::UI::UIButton>()->Press();
    EXPECT_TRUE(until([&reported] { return !reported.empty(); }));
    EXPECT_THAT(reported, ElementsAre(true));
}

}  // namespace HomeTests
}  // namespace
