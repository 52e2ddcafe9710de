#include "scenes/friends/boost/FollowerBoostListLogic.h"

#include <algorithm>

namespace Brevant::Scenes::Friends {

void FollowerBoostListLogic::SetSort() {
    if (!model) {
        return;
    }
    using UserInfo = FollowerBoostListModel::UserInfo;
    std::stable_sort(model->FollowsDataList.begin(), model->FollowsDataList.end(),
                     [](const UserInfo& a, const UserInfo& b) {
                         if (a.isFormal != b.isFormal) {
                             return a.isFormal;
                         }
                         return a.boostTime < b.boostTime;
                     });
}

}  // namespace Brevant::Scenes::Friends
