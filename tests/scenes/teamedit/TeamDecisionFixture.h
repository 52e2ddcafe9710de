#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/teamedit/TeamEditFixture.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionController.h"

namespace TeamEditTests {

using Brevant::Scenes::TeamEdit::PageTeamEditController;
using Brevant::Scenes::TeamEdit::UIPopupTeamDecisionController;

// The team edit page opened over the pre-game, as the pre-game opens it, for the account of
// TeamAccount, with its model ready.
class TeamDecisionFixture : public TeamAccount<PreGameTests::PreGameSceneFixture> {
protected:
    void SetUp() override {
        TeamAccount::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        beforePreGame();
        ASSERT_NE(open(missionArgs()), nullptr);
        page = PageTeamEditController::Open({});
        ASSERT_TRUE(until([&] { return page->Context() != nullptr; }));
        server().Command({{"cmd", "api_clear"}});
    }

    // What a test sets up before the pre-game opens.
    virtual void beforePreGame() {}

    static Unit& edited(PageTeamEditController& shown, int index) {
        return (*shown.Context()->TeamList().Contents)[static_cast<std::size_t>(index)];
    }

    // Team 1 with a card more, and team 2 led by the drawn member who may not play with the first starting
    // member, now its first support.
    void editBothTeams() {
        edited(*page, 0).LeaderUserCard->push_back(cardInSlot(SpareCard, 2));
        auto& members = DataManager::Instance().MemberList();
        edited(*page, 1).ChangeMember(Unit::IndexLeader, members.FindById(DrawnNg));
        edited(*page, 1).ChangeMember(Unit::IndexSupport1, members.FindById(Leader));
    }

    // The popup on screen once it opened, or none.
    static UIPopupTeamDecisionController* shownPopup() {
        UIPopupTeamDecisionController* popup = nullptr;
        until([&] {
            const auto found = Engine::SceneObject::FindComponentsOfType<UIPopupTeamDecisionController>();
            popup = found.empty() ? nullptr : found.back();
            return popup != nullptr && !Dialogs().empty();
        });
        return popup;
    }

    PageTeamEditController* page = nullptr;
};

}  // namespace TeamEditTests
