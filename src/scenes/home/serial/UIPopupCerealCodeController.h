#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/TextField.h"

namespace Brevant::Scenes::Menu {

// The serial code entry: sixteen digits typed, checked on the device, then sent with the running
// campaign; a taken code makes way for its reward, a refused one stays for another try.
class UIPopupCerealCodeController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Menu/UIPopupCerealCode";
    static constexpr const char* TitleKey = "CerealCode_0001";
    static constexpr const char* SendKey = "Common_Ok";
    static constexpr std::int32_t StatusSuccess = 200;
    static constexpr std::int32_t StatusError = 500;

    // None, with a warning, when the contents cannot be used.
    static UIPopupCerealCodeController* Open();
    // The contents as the menu's asset set holds them.
    static void Build(Engine::SceneObject& root);

    // The send button. Ignored while a code is on its way.
    void OnClickOK();

    Engine::Ref<Engine::TextField> inputCode;
    bool isProcessing = false;

private:
    static void refused();
};

}  // namespace Brevant::Scenes::Menu
