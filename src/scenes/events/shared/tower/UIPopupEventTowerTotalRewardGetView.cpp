#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetView.h"

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

void UIPopupEventTowerTotalRewardGetView::SetUI(const ClassData& data) {
    using Localizer::LocalizeUtil;
    if (imageItem) {
        imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.itemMst.itemMstId);
    }
    if (textItemName) {
        textItemName->SetText(LocalizeUtil::GetString("EventResult_0001", data.itemMst.itemName, data.itemNum));
    }
    if (textItemNameAll) {
        textItemNameAll->SetText(LocalizeUtil::GetString("EventResult_0003", data.KomaName));
    }
    if (textTotalNum) {
        textTotalNum->SetText(Extensions::LongExtension::ToCammaSeparated(std::int64_t{data.totalStepNum}));
    }
    for (std::size_t k = 0; k < imageAreaIcon.size(); ++k) {
        if (imageAreaIcon[k] && k < data.spriteStepIcon.size()) {
            imageAreaIcon[k]->SetSprite(data.spriteStepIcon[k]);
        }
        if (k < textAreaNum.size() && textAreaNum[k]) {
            textAreaNum[k]->SetText(k < data.areaStepNum.size() ? std::to_string(data.areaStepNum[k]) : "0");
        }
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
