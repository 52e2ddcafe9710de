#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::BrightwingShop {

// The card shop's top page: its background, and the player's medals with the medal's picture, which
// follow every medal change while the page exists.
class PageBrightwingTopView : public Engine::Component {
public:
    // The configuration row naming the shop's background.
    static constexpr const char* BackgroundConfig = "brightwingShop_BG_Image";

    void ShowMedal(std::uint64_t medal);

    Engine::Ref<UI::UIImageRootObject> bg;
    Engine::Ref<UI::UIImageRootObject> imageMedal;
    Engine::Ref<Engine::TextWidget> textMedal;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool listening = false;
};

}  // namespace Brevant::Scenes::BrightwingShop
