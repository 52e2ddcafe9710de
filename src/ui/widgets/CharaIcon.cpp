/*
 * Fills and switches the parts of a member icon that were assigned to its public references. Each
 * part is optional: the methods test a reference before using it, so a layout may leave some out.
 * Pictures come from a master row, texts from the string catalog, and the boost marks are partly
 * handed to the member to set. The button's events pass through OnTapButton and OnLongPressButton
 * to the owner's callbacks.
 */
#include "ui/widgets/CharaIcon.h"

#include <string>
#include <type_traits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "storage/master/MemberMasters.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {

namespace {
namespace CharaIconParts {

// Accepts both scene objects and components. The type is decided at compile time, so a component
// switches the whole object it sits on, not just itself.
template <class Part>
void show(const Engine::Ref<Part>& part, bool shown) {
    if (!part) {
        return;
    }
    if constexpr (std::is_same_v<Part, Engine::SceneObject>) {
        part->SetActive(shown);
    } else {
        part->GetSceneObject()->SetActive(shown);
    }
}

void write(const Engine::Ref<Engine::TextWidget>& label, const char* catalogKey) {
    if (label) {
        label->SetText(Localizer::LocalizeUtil::GetString(catalogKey));
    }
}

}  // namespace CharaIconParts
}  // namespace

Engine::ImageWidget* CharaIcon::Background() {
    return bgObject ? bgObject->Image() : nullptr;
}

Engine::ImageWidget* CharaIcon::Charactor() {
    return charaObject ? charaObject->Image() : nullptr;
}

void CharaIcon::SetLevel(std::int32_t value) {
    if (level) {
        level->SetText("Lv" + std::to_string(value));
    }
}

void CharaIcon::SetStatus(CharaStatus value) {
    using CharaIconParts::show;
    // Each case sets all four parts, so the result does not depend on the status before. Going
    // from OtherHelper to None brings the level back and hides both the helper label and the text
    // backing.
    switch (value) {
        case CharaStatus::None:
            show(level, true);
            show(status, false);
            show(helper, false);
            show(textBg, false);
            break;
        case CharaStatus::EntryUnit:
            // A team member keeps its level beside the label, whereas a helper's label replaces
            // it.
            show(level, true);
            show(status, true);
            CharaIconParts::write(status, "UnitEdit_0013");
            show(helper, false);
            show(textBg, true);
            break;
        case CharaStatus::OtherHelper:
            show(level, false);
            show(status, false);
            show(helper, true);
            CharaIconParts::write(helper, "UnitEdit_0014");
            show(textBg, true);
            break;
        case CharaStatus::AllNone:
            show(level, false);
            show(status, false);
            show(helper, false);
            show(textBg, false);
            break;
    }
}

void CharaIcon::ReplaceTexture(const Data::TypeMap::MasterData::MemberMst* member) {
    // The earlier pictures stay in place when there is no row.
    if (!member) {
        return;
    }
    if (bgObject) {
        // The background follows the costume id and the figure the member id, so members sharing a
        // costume id get the same background.
        bgObject->ReplaceTexture(TextureType::CostumeImage, member->costumeMstId);
    }
    if (charaObject) {
        charaObject->ReplaceTexture(TextureType::SprawlPict, member->memberMstId);
    }
}

void CharaIcon::ActivityEventBoost(const App::ClientData::Helper& helperData) {
    // Both marks are dereferenced for the call, so with either one missing nothing is changed; a
    // helper without a member also leaves them as they were.
    if (hasEventMarks() && helperData.GetMember()) {
        helperData.GetMember()->SetEventBoostIcon(*eventBoostSmall, *eventBoostLarge);
    }
}

void CharaIcon::ActivityEventBoost(App::ClientData::Member& member) {
    if (hasEventMarks()) {
        member.SetEventBoostIcon(*eventBoostSmall, *eventBoostLarge);
    }
}

void CharaIcon::ActivityEventBoost(bool isActivity) {
    ActivityEventBoost(isActivity, isActivity);
}

void CharaIcon::ActivityEventBoost(bool isActiveLargeicon, bool isActiveSmallIcon) {
    // The large mark is the first argument and the small one the second, the reverse of the order
    // SetEventBoostIcon takes them in.
    CharaIconParts::show(eventBoostLarge, isActiveLargeicon);
    CharaIconParts::show(eventBoostSmall, isActiveSmallIcon);
}

void CharaIcon::ActivityMissionBoost(const App::ClientData::Helper& /*helperData*/) {
    ActivityMissionBoost(false);
}

void CharaIcon::ActivityMissionBoost(App::ClientData::Member& /*member*/) {
    ActivityMissionBoost(false);
}

void CharaIcon::ActivityMissionBoost(bool isActivity) {
    if (missionBoost) {
        App::ClientData::Member::SetMissionBoostIcon(*missionBoost, isActivity);
    }
}

void CharaIcon::OnTapButton() {
    Extensions::ActionExtension::SafeCall(OnTap);
}

void CharaIcon::OnLongPressButton() {
    Extensions::ActionExtension::SafeCall(OnLongPress);
}

void CharaIcon::SetButtonEnabled(bool enabled) {
    if (button) {
        button->SetEnabled(enabled);
    }
}

void CharaIcon::OnDestroy() {
    // Dropping the callbacks also releases whatever they captured, so the icon does not keep its
    // owner's objects alive.
    OnTap = nullptr;
    OnLongPress = nullptr;
}

}  // namespace Brevant::UI
