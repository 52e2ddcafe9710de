/*
 * Fills the lent member's button from one member: its level as text, its picture found by member
 * id and its costume's by costume id, each step skipped when its widget is not set.
 */
#include "scenes/teamedit/memberlist/UIHelperButton.h"

#include <string>

#include "player/Member.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::TeamEdit::Parts {

void UIHelperButton::SetHelper(const App::ClientData::Member& helper) {
    if (lvText) {
        lvText->SetText("Lv" + std::to_string(helper.Growth().Level));
    }
    if (image) {
        image->ReplaceTexture(UI::TextureType::SprawlPict, helper.MemberId());
    }
    if (bg) {
        bg->ReplaceTexture(UI::TextureType::CostumeImage, helper.CostumeId());
    }
}

}  // namespace Brevant::Scenes::TeamEdit::Parts
