#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "scenes/loading/DisplayedMember.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Loading {

// One profile card of the loading screen's row: the member's name, reading, description, portrait,
// small standing figure, and the group's and unit's icons and decorations.
class LoadingProfileView : public Engine::Component {
public:
    // The folders of the small standing figures of the first group and of any other.
    static constexpr const char* SdCharaFolderOrbetta = "Loading/AtLoadSdCharaOrbetta";
    static constexpr const char* SdCharaFolderSelvarra = "Loading/AtLoadSdCharaSelvarra";

    // Nothing for a member of id 0.
    void Initialize(const DisplayedMember& member);
    void SetDescription(std::int32_t personalId);

    Engine::Ref<Engine::TextWidget> charaName;
    Engine::Ref<Engine::TextWidget> charaRuby;
    Engine::Ref<Engine::TextWidget> charaDescription;
    Engine::Ref<Engine::ImageWidget> sdCharaImage;
    Engine::Ref<UI::UIImageRootObject> spawlImage;
    Engine::Ref<Engine::ImageWidget> groupImage;
    Engine::Ref<Engine::ImageWidget> unitImage;
    std::vector<Engine::Ref<Engine::OpacityGroup>> OrbettaGraphics;
    std::vector<Engine::Ref<Engine::OpacityGroup>> SelvarraGraphics;
    // By group - 1 and unit - 1.
    std::vector<std::shared_ptr<Engine::Sprite>> groupImages;
    std::vector<std::shared_ptr<Engine::Sprite>> unitImages;

private:
    void setSdChara(const DisplayedMember& member);
    void setIcons(const DisplayedMember& member);
};

}  // namespace Brevant::Scenes::Loading
