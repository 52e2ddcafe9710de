/*
 * Builds the star reward popup: the star reward table is folded into one row per star step, the
 * view makes those rows under its grid, and the filled contents go to the popup frame. MakeRows
 * takes the star count as an argument and touches no widget, while Open supplies the user's count
 * and looks after the copy until the frame accepts it.
 */
#include "scenes/home/popups/stars/UIPopupStarRewardController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Home {
namespace {

using namespace Data::TypeMap::MasterData;
using App::ClientData::MemberWraper;

std::string starCostumeName(MemberWraper& member) {
    return Define::GameDefine::GroupString(static_cast<Define::GameDefine::Group>(member.GroupId())) + " " +
           Localizer::LocalizeUtil::GetString(UIPopupStarRewardController::ClassKey, member.ClassId()) + " " +
           member.CostumeName();
}

}  // namespace

std::vector<UIPopupStarRewardController::ClassData> UIPopupStarRewardController::MakeRows(std::int32_t stars) {
    const auto& db = Core::Manager::MasterDBManager::Instance();
    const auto steps = db.Get<StarRewardMstTable>().GetAllList();
    const auto& rewards = db.Get<RewardMstTable>();
    std::vector<ClassData> rows;
    std::int32_t groupCount = 0;
    for (const StarRewardMst* step : steps) {
        // Ends the walk, so the table has to be in rising star order: a step at 50 is kept, and
        // the first at 51 or more drops everything after it.
        if (step->countStart != groupCount && step->countStart > MaxStar) {
            break;
        }
        const auto reward = rewards.GetSingleData([step](const RewardMst& r) { return r.rewardId == step->rewardId; });
        if (!reward) {
            Debug::LogWarning("UIPopupStarRewardController: no reward " + std::to_string(step->rewardId) +
                              " for " + std::to_string(step->countStart) + " stars");
            // Skipping before groupCount changes lets the next row of the same count open the step
            // instead.
            continue;
        }
        auto member = MemberWraper::FromMst(reward->memberMstId, 1);
        // Only neighbouring rows of one count are joined. Three rows at 10 stars give one step
        // with three members, named after the first one's costume.
        if (step->countStart == groupCount) {
            // Rows of 0 stars at the table's head have no step to join.
            if (!rows.empty()) {
                rows.back().listMember.push_back(std::move(member));
            }
            continue;
        }
        groupCount = step->countStart;
        ClassData row;
        row.Star = step->countStart;
        // With 25 stars the steps at 20 and 25 are reached, 30 and 35 are within reach since 25 >=
        // 35 - 10, and 36 is neither. The two flags can't both be true.
        row.isGet = stars >= step->countStart;
        row.isNow = stars < step->countStart && stars >= step->countStart - ReachStars;
        row.CostumeName = starCostumeName(*member);
        row.listMember.push_back(std::move(member));
        rows.push_back(std::move(row));
    }
    // Sorted only now, since the joining above relies on table order and on rows.back() being the
    // open step.
    std::ranges::stable_sort(rows, [](const ClassData& a, const ClassData& b) { return a.Star > b.Star; });
    return rows;
}

UIPopupStarRewardController* UIPopupStarRewardController::Open() {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupStarRewardController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* popup = copy->GetComponent<UIPopupStarRewardController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupStarRewardController: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    popup->view->CreateList(MakeRows(Core::Manager::DataManager::Instance().User().Star));
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    // A refused popup leaves the copy with this method, which destroys it so that no orphaned
    // contents stay behind.
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Engine::Destroy(copy);
        return nullptr;
    }
    return popup;
}

}  // namespace Brevant::Scenes::Home
