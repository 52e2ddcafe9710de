#include "scenes/home/whatsstarlume/MemberScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/PersonalMstTableExtension.h"

namespace Brevant::Scenes::Home {

MemberScrollView::PersonalList MemberScrollView::GroupList(std::int32_t groupId) {
    using namespace Data::TypeMap::MasterData;
    const PersonalList found =
        PersonalMstTableExtension::GetByGroup(MemberMasterTables::Current().personals, groupId);
    std::vector<PersonalMst*> sorted(found.begin(), found.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PersonalMst* a, const PersonalMst* b) { return a->officialNo < b->officialNo; });
    return PersonalList(found.Owner(), std::move(sorted));
}

void MemberScrollView::Initialize(std::int32_t groupId, OnSelected selected) {
    onSelected = std::move(selected);
    groupList = GroupList(groupId);
    const bool orbetta = groupId == static_cast<std::int32_t>(Define::GameDefine::Group::Orbetta);
    if (Engine::TextWidget* description = groupDescriptionText.Get()) {
        description->SetText(
            Localizer::LocalizeUtil::GetString(orbetta ? OrbettaDescriptionLabel : SelvarraDescriptionLabel));
    }
    if (objTitleOrbetta) {
        objTitleOrbetta->SetActive(orbetta);
    }
    if (objTitleSelvarra) {
        objTitleSelvarra->SetActive(!orbetta);
    }
    const auto index = static_cast<std::size_t>(groupId);
    if (Engine::ImageWidget* bg = imageBg.Get(); bg && groupId >= 0 && index < spriteBg.size()) {
        bg->SetSprite(spriteBg[index]);
    }
}

void MemberScrollView::OnClickInfo() {
    if (!groupList.empty() && onSelected) {
        onSelected(*groupList.front());
    }
}

}  // namespace Brevant::Scenes::Home
