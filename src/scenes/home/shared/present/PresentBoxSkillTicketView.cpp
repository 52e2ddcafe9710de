/*
 * Writes the ticket's and the member's names into the text widgets and picks three textures by id;
 * each widget is optional and skipped when unset, so a layout may leave some out.
 */
#include "scenes/home/shared/present/PresentBoxSkillTicketView.h"

#include "ui/picture/TextureType.h"

namespace Brevant::UI::PresentBox {

void PresentBoxSkillTicketView::SetUI(const ClassData& data) {
    if (textTicket) {
        textTicket->SetText(data.ItemName);
    }
    if (textMemberName) {
        textMemberName->SetText(data.MemberName);
    }
    if (imageMember) {
        imageMember->ReplaceTexture(TextureType::SprawlPict, data.MemberId);
    }
    if (imageCostume) {
        imageCostume->ReplaceTexture(TextureType::CostumeImage, data.CostumeId);
    }
    if (imageItem) {
        imageItem->ReplaceTexture(TextureType::ItemIcon, data.ItemId);
    }
}

}  // namespace Brevant::UI::PresentBox
