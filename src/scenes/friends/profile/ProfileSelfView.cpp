/*
 * Fills the profile popup's widgets from the model and switches the parts that depend on state.
 * Init writes the name, title, id, records and counts in one pass, and the social block has its
 * own setters, which Init does not call. Missing widgets are skipped throughout, so a template may
 * leave some out. The account icon is the one part that arrives later, through a fetch run as a
 * routine on the view.
 */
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
std::string profileSelfGrouped(std::int64_t value) {
    return Extensions::LongExtension::ToCammaSeparated(value);
}

void profileSelfSetNumber(const Engine::Ref<Engine::TextWidget>& text, std::int64_t value) {
    if (text) {
        text->SetText(profileSelfGrouped(value));
    }
}

void profileSelfShow(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void ProfileSelfView::Init(const ProfileSelfModel& model) {
    using namespace Data::TypeMap::MasterData;
    const auto& masters = Core::Manager::MasterDBManager::Instance();
    if (userName) {
        // Set without notifying, so that showing the stored name is not taken for an edit by the
        // player.
        userName->SetTextWithoutNotify(model.Name());
    }
    profileSelfSetNumber(userStar, model.Star());
    SetTitleIcon(model.TitleMstId());
    if (userSearchId) {
        // The id others search by is the account's, whatever the record says.
        userSearchId->SetText(std::to_string(Core::Manager::DataManager::Instance().User().PlayerId));
    }
    profileSelfSetNumber(weeklyScore, model.WeeklyScore());
    profileSelfSetNumber(Score, model.Score());
    profileSelfSetNumber(chain, model.Chain());
    profileSelfSetNumber(combo, model.Combo());
    profileSelfSetNumber(deleteCount, model.Delete());
    profileSelfSetNumber(showTime, model.ShowTime());
    profileSelfSetNumber(skill, model.Skill());
    profileSelfSetNumber(bomb, model.Bomb());
    profileSelfSetNumber(totalPlay, model.TotalPlay());
    profileSelfSetNumber(textMissionNum, model.GetMission());
    // An empty extra mission table hides the whole extra row, and its number is then left unset.
    const bool hasExtra = masters.Get<MissionExtraMstTable>().GetCount() > 0;
    profileSelfShow(extraObj, hasExtra);
    if (hasExtra) {
        profileSelfSetNumber(textMissionExNum, model.GetExtraMission());
    }
    profileSelfSetNumber(textMissionSecretNum, model.GetSecretMission());
    if (collection) {
        // The template's own text is the format, kept for a later fill.
        if (collectionFormat.empty()) {
            collectionFormat = collection->Text();
        }
        // With the format "{0}/{1}", 12 members out of a table of 80 give "12/80". Formatting the
        // widget's current text instead would find no placeholders on a second Init.
        collection->SetText(
            Solvane::CompositeFormat::Format(collectionFormat, model.Collection(), masters.Get<MemberMstTable>().GetCount()));
    }
}

void ProfileSelfView::SetTitleIcon(std::int32_t titleMstId) {
    if (!titleIcon) {
        return;
    }
    // Ids of zero or below mean no title: the icon is hidden and no texture is asked for.
    titleIcon->GetSceneObject()->SetActive(titleMstId > 0);
    if (titleMstId > 0) {
        titleIcon->ReplaceTexture(UI::TextureType::TitleIcon, titleMstId);
    }
}

void ProfileSelfView::SetTwitterLinked(bool linked) {
    // The account part and its settings button show together, and the link button shows only when
    // they do not.
    profileSelfShow(twitterRoot, linked);
    profileSelfShow(twitterSettingButtonRoot, linked);
    profileSelfShow(twitterLinkButtonRoot, !linked);
}

void ProfileSelfView::SetTwitterPublic(bool isPublic) {
    profileSelfShow(twitterOpenImage, isPublic);
    profileSelfShow(twitterCloseImage, !isPublic);
}

void ProfileSelfView::SetTwitterInfo(const std::string& name, const std::string& iconUrl) {
    if (twitterName && !name.empty()) {
        twitterName->SetText(name);
    }
    if (!twitterIcon) {
        return;
    }
    // Hidden before the fetch, so the previous account's picture does not stand beside the new
    // name; an empty address leaves it hidden.
    twitterIcon->GetSceneObject()->SetActive(false);
    if (iconUrl.empty()) {
        return;
    }
    // The callback holds a Ref instead of a bare this, as the view or its icon may be gone when
    // the picture arrives.
    StartRoutine(UI::WebPicture::Fetch(iconUrl, [self = Engine::Ref<ProfileSelfView>(this)](
                                                    std::shared_ptr<Engine::Texture> picture) {
        // A failed fetch that gives no picture ends here, with the icon still hidden.
        if (!self || !picture || !self->twitterIcon) {
            return;
        }
        self->twitterIcon->SetSprite(UI::WebPicture::WholeFromLowerLeft(std::move(picture)));
        self->twitterIcon->GetSceneObject()->SetActive(true);
    }));
}

}  // namespace Brevant::Scenes::Profile::ProfileSelf
