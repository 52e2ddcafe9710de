#include "scenes/home/whatsstarlume/MemberInformationListPrefab.h"

#include <utility>

#include "engine/ui/ImageWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {

void MemberInformationListPrefab::SetUI(const Data::TypeMap::MasterData::PersonalMst& shown,
                                        std::shared_ptr<Engine::Sprite> iconBg, OnClickCell onClicked) {
    personal = &shown;
    onClick = std::move(onClicked);
    if (Engine::ImageWidget* bg = imageBg.Get(); bg && iconBg) {
        bg->SetSprite(std::move(iconBg));
    }
    if (UI::UIImageRootObject* picture = informationImage.Get()) {
        picture->ReplaceTexture(UI::TextureType::PersonalSprawlPict, shown.personalMstId);
    }
}

void MemberInformationListPrefab::OnClick() {
    if (personal && onClick) {
        onClick(*personal);
    }
}

}  // namespace Brevant::Scenes::Home
