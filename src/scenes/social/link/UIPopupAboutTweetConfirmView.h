#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::Social {

// The text about to be posted.
class UIPopupAboutTweetConfirmView : public Engine::Component {
public:
    Engine::Ref<Engine::TextWidget> messageText;
};

}  // namespace Brevant::Scenes::Social
