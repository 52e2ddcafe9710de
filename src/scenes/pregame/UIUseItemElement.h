#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/shared/PuzzleItem.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Brevant::App::PreGame {

// A row naming one boost item and what using it takes: a ticket, or its gold price.
class UIUseItemElement : public Engine::Component {
public:
    void Init(const PuzzleItem& puzzleItem);

    Engine::Ref<Engine::ImageWidget> imageResourceIcon;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textConsumeResourceCount;
    std::shared_ptr<Engine::Sprite> spriteTicket;

protected:
    void OnDestroy() override { spriteTicket.reset(); }
};

}  // namespace Brevant::App::PreGame
