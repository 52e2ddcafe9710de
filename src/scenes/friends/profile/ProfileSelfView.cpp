#include "scenes/friends/profile/ProfileSelfView.h"

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "storage/master/MasterDBManager.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/picture/WebPicture.h"

namespace Brevant::Scenes::Profile::ProfileSelf {
namespace {

// Numbers with group separators ("1,234").
std::string grouped(std::int64_t value) {
    return Extensions::LongExtension::ToCammaSeparated(value);
}

void setNumber(const Engine::Ref<Engine::TextWidget>& text, std::int64_t value) {
    if (text) {
        text->SetText(grouped(value));
    }
}

void showIfPresent(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void ProfileSelfView::Init(const ProfileSelfModel& model) {
    using namespace Data::TypeMap::MasterData;
    const auto& masters = Core::Manager::MasterDBManager::Instance();
    if (userName) {
        userName->SetTextWithoutNotify(model.Name());
    }
    setNumber(userStar, model.Star());
    SetTitleIcon(model.TitleMstId());
    if (userSearchId) {
        // The id others search by is the account's, whatever the record says.
        userSearchId->SetText(std::to_string(Core::Manager::DataManager::Instance().User().PlayerId));
    }
    setNumber(weeklyScore, model.WeeklyScore());
    setNumber(Score, model.Score());
    setNumber(chain, model.Chain());
    setNumber(combo, model.Combo());
    setNumber(deleteCount, model.Delete());
    setNumber(showTime, model.ShowTime());
    setNumber(skill, model.Skill());
    setNumber(bomb, model.Bomb());
    setNumber(totalPlay, model.TotalPlay());
    setNumber(textMissionNum, model.GetMission());
    const bool hasExtra = masters.Get<MissionExtraMstTable>().GetCount() > 0;
    showIfPresent(extraObj, hasExtra);
    if (hasExtra) {
        setNumber(textMissionExNum, model.GetExtraMission());
    }
    setNumber(textMissionSecretNum, model.GetSecretMission());
    if (collection) {
        // The template's own text is the format, kept for a later fill.
        if (collectionFormat.empty()) {
            collectionFormat = collection->Text();
        }
        collection->SetText(
            Solvane::CompositeFormat::Format(collectionFormat, model.Collection(), masters.Get<MemberMstTable>().GetCount()));
    }
}

void ProfileSelfView::SetTitleIcon(std::int32_t titleMstId) {
    if (!titleIcon) {
        return;
    }
    titleIcon->GetSceneObject()->SetActive(titleMstId > 0);
    if (titleMstId > 0) {
        titleIcon->ReplaceTexture(UI::TextureType::TitleIcon, titleMstId);
    }
}

void ProfileSelfView::SetTwitterLinked(bool linked) {
    showIfPresent(twitterRoot, linked);
    showIfPresent(twitterSettingButtonRoot, linked);
    showIfPresent(twitterLinkButtonRoot, !linked);
}

void ProfileSelfView::SetTwitterPublic(bool isPublic) {
    showIfPresent(twitterOpenImage, isPublic);
    showIfPresent(twitterCloseImage, !isPublic);
}

void ProfileSelfView::SetTwitterInfo(const std::string& name, const std::string& iconUrl) {
    if (twitterName && !name.empty()) {
        twitterName->SetText(name);
    }
    if (!twitterIcon) {
        return;
    }
    twitterIcon->GetSceneObject()->SetActive(false);
    if (iconUrl.empty()) {
        return;
    }
    StartRoutine(UI::WebPicture::Fetch(iconUrl, [self = Engine::Ref<ProfileSelfView>(this)](
                                                    std::shared_ptr<Engine::Texture> picture) {
        if (!self || !picture || !self->twitterIcon) {
            return;
        }
        self->twitterIcon->SetSprite(UI::WebPicture::WholeFromLowerLeft(std::move(picture)));
        self->twitterIcon->GetSceneObject()->SetActive(true);
    }));
}

}  // namespace Brevant::Scenes::Profile::ProfileSelf
