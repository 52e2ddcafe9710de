#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Social {

// The link explanation: its text over three of the explanation pictures.
class TwitterLinkView : public UI::UIDialogView {
public:
    // The first, third and fourth pictures; false, showing none, when fewer came.
    bool SetPictures(const std::vector<std::shared_ptr<Engine::Sprite>>& pictures);

    Engine::Ref<Engine::TextWidget> text;
    Engine::Ref<Engine::ImageWidget> aboutTwitter1;
    Engine::Ref<Engine::ImageWidget> aboutTwitter2;
    Engine::Ref<Engine::ImageWidget> aboutTwitter3;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Social
