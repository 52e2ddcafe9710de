#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "player/teams/Unit.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::TeamEdit {

// The popup of a team save: the warning that a team to be saved holds two members who may not play
// together (Yes saves anyway, No keeps the edits), or the word that the team was saved, with its three
// members and a line when other teams were saved too.
class UIPopupTeamDecisionController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupTeamDecisionView> {
public:
    using Action = std::function<void()>;
    using Unit = App::ClientData::Unit;

    enum class Mode : std::int32_t { Decision = 0, Warning = 1 };

    static constexpr const char* PrefabPath = "TeamEdit/Popup/UIPopUpTeamDecision";
    static constexpr const char* WarningKey = "UnitEdit_0023";
    static constexpr const char* DecisionKey = "UnitEdit_0024";

    // The members by id: leader, first support, second support. The warning's Yes runs didOK and its No
    // didNo, each after the popup closed; the decision's close runs didOK. None, with a warning, when the
    // contents cannot be used.
    static UIPopupTeamDecisionController* Open(Mode mode, std::int32_t memberID1, std::int32_t memberID2,
                                               std::int32_t memberID3, bool isOtherTeamEditted, Action didOK,
                                               Action didNo);

    // Whether two of the team's members may not play together: the leader with either support, or the
    // first support with the second. A position without a member conflicts with nobody.
    static bool HasNgMember(const Unit& unit);
    // The first of the teams that holds such a pair, or none.
    static const Unit* FirstNgTeam(const std::vector<Unit*>& units);

    // The decision popup's close: no more touches, then didOK.
    void OnClickOK();

protected:
    void OnDestroy() override;

private:
    Action onOK;
};

}  // namespace Brevant::Scenes::TeamEdit
