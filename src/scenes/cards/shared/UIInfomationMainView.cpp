/*
 * Writes a member's data into the panel's widgets. Init deals with the picture, which arrives
 * through a callback, and then calls UpdateMemberInfo for the texts and the growth nodes. After a
 * growth the controller calls UpdateMemberInfo alone, so the picture is not loaded again. The
 * logic must hold a member whenever either method runs.
 */
#include "scenes/cards/shared/UIInfomationMainView.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/IntExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::MemberInfomation {
namespace {

// Copies the whole style and changes only its colour, so the text size and the rest stay as they
// were.
void tint(const Engine::Ref<Engine::TextWidget>& text, Engine::Color color) {
    if (!text) {
        return;
    }
    Engine::TextStyle style = text->Style();
    style.color = color;
    text->SetStyle(style);
}

}  // namespace

void UIInfomationMainView::Init(const UIMemberInfomationLogic& logic) {
    const App::ClientData::Member& member = *logic.Member();
    if (sdChara) {
        // Hidden first, so the picture stays off if there is no asset manager or the sprite comes
        // back empty.
        sdChara->GetSceneObject()->SetActive(false);
        if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
            assets->SDCharaImage()->LoadSprite(
                member.MemberId(), [self = Engine::Ref<UIInfomationMainView>(this)](const auto& sprite) {
                    // The panel may be gone when the picture arrives, so the view is tested before
                    // its field.
                    if (self && self->sdChara && sprite) {
                        self->sdChara->SetSprite(sprite);
                        self->sdChara->GetSceneObject()->SetActive(true);
                    }
                });
        }
    }
    UpdateMemberInfo(logic);
}

void UIInfomationMainView::UpdateMemberInfo(const UIMemberInfomationLogic& logic) {
    using Localizer::LocalizeUtil;
    using Growth = App::ClientData::GrowthInfo::State;
    const App::ClientData::Member& member = *logic.Member();
    SetTextIfPresent(textName, member.PersonalName());
    SetTextIfPresent(textClothesName, member.CostumeName());
    // Looked up by character rather than by member, so all costumes of one character are tinted
    // alike.
    const Engine::Color color =
        Define::GameDefine::PersonalColor(static_cast<Define::GameDefine::Personal>(member.PersonalId()));
    tint(textName, color);
    tint(textClothesName, color);
    SetTextIfPresent(textLevel, LocalizeUtil::GetString("Common_Lv", member.Source()->Level()));
    SetTextIfPresent(textScore, Extensions::IntExtension::ToCammaSeparated(member.CurrentScore()));
    SetTextIfPresent(textExpPercent, member.Growth().GetMessage());
    SetTextIfPresent(textCenterSkill, member.ActiveSkill().Name());
    SetTextIfPresent(textSupportSkill, member.PassiveSkill().Name());
    if (centerSkill) {
        centerSkill->Set(member.ActiveSkill(), logic.ButtonEnable(), true);
    }
    const Growth state = member.Growth().GrowthState();
    // The panel's template leaves this node unset, hence the helper that allows for a missing one.
    SetActiveIfPresent(nodeLevelMax, false);
    // With buttons allowed, Limit shows only the cap break and None only the level-up; another
    // state, or buttons not allowed, shows neither.
    SetActiveIfPresent(nodeLevelLimitBreak, state == Growth::Limit && logic.ButtonEnable());
    SetActiveIfPresent(nodeNormal, state == Growth::None && logic.ButtonEnable());
}

}  // namespace Brevant::UI::MemberInfomation
