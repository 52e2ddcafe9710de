/*
 * Builds the score reward popup in two variants that share loading, reward lookup and layout. Each
 * Open loads the contents, fills the view from the ladder builders and the player's week scores,
 * and only then hands the contents to the popup layer. The builders are static and turn master
 * rows or a play's rewards into display records, reporting progress through an index. A routine
 * finishes the layout over the following frames, holding the popup by a Ref because it may be
 * closed in between.
 */
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/friends/SceneFriendArgs.h"
#include "services/calls/friend/FriendRankingDataService.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::App::PreGame {
namespace {

using namespace Data::TypeMap::MasterData;
using Core::Manager::DataManager;
using Core::Manager::MasterDBManager;
using Extensions::ActionExtension;

std::string itemName(std::int32_t itemMstId) {
    const auto item = MasterDBManager::Instance().Get<ItemMstTable>().GetSingleData(itemMstId);
    return item ? item->itemName : std::string();
}

// The first reward line of the reward, written into the row.
void fillReward(std::int32_t rewardId, UIPopupScoreRewardController::WeeklyData& row) {
    // Only the first matching line is used, so a weekly row shows one item even if its reward has
    // several. Without a line the row keeps its default item fields.
    const auto line = MasterDBManager::Instance().Get<RewardMstTable>().GetSingleData(
        [rewardId](const RewardMst& r) { return r.rewardId == rewardId; });
    if (line) {
        row.ItemNum = line->num;
        row.ItemId = line->itemMstId;
        row.ItemName = itemName(line->itemMstId);
    }
}

bool inForce(const Solvane::DateTime& start, const Solvane::DateTime& end) {
    return Common::Utility::DateUtil::IsRange(start, end);
}

}  // namespace

// The table's scores are expected to rise, since clearIndex is taken from the position of the last
// row reached. With rows 100, 200, 300 and a total of 250, clearIndex is 2, the 300 row gets isNow
// as the next goal, and the list returned is 300, 200, 100.
std::vector<UIPopupScoreRewardController::WeeklyData> UIPopupScoreRewardController::MakeWeekly(
    std::uint64_t total, std::int32_t& clearIndex) {
    const auto rows = MasterDBManager::Instance().Get<WeeklyTotalScoreRewardMstTable>().GetData(
        [](const WeeklyTotalScoreRewardMst& row) { return inForce(row.startTime, row.endTime); });
    std::vector<WeeklyData> records;
    records.reserve(rows.size());
    clearIndex = 0;
    for (const auto* row : rows) {
        WeeklyData record;
        record.Score = row->totalScore;
        fillReward(row->rewardMstId, record);
        record.IsItemGet = total >= record.Score;
        if (record.IsItemGet) {
            clearIndex = static_cast<std::int32_t>(records.size()) + 1;
        }
        records.push_back(std::move(record));
    }
    // Has to come before the reversal, because clearIndex counts in table order. When every row is
    // reached it equals the size and no row is marked.
    if (static_cast<std::size_t>(clearIndex) < records.size()) {
        records[static_cast<std::size_t>(clearIndex)].isNow = true;
    }
    std::reverse(records.begin(), records.end());
    return records;
}

std::vector<UIPopupScoreRewardController::WeeklyData> UIPopupScoreRewardController::MakeEarned(
    const std::vector<Reward>& scoreAttack) {
    std::vector<WeeklyData> records;
    records.reserve(scoreAttack.size());
    // Walks backwards to give the same last-first order as the weekly ladder. No record gets
    // isNow, as there is no next goal here.
    for (auto entry = scoreAttack.rbegin(); entry != scoreAttack.rend(); ++entry) {
        WeeklyData record;
        record.Score = entry->totalScore;
        fillReward(entry->rewardMstId, record);
        record.IsItemGet = true;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<UIPopupScoreRewardController::HighScoreData> UIPopupScoreRewardController::MakeHighScore(
    std::uint64_t best, std::int32_t& reachedIndex) {
    const auto& db = MasterDBManager::Instance();
    const auto rows = db.Get<HighScoreRewardMstTable>().GetData(
        [](const HighScoreRewardMst& row) { return inForce(row.startTime, row.endTime); });
    const auto lines = db.Get<RewardMstTable>().GetAllList();
    std::vector<HighScoreData> groups;
    // A group starts whenever the score differs from the row before, so rows of one score must be
    // adjacent: 100, 100, 200 makes two groups, but 100, 200, 100 makes three.
    std::uint32_t previousScore = 0;
    reachedIndex = -1;
    for (const auto* row : rows) {
        const bool starts = row->score != previousScore;
        // A first row of score 0 has no group to join: the group it would make is never listed, so its
        // items are left out rather than written into a group that does not exist.
        if (!starts && groups.empty()) {
            continue;
        }
        if (starts) {
            groups.push_back(HighScoreData{row->score, false, {}});
            // Counted once per group, not per row, so reachedIndex ends as the number of groups
            // reached minus one.
            if (best >= row->score) {
                ++reachedIndex;
            }
            previousScore = row->score;
        }
        // Unlike the weekly rows, a group takes every line of the reward, and further rows of the
        // same score add theirs to it. A reward without lines adds nothing.
        for (const auto* line : lines) {
            if (line->rewardId == row->rewardId) {
                groups.back().itemListData.push_back(
                    {line->num, line->itemMstId, 0, itemName(line->itemMstId)});
            }
        }
    }
    if (reachedIndex >= 0) {
        // The mark is counted from the end of the list: with four groups and a reachedIndex of 1,
        // index 2 is marked. The index stays in range because each increment follows a new group.
        groups[groups.size() - 1 - static_cast<std::size_t>(reachedIndex)].isNow = true;
    }
    return groups;
}

// Steps forward at most six days, then drops the time of day before setting the last second. A
// Wednesday at 15:00 gives the Sunday four days later at 23:59:59.
Solvane::DateTime UIPopupScoreRewardController::WeekEnd(Solvane::DateTime now) {
    Solvane::DateTime day = now;
    while (day.DayOfWeek() != Solvane::DayOfWeek::Sunday) {
        day = day.AddDays(1);
    }
    return day.Date().AddHours(23).AddMinutes(59).AddSeconds(59);
}

// Checks the popup layer before instantiating, so callers may use its instance once they get a
// popup back. Contents that lack the controller or its view are destroyed here, leaving nothing
// behind in the scene.
UIPopupScoreRewardController* UIPopupScoreRewardController::load(const char* path) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(path);
    if (!content || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupScoreRewardController: no ") + path);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupScoreRewardController>();
    if (!popup || !popup->view) {
        Engine::Destroy(contents);
        return nullptr;
    }
    return popup;
}

UIPopupScoreRewardController* UIPopupScoreRewardController::Open(Action onPreQuit) {
    auto* popup = load(PreGamePath);
    // On this failure onPreQuit is dropped without being called, unlike in the after-play variant,
    // so a caller must look at the result.
    if (!popup) {
        return nullptr;
    }
    popup->init();
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = popup->GetSceneObject();
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = std::move(onPreQuit);
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return popup;
}

UIPopupScoreRewardController* UIPopupScoreRewardController::Open(const std::vector<Reward>& scoreAttack,
                                                                 Action onPreQuit) {
    auto* popup = load(ResultPath);
    if (!popup) {
        ActionExtension::SafeCall(onPreQuit);
        return nullptr;
    }
    popup->initAfterPlay(scoreAttack);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = BlankTitle;
    data.objPopupContents = popup->GetSceneObject();
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = std::move(onPreQuit);
    // The reward animation is held back until the frame reports that it has opened, and is skipped
    // if the view is gone by then.
    data.onOpen = [view = popup->view] {
        if (view) {
            view->PlayRewardAnim();
        }
    };
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return popup;
}

void UIPopupScoreRewardController::init() {
    const auto& user = DataManager::Instance().User();
    std::int32_t clearIndex = 0;
    // Both builders must run before SetUI, which needs the two indexes they write along with the
    // lists.
    std::vector<WeeklyData> weekly = MakeWeekly(user.TotalWeekHighScore, clearIndex);
    view->SetActiveGetEffect(false);
    std::int32_t reachedIndex = -1;
    std::vector<HighScoreData> groups = MakeHighScore(user.WeekHighScore, reachedIndex);
    view->SetUI(clearIndex, reachedIndex, weekly, groups);
    view->SetUIScore(user.WeekHighScore, user.TotalWeekHighScore);
    view->SetUISocreTimeLimit(
        Common::Utility::DateUtil::ToLimitedAt(WeekEnd(Solvane::Http::Util::ServerTime::Now())));
    StartRoutine(layout(Engine::Ref<UIPopupScoreRewardController>(this)));
}

void UIPopupScoreRewardController::initAfterPlay(const std::vector<Reward>& scoreAttack) {
    const auto& user = DataManager::Instance().User();
    // The empty second list leaves the high-score ladder without groups; the tab and the ranking
    // button are switched off as well.
    view->SetUI(MakeEarned(scoreAttack), {});
    view->SetUIScore(user.WeekHighScore, user.TotalWeekHighScore);
    view->SetActiveTab(false);
    view->SetActiveRanikingButton(false);
    StartRoutine(layout(Engine::Ref<UIPopupScoreRewardController>(this)));
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
}

// Static, with the Ref passed by value, so the routine keeps its own copy and can test after each
// wait whether the popup still exists. Hiding the high-score part and sizing the contents fall in
// separate frames, so the size is set after the hiding has had a frame to take effect.
Engine::Routine UIPopupScoreRewardController::layout(Engine::Ref<UIPopupScoreRewardController> self) {
    co_yield Engine::WaitForEndOfFrame{};
    if (!self) {
        co_return;
    }
    self->view->SetActiveHiscore(false);
    co_yield Engine::WaitForEndOfFrame{};
    if (self && self->popupInner) {
        self->popupInner->SetUIContentsSize();
    }
}

// The popup stays open until an answer arrives and closes just before the switch to the friend
// scene. If it has gone in the meantime only the closing is skipped; the switch still happens. An
// empty answer does neither.
void UIPopupScoreRewardController::OnClickRankng() {
    Data::Service::Friend::FriendRankingDataService::GetRankingData(
        [self = Engine::Ref<UIPopupScoreRewardController>(this)](const auto& answer) {
            if (!answer) {
                return;
            }
            if (self && self->popupInner) {
                self->popupInner->PopupClose();
            }
            Core::Manager::ScreenTransitionManager::SwitchStart(
                Core::Scene::SceneSwitch::SceneLevel::Friend, 0, true,
                std::make_shared<Scenes::Friend::SceneFriendController::Args>(*answer));
        },
        // A refused lookup leaves the popup open as it was.
        [](const auto&, const auto&) {});
}

void UIPopupScoreRewardController::OnCliclHelp() {
    DataManager::Instance().Tutorial().OpenTutorialDialog(
        ClientData::TutorialPopup::TutorialScoreAttackReward, false, [] {});
}

}  // namespace Brevant::App::PreGame
