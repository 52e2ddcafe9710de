#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::App::PreGame {

// One row of the item-use confirmation: the item's picture and what it costs, beside the currency.
class UIPopupItemRoot : public Engine::Component {
public:
    void Init(const PuzzleItem& item, PuzzleItem::ConsumeType type);

    Engine::Ref<UI::UIImageRootObject> itemImage;
    Engine::Ref<UI::UIImageRootObject> consumeItemImage;
    Engine::Ref<Engine::TextWidget> consumeNumText;
};

}  // namespace Brevant::App::PreGame
