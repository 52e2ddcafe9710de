/*
 * Dresses a friend row with its support member's icon and its title picture. ShowMember makes the
 * icon on first use and afterwards only changes it, so each call must set again whatever an
 * earlier player may have left on it.
 */
#include "scenes/friends/ranking/FriendRowIcon.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "player/Member.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::Friend {

void FriendRowIcon::ShowMember(Engine::Ref<UI::CharaIcon>& icon, const std::shared_ptr<Engine::Template>& iconTemplate,
                               const Engine::Ref<Engine::SceneObject>& root,
                               const Data::Record::Friend::FriendData& data, bool eventBoost,
                               std::function<void()> onLongPress) {
    // The icon is passed by reference, so the new one lands in the caller's own field and the next
    // call finds it there. Without a template or a root no icon can be made and the call ends
    // below.
    if (!icon && iconTemplate && root) {
        icon = iconTemplate->Instantiate(root->GetTransform())->GetComponent<UI::CharaIcon>();
    }
    if (!icon) {
        return;
    }
    // Copied for the tap first and moved for the long press second; the other way round, the tap
    // would get a moved-from function.
    icon->OnTap = onLongPress;
    icon->OnLongPress = std::move(onLongPress);
    icon->SetStatus(UI::CharaIcon::CharaStatus::None);
    icon->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    icon->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    const auto row = Data::TypeMap::MasterData::MemberMasterTables::Current().members.GetSingleData(data.supportDataId);
    if (row) {
        icon->ReplaceTexture(row.get());
    }
    icon->SetLevel(data.memberLevel);
    if (eventBoost && row) {
        App::ClientData::Member member(row);
        icon->ActivityEventBoost(member);
    } else {
        // Both marks are switched off explicitly, or a reused icon would keep those of the player
        // it showed before.
        icon->ActivityEventBoost(false, false);
    }
}

void FriendRowIcon::ShowTitle(const Engine::Ref<UI::UIImageRootObject>& titleIcon, std::int32_t titleId) {
    if (!titleIcon) {
        return;
    }
    if (Engine::ImageWidget* image = titleIcon->Image()) {
        // An id of zero or less means no title: the image is disabled and its texture left alone,
        // so it must be enabled again for the next positive id.
        image->SetEnabled(titleId > 0);
    }
    if (titleId > 0) {
        titleIcon->ReplaceTexture(UI::TextureType::TitleIcon, titleId);
    }
}

}  // namespace Brevant::Scenes::Friend
