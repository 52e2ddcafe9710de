/*
 * Connects the pre-game screen's buttons and clear events with the mission field. The shared args
 * hold the mode and the secret flag; a switch changes them first, then builds a new stage set,
 * keeps it in shownSet and fills the field and the top UI from it. After a clear, control runs
 * through a chain of callbacks: titles popup, area-clear animation, marker walk, and finally the
 * return of the start button and footer. Those callbacks capture this object, so it must outlive
 * the steps they wait for.
 */
#include "scenes/pregame/field/ScenePreGameFieldNavigation.h"

#include <utility>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/presentation/HelpPageData.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/missions/ActionTypeExtension.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupHelp.h"

namespace Brevant::App::PreGame {
namespace {

using Extensions::ActionExtension;
using MissionBase = ClientData::Mission::MissionBase;
// A mission's position in its list splits into a page and a spot by this size: with 20 spots,
// position 23 would be spot 3 of page 1.
constexpr std::int32_t NavigationPageSize = CurveLayout::ShowSpotMax;

template <class List>
std::vector<std::shared_ptr<MissionBase>> asFieldList(const List& missions) {
    return {missions.begin(), missions.end()};
}

// The range is checked before the cast to an unsigned index, so a negative position or one past
// the end is simply not open.
template <class List>
bool openAt(const List& missions, std::int32_t position) {
    return position >= 0 && position < static_cast<std::int32_t>(missions.size()) &&
           !missions[static_cast<std::size_t>(position)]->IsComplete();
}

}  // namespace

ScenePreGameFieldNavigation::ScenePreGameFieldNavigation(std::shared_ptr<Args> arguments,
                                                         MissionFieldController* fieldController,
                                                         Screen parts)
    : args(std::move(arguments)), field(fieldController), screen(std::move(parts)) {}

bool ScenePreGameFieldNavigation::fieldEnabled() const {
    return field && field->Enabled();
}

// Undoes the lock set by focusMoveMission and OnAllMissionClear. A path that ends there without
// reaching this leaves the start button off and the footer hidden.
void ScenePreGameFieldNavigation::giveTurnBack() {
    ActionExtension::SafeCall(screen.setStartEnabled, true);
    ActionExtension::SafeCall(screen.setFooterShown, true);
}

ScenePreGameFieldNavigation::MissionList ScenePreGameFieldNavigation::listOfMode(
    const ClientData::Mission::MusicMissions& set) const {
    switch (args->GameMode) {
        case Mode::Extra:
            return asFieldList(set.ExMissions);
        case Mode::Secret:
            return asFieldList(set.SecretMissions);
        case Mode::Mission:
            return asFieldList(set.Missions);
        // Other modes have no field list, and fill does not touch the field for them.
        default:
            return {};
    }
}

ClientData::Mission::MusicMissions ScenePreGameFieldNavigation::freshSet() const {
    return args->Music ? args->Music->GetMissions() : ClientData::Mission::MusicMissions();
}

// Returns a copy, so the caller's set stays intact when shownSet is replaced. It can lag behind
// the store until the next fill.
ClientData::Mission::MusicMissions ScenePreGameFieldNavigation::stageSet() const {
    return shownSet ? *shownSet : freshSet();
}

std::int32_t ScenePreGameFieldNavigation::OpenSecretMissionCount() const {
    return stageSet().OpenSecretMissionCount();
}

void ScenePreGameFieldNavigation::presetMissions(bool isSecret) {
    // Each set the store builds copies the stage's lists: one for what the field shows, which the
    // switch buttons and the help read again.
    shownSet = freshSet();
    fill(*shownSet, isSecret);
}

// Mission ids count from 1 and field positions from 0, hence the subtraction: id 5 opens position
// 4. The top is refreshed even without a field, and it takes the secret flag from args rather than
// from the parameter, so args must be updated before this is called.
void ScenePreGameFieldNavigation::fill(const ClientData::Mission::MusicMissions& set, bool isSecret) {
    if (field && args->Music) {
        ClientData::Music& music = *args->Music;
        switch (args->GameMode) {
            case Mode::Extra:
                field->SetMissions(listOfMode(set), *args, isSecret, music.ExtraMissionId() - 1);
                break;
            case Mode::Secret:
                field->SetMissions(listOfMode(set), *args, isSecret, music.SecretMissionId() - 1);
                break;
            case Mode::Mission:
                field->SetMissions(listOfMode(set), *args, isSecret, music.MusicMissionId() - 1);
                break;
            default:
                break;
        }
    }
    ActionExtension::SafeCall(screen.displayTop, args->IsSecret, set);
}

void ScenePreGameFieldNavigation::showMissionChangeBtn() {
    const auto show = [this](bool secretShown, bool normalShown) {
        ActionExtension::SafeCall(screen.showChangeButtons, secretShown, normalShown);
    };
    // The order of the checks decides: the event entries hide both buttons even while secret
    // missions are shown.
    if (args->FirstTargetUI == EFirstTargetUI::EventMacaron ||
        args->FirstTargetUI == EFirstTargetUI::EventMacaronBonusStage) {
        show(false, false);
        return;
    }
    if (args->IsSecret) {
        show(false, true);
        return;
    }
    if (args->FirstTargetUI == EFirstTargetUI::PreGame && args->GameMode != Mode::Extra && args->Music) {
        const auto set = stageSet();
        // The switch to secret missions is offered only if at least one of them is open, not
        // merely present.
        if (!set.SecretMissions.empty() && set.OpenSecretMissionCount() > 0) {
            show(true, true);
            return;
        }
    }
    show(false, false);
}

void ScenePreGameFieldNavigation::OnSecretMission() {
    if (!fieldEnabled()) {
        return;
    }
    // The change happens in the curtain's callback, and openCurtain is passed on as the end step
    // of the background switch.
    ActionExtension::SafeCall(screen.closeCurtain, [this] { changeSecretView(screen.openCurtain); });
}

void ScenePreGameFieldNavigation::changeSecretView(std::function<void()> onEndChange) {
    args->IsSecret = true;
    args->GameMode = Mode::Secret;
    shownSet = freshSet();
    ClientData::Mission::MusicMissions& set = *shownSet;
    // The field opens on the first open secret mission not yet complete.
    if (const auto secret = set.CurrentSecret(); secret && args->Music) {
        // Must come before fill, which reads this id back to choose the position the field opens
        // on. The top UI receives the same choice as a position, one less than the id.
        args->Music->SetSecretMissionId(secret->MissionId());
        ActionExtension::SafeCall(screen.setSelectIndex, secret->MissionId() - 1);
    }
    ActionExtension::SafeCall(screen.showChangeButtons, false, true);
    changeBg(true, std::move(onEndChange));
    fill(set, true);
}

// Without a field onEnd still runs; otherwise the curtain waiting on it would stay closed.
void ScenePreGameFieldNavigation::changeBg(bool isSecret, std::function<void()> onEnd) {
    if (field) {
        field->ChangeMissionBg(isSecret, std::move(onEnd));
    } else {
        ActionExtension::SafeCall(onEnd);
    }
}

void ScenePreGameFieldNavigation::OnMusicMission() {
    if (!fieldEnabled()) {
        return;
    }
    ActionExtension::SafeCall(screen.closeCurtain, [this] {
        // Both args are changed before presetMissions, which picks the list by mode and passes the
        // flag on to the top UI.
        args->IsSecret = false;
        args->GameMode = Mode::Mission;
        ActionExtension::SafeCall(screen.showChangeButtons, true, false);
        changeBg(false, screen.openCurtain);
        presetMissions(false);
    });
}

void ScenePreGameFieldNavigation::OnMissionHelp() {
    // The handle doubles as the sign that a help popup is up, so repeated presses do not stack
    // popups.
    if (openHelp) {
        return;
    }
    std::int32_t helpIndex = 0;
    const MissionList missions = listOfMode(stageSet());
    const std::int32_t selected = screen.selectIndex ? screen.selectIndex() : 0;
    // The selection comes from outside and may not fit the list, for instance when the list is
    // empty; the help then stays on page 0.
    if (selected >= 0 && selected < static_cast<std::int32_t>(missions.size())) {
        helpIndex = ClientData::Mission::ActionTypeExtension::ToHelpIndex(
            missions[static_cast<std::size_t>(selected)]->MissionMst().Target().ToType());
    }
    Common::PopUp::HelpPageData page;
    page.DispType = Common::PopUp::HelpDisplayType::StageMission;
    page.SpriteID = helpIndex;
    page.Title = Localizer::LocalizeUtil::GetString("PreGame_0001");
    // Until this callback clears the handle, the check at the top turns further presses away.
    openHelp = UI::UIPopupHelp::OpenHelp(false, UI::UIPopupHelp::BackgroundImage::White, {page},
                                         [this] { openHelp = nullptr; });
}

void ScenePreGameFieldNavigation::OnMissionChangeNotice() {
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString("PreGame_0002"), nullptr);
}

// Gives the position of the first mission of the current mode that is not complete: with the first
// two complete and the third not, the result is 2. It is -1 when all are complete or no music is
// set. It asks the mission store rather than shownSet, so a clear made since the last fill counts.
std::int32_t ScenePreGameFieldNavigation::GetClearId() const {
    if (!args->Music) {
        return -1;
    }
    const auto missions = ScenePreGameArgs::GetMissions().GetMissions(args->Music->Id(), args->GameMode);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (!missions[i]->IsComplete()) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

void ScenePreGameFieldNavigation::focusMoveMission(bool /*isNext*/) {
    ActionExtension::SafeCall(screen.setCentreChallenge);
    ActionExtension::SafeCall(screen.setStartEnabled, false);
    ActionExtension::SafeCall(screen.setFooterShown, false);
    // A field still busy with an effect refuses without calling back; the step must end all the same.
    if (!field || field->IsBusy()) {
        giveTurnBack();
        return;
    }
    // The remainder turns a list position into a spot on its page. The turn comes back only after
    // the titles popup ends.
    field->TryStageIndex(GetClearId() % NavigationPageSize, [this] {
        ActionExtension::SafeCall(screen.openGetUserTitlesPopup, [this] { giveTurnBack(); });
    });
}

void ScenePreGameFieldNavigation::OnAllMissionClear() {
    ActionExtension::SafeCall(screen.setStartEnabled, false);
    ActionExtension::SafeCall(screen.setFooterShown, false);
    // The marker is hidden for the area-clear sequence; unitMove shows it again.
    if (args->GameMode == Mode::Mission && field) {
        field->view->curveLayout->SetActiveUnit(false);
    }
    const std::int32_t clearId = GetClearId();
    // A busy field refuses without calling back, so in that case the focus move is skipped and the
    // sequence goes on directly. The id is taken once here and carried through, so the later steps
    // agree on one target.
    if (args->GameMode == Mode::Extra && field && !field->IsBusy()) {
        field->TryStageIndex(clearId % NavigationPageSize, [this, clearId] { afterAllClear(clearId); });
        return;
    }
    afterAllClear(clearId);
}

void ScenePreGameFieldNavigation::afterAllClear(std::int32_t clearId) {
    ActionExtension::SafeCall(screen.openGetUserTitlesPopup, [this, clearId] {
        // The cover goes on only after the popup ends, and comes off in unitMove or in the default
        // branch.
        ActionExtension::SafeCall(screen.setTapCover, true);
        switch (args->GameMode) {
            case Mode::Extra:
                unitMove(clearId);
                break;
            case Mode::Mission:
                ActionExtension::SafeCall(screen.playMissionClearSound);
                field->PlayMissionAreaClearAnim([this, clearId] {
                    // A tutorial stage leaves the screen at this point instead of walking the
                    // marker to another mission.
                    if (Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying) {
                        ActionExtension::SafeCall(screen.onBack);
                    } else {
                        unitMove(clearId);
                    }
                });
                break;
            default:
                // No walk follows here: the cover must not stay over the screen, nor the start stay off.
                ActionExtension::SafeCall(screen.setTapCover, false);
                giveTurnBack();
                break;
        }
    });
}

// Last step after a full clear. It shows the marker again and lifts the tap cover before the check
// for -1, so both are done even when there is no mission left to walk to.
void ScenePreGameFieldNavigation::unitMove(std::int32_t noClearId) {
    CurveLayout& layout = *field->view->curveLayout;
    layout.SetActiveUnit(true);
    ActionExtension::SafeCall(screen.setTapCover, false);
    if (noClearId == -1) {
        giveTurnBack();
        return;
    }
    // The target must be set before the walk starts, as UnitsMoveAnim is given no index.
    layout.MoveCharaIndex(noClearId);
    layout.UnitsMoveAnim(
        [this] {
            // Runs at the end of the walk: reward panel, then the layout's settling, and the start
            // button and footer last, so the player cannot start while the marker is still moving.
            ActionExtension::SafeCall(screen.setAreaCompleteReward, args->Music);
            field->view->curveLayout->OnAnimEndTransform();
            giveTurnBack();
        },
        true);
}

// A secret mission must be both incomplete and open. The Ex list is tried last whatever the mode,
// so a position refused by the first two checks still qualifies if an incomplete Ex mission stands
// there.
bool ScenePreGameFieldNavigation::qualifies(const ClientData::Mission::MusicMissions& set,
                                            std::int32_t position) const {
    if (!args->IsSecret && openAt(set.Missions, position)) {
        return true;
    }
    if (args->IsSecret && openAt(set.SecretMissions, position) &&
        set.SecretMissions[static_cast<std::size_t>(position)]->IsOpen()) {
        return true;
    }
    return openAt(set.ExMissions, position);
}

std::optional<std::int32_t> ScenePreGameFieldNavigation::NearestSpot(bool isLeft) const {
    if (!field || !args->Music) {
        return std::nullopt;
    }
    // One set for the whole search: each built set copies the stage's lists.
    ClientData::Mission::MusicMissions set = args->Music->GetMissions();
    std::int32_t id = 0;
    if (args->IsSecret) {
        const auto secret = set.CurrentSecret();
        // With no current secret mission, id 1 selects the first page.
        id = secret ? secret->MissionId() : 1;
    } else if (args->GameMode == Mode::Extra) {
        id = set.ExMissionId();
    } else {
        id = set.MissionId();
    }
    // Ids count from 1, so one is taken off before dividing: with 20 spots, id 20 is still page 0
    // and id 21 is page 1.
    const std::int32_t page = (id - 1) / NavigationPageSize;
    const std::int32_t step = isLeft ? -1 : 1;
    // Starts beside the current spot and never leaves the page. With 20 spots, page 1 and spot 4,
    // a search to the right tries spot 5 first, which is position 25.
    for (std::int32_t spot = field->view->curveLayout->Index + step; spot >= 0 && spot < NavigationPageSize;
         spot += step) {
        const std::int32_t position = spot + page * NavigationPageSize;
        if (qualifies(set, position)) {
            return position;
        }
    }
    return std::nullopt;
}

void ScenePreGameFieldNavigation::OnResetSpot(bool isLeft) {
    if (!fieldEnabled() || args->FirstTargetUI != EFirstTargetUI::PreGame) {
        return;
    }
    // Without a match the field stays where it is. MoveIndex receives the position in the whole
    // list, not the spot on the page.
    if (const auto position = NearestSpot(isLeft)) {
        field->MoveIndex(*position);
    }
}

}  // namespace Brevant::App::PreGame
