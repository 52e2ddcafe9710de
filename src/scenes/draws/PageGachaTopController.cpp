/*
 * Keeps the time, members and featured entries of the latest draw list beside the banners, so a
 * draw opened from one can be given its share. Both entry points store the list before touching
 * the banners, and filtering is left to PageGachaMainModel.
 */
#include "scenes/draws/PageGachaTopController.h"

#include <utility>

#include "scenes/draws/PageGachaMainModel.h"
#include "scenes/draws/SceneGachaModel.h"

namespace Brevant::Scenes::Gacha {

void PageGachaTopController::Inittialize(const OpenList& list, OnClickGacha onClick) {
    onClickGacha = std::move(onClick);
    take(list);
    if (!bannerManager) {
        return;
    }
    const Engine::Ref<PageGachaTopController> self(this);
    bannerManager->Initialize(list.gachaList, [self](const ListRecord& draw) {
        // The time is read at the press, not when the banners are built, so after UpdateView a
        // press hands over the newer list's time. The Ref is tested in case the page is gone.
        if (self && self->onClickGacha) {
            self->onClickGacha(draw, self->getGachaListTime);
        }
    });
}

void PageGachaTopController::UpdateView(const OpenList& list) {
    take(list);
    if (bannerManager) {
        bannerManager->Reinitialize(list.gachaList);
    }
}

void PageGachaTopController::take(const OpenList& list) {
    getGachaListTime = list.getListTime;
    memberList = list.memberList;
    informationList = list.informationList;
}

std::vector<PageGachaTopController::MemberRecord> PageGachaTopController::CreateMemberList(
    std::int32_t gachaId) const {
    return PageGachaMainModel::CreateMemberList(memberList, gachaId);
}

std::vector<PageGachaTopController::InformationRecord> PageGachaTopController::CreateInformationList(
    std::int32_t gachaId) const {
    return PageGachaMainModel::CreateInformationList(informationList, gachaId);
}

bool PageGachaTopController::IsDateChanged(Solvane::DateTime now) const {
    return SceneGachaModel::IsDateChanged(getGachaListTime, now);
}

}  // namespace Brevant::Scenes::Gacha
