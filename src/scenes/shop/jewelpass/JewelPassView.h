#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {

// The jewel pass page: the pass's banner, and while a pass runs the days left on it (the open block),
// otherwise the closed block. The buy button is never interactable. Hidden by scale, so that it keeps
// its state.
class JewelPassView : public UI::UIDialogView {
public:
    static constexpr const char* LimitFormat = "有効期限あと{0}日";

    struct ClassData {
        std::string BannerId;
        // The days left on the running pass; empty when none runs.
        std::string BuyLimit;
    };

    void SetUI(const ClassData& data);
    void SetActive(bool isActive);

    Engine::Ref<UI::UIImageRootObject> imageBanner;
    Engine::Ref<Engine::TextWidget> textLimit;
    Engine::Ref<UI::UIButton> buttonBuy;
    std::vector<Engine::Ref<Engine::Transform>> jewelPassObjects;
    Engine::Ref<Engine::SceneObject> objOpenBlcok;
    Engine::Ref<Engine::SceneObject> objCloseBlcok;
};

}  // namespace Brevant::Scenes::Shop
