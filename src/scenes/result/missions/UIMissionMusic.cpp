/*
 * Fills the widget for a stage or extra mission from the result model and decides which of its
 * blocks are visible. Init() chooses the mission by game mode, resets the blocks, and lets
 * setDescription() turn on the one that fits the rank, the limitation and the completion of the
 * whole set. The costume bonus rows are built from the current unit and the helper.
 * setReceivableReward() later relies on the isClear and isAllClear values settled during Init() to
 * choose between celebrating and ending at once.
 */
#include "scenes/result/missions/UIMissionMusic.h"

#include <algorithm>
#include <charconv>

#include "assets/soundmanager/SoundManager.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "scenes/result/missions/ShareText.h"
#include "scenes/result/missions/UIMissionMusicBonusMemeberPrefab.h"
#include "storage/master/MissionMasterTables.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/ScreenShare.h"

namespace Brevant::UI::GameResult {
namespace {

using Core::Manager::DataManager;
using UI::SetActiveIfPresent;

using Mode = Define::GameDefine::GameMode;
using PeriodType = App::ClientData::Mission::MissionWraper::PeriodType;

// The costume of a stage: the first five decimal digits of its id.
std::int32_t stageCostumeId(std::int32_t stageId) {
    // For example, 1234507 becomes "12345" and then 12345. An id with fewer than five digits is
    // used whole, as substr() cuts at the end of the string.
    const std::string digits = std::to_string(stageId).substr(0, 5);
    std::int32_t costume = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), costume);
    return costume;
}

// A null entry counts as not complete, while an empty list counts as complete because all_of() is
// true for an empty range.
template <class List>
bool allComplete(const List& missions) {
    return std::all_of(missions.begin(), missions.end(),
                       [](const auto& each) { return each && each->IsComplete(); });
}

// Switches the object that carries the text, not the text itself, so whatever sits on or under
// that object goes with it.
void setActiveText(const Engine::Ref<Engine::TextWidget>& text, bool on) {
    if (text) {
        text->GetSceneObject()->SetActive(on);
    }
}

}  // namespace

// Modes other than Mission take the extra mission. The result can be null, which Init() handles.
std::shared_ptr<UIMissionMusic::StageMission> UIMissionMusic::playedMission(const Model& model) const {
    if (model.GameMode == Mode::Mission) {
        return model.Missions.MusicMission();
    }
    return model.Missions.ExMission();
}

void UIMissionMusic::Init(const Model& model) {
    // Has to be set before setDescription(), because isStageAllClear() picks the stage or the
    // extra set by it. A subclass whose isMusicTitle() is false is not treated as extra.
    isExtra = model.GameMode != Mode::Mission && isMusicTitle();
    const auto shown = playedMission(model);
    // Runs even for a null mission, so the base receives the clear flag and stage; the rest of the
    // setup needs a mission and is left out.
    init(shown, model.Stage, model.Missions.isMusicMissionClear, 0);
    if (!shown) {
        return;
    }
    // What this play added: a progress of 12 now and 9 before shows 3.
    setPlayResult(currentProgress() - shown->PreviousProgress());
    const std::int32_t bonus = model.Score ? model.Score->MissionEffectValue : 0;
    setMusicBonus(bonus);
    MemberCostumeBonusList(model);
    setActiveTitleMusic(isMusicTitle());
    setAttentionIconActivity(false);
    setAttentionUserStar({});
    // Every block goes off first, since setDescription() turns on only what applies. Resetting
    // after it would hide its result.
    setMissionAllClearActivity(false);
    SetActiveIfPresent(missionGroup, false);
    SetActiveIfPresent(missingGroup, false);
    setDescription(*shown);
    const PeriodType period = shown->PeriodType();
    // A Total mission shows the bar and a Play mission shows the count text; another period shows
    // neither.
    if (sliderProgress) {
        sliderProgress->GetSceneObject()->SetActive(period == PeriodType::Total);
    }
    setTextProgressActivity(period == PeriodType::Play);
    if (period == PeriodType::Total) {
        setProgressSlider(shown->PreviousProgressRate());
    } else if (period == PeriodType::Play) {
        setProgressText(bonus);
    }
    SetActiveIfPresent(tweetButton, isTweetable());
}

void UIMissionMusic::MemberCostumeBonusList(const Model& model) {
    const auto stageMission = model.Missions.MusicMission();
    // The costume comes from the stage mission even when an extra mission is displayed. Without a
    // stage mission, -1 takes its place.
    const std::int32_t costume = stageMission ? stageCostumeId(stageMission->StageId()) : -1;
    std::vector<std::int32_t> matching;
    auto& units = DataManager::Instance().Units;
    // Current() is asked for only when there is at least one unit.
    if (units.Count() > 0) {
        for (const auto* member : units.Current().Members) {
            if (member && member->CostumeId() == costume) {
                matching.push_back(member->MemberId());
            }
        }
    }
    const auto& helper = model.HelperMember;
    const bool helperMatches = helper && helper->CostumeId() == costume;
    // The grid is hidden only when neither the team nor the helper matches; a helper alone is
    // enough to keep it.
    if (matching.empty() && !helperMatches) {
        SetActiveIfPresent(objBonusGrid, false);
        return;
    }
    SetActiveIfPresent(objBonusGrid, true);
    for (const std::int32_t memberId : matching) {
        addBonusRow(transBonusGridTeam.Get(), memberId, false);
    }
    // Reached with no team rows only when the helper matches, so the empty team part is hidden
    // beside the helper's.
    if (matching.empty() && transBonusGridTeam) {
        transBonusGridTeam->GetSceneObject()->SetActive(false);
    }
    if (helperMatches) {
        if (transBonusGridHelper) {
            transBonusGridHelper->GetSceneObject()->SetActive(true);
        }
        addBonusRow(transBonusGridHelper.Get(), helper->MemberId(), true);
        // The plus joins the two parts, so it needs rows on both sides: two team members and a
        // helper show it, a helper alone does not.
        SetActiveIfPresent(objMemberPlus, !matching.empty());
    }
}

void UIMissionMusic::addBonusRow(Engine::Transform* parent, std::int32_t memberId, bool isHelper) {
    if (!objListBonusPreab) {
        return;
    }
    Engine::SceneObject* made = objListBonusPreab->Instantiate(parent);
    if (auto* row = made->GetComponent<UIMissionMusicBonusMemeberPrefab>()) {
        row->SetUI(memberId, CostumeBonusPercent, isHelper);
    }
    // Recorded even if the row component is missing, since the object exists either way.
    instancedObject.emplace_back(made);
}

// The limitation is declared on the two concrete kinds, not reached through the shared base here,
// hence the casts. Another kind counts as unrestricted.
bool UIMissionMusic::isSatisfyLimitation(const StageMission& shown) const {
    if (const auto* stageKind = dynamic_cast<const App::ClientData::Mission::MusicMission*>(&shown)) {
        return stageKind->IsSatisfyLimitation();
    }
    if (const auto* extraKind = dynamic_cast<const App::ClientData::Mission::ExMission*>(&shown)) {
        return extraKind->IsSatisfyLimitation();
    }
    return true;
}

bool UIMissionMusic::isStageAllClear(const StageMission& shown) const {
    const auto& store = DataManager::Instance().GetMissions();
    return isExtra ? allComplete(store.GetStageExMissions(shown.StageId()))
                   : allComplete(store.GetStageMissions(shown.StageId()));
}

// The cases are tested in order: user rank, then limitation, then completion of the set. A mission
// locked by rank therefore shows only the rank notice, even if its limitation fails too.
void UIMissionMusic::setDescription(const StageMission& shown) {
    // Stored before the early returns, because setReceivableReward() reads it whichever case is
    // taken.
    isAllClear = isStageAllClear(shown);
    if (!shown.IsReleaseUserRank()) {
        setAttentionUserStar(
            Localizer::LocalizeUtil::GetString("GameResult_0007", shown.GetReleaseUserRank()));
        setActiveText(textDescriptionNoClear, false);
        setChangeMissionGroup(false);
        return;
    }
    if (isSatisfyLimitation(shown)) {
        if (isAllClear) {
            // missionGroup and missingGroup both stay off here, as Init() left them, so the
            // all-clear block stands alone.
            setMissionAllClearActivity(true);
            SetActiveIfPresent(nodeClear, false);
            if (touchesBanner()) {
                SetActiveIfPresent(missionCleaar, false);
            }
            return;
        }
        SetTextIfPresent(textDescriptionClear, shown.Description());
        SetActiveIfPresent(nodeClear, isClear);
        if (touchesBanner()) {
            SetActiveIfPresent(missionCleaar, isClear);
        }
        setChangeMissionGroup(true);
        return;
    }
    SetTextIfPresent(textDescriptionNoClear, shown.Description());
    setAttentionIconActivity(true);
    setChangeMissionGroup(false);
}

// Keeps the two groups exclusive; the all-clear case avoids this call because it wants neither.
void UIMissionMusic::setChangeMissionGroup(bool on) {
    SetActiveIfPresent(missionGroup, on);
    SetActiveIfPresent(missingGroup, !on);
}

void UIMissionMusic::setMissionAllClearActivity(bool on) {
    SetActiveIfPresent(missionAllClearGroup, on);
}

// Depends on isClear, so Init() asks only after init() has run.
bool UIMissionMusic::isTweetable() const {
    return isClear && !DataManager::Instance().Tutorial().IsTutorialStagePlaying;
}

std::string UIMissionMusic::getStageName(std::int32_t stageId) {
    const auto row = Data::TypeMap::MasterData::MissionMasterTables::Current().stages.GetSingleData(
        [stageId](const Data::TypeMap::MasterData::StageMst& each) { return each.stageMstId == stageId; });
    // An id without a row in the table gives an empty name, and the share text is still built.
    return row ? row->stageName : std::string();
}

std::string UIMissionMusic::getShareText() const {
    if (!mission) {
        return {};
    }
    // The values are passed in the order stage name, mission id, description, which has to agree
    // with the catalog text.
    return Scenes::GameResult::ShareText::Format(
        "GameResult_0008", {getStageName(mission->MissionMst().StageId()),
                            std::to_string(mission->MissionId()), mission->Description()});
}

void UIMissionMusic::OnClickShareTwitter() {
    if (!mission) {
        return;
    }
    // The post reports back later, when the widget may already be destroyed; the Ref is tested
    // before it is used.
    UI::ScreenShare::Post(getShareText(), [self = Engine::Ref<UIMissionMusic>(this)](bool success) {
        if (self) {
            self->onPosted(success);
        }
    });
}

void UIMissionMusic::setReceivableReward() {
    // With no new clear, or with the whole set complete, there is nothing to wait for: the end
    // callback fires at once and clearAnimWait keeps its value.
    if (!isClear || isAllClear) {
        callOnEndStarAnim();
        return;
    }
    showClearMark();
    playClearEffect();
    // Tells the caller to allow 2.11 s for the effect just started.
    clearAnimWait = ClearWaitTime;
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeGetReward);
}

}  // namespace Brevant::UI::GameResult
