#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Brevant::App::PreGame {

// One boost item's button on the pre-game: its picture, lit while selected, and what a tap would cost
// beside the icon of the currency that pays it.
class UIPuzzleItem : public Engine::Component {
public:
    using ClickHandler = std::function<void(const std::shared_ptr<PuzzleItem>&)>;

    void Init(std::shared_ptr<PuzzleItem> item, Define::GameDefine::GameMode gameMode);
    bool IsMatch(std::int32_t id) const { return puzzleItem && puzzleItem->Id() == id; }
    void Select(bool isSelect);
    // totalGold is the gold the other selected items already take: gold is offered while the player's
    // gold covers it on top of that, jewels otherwise, and a held ticket before either.
    void SetConsumeCost(PuzzleItem& item, std::uint64_t totalGold);
    // Whether a jewel-paid selected item goes back to gold now that the gold covers totalGold.
    bool CheckSelectCost(PuzzleItem& item, std::uint64_t totalGold);
    void allHideActivity();
    void OnClickItem();
    const std::shared_ptr<PuzzleItem>& Item() const { return puzzleItem; }

    Engine::Ref<UI::UIImageRootObject> image;
    Engine::Ref<UI::UIImageRootObject> imageItemIcon;
    Engine::Ref<Engine::SceneObject> imageItemIconObj;
    Engine::Ref<UI::UIButton> imageButton;
    Engine::Ref<Engine::TextWidget> textCost;
    ClickHandler EventOnClickButton;
    std::shared_ptr<Engine::Sprite> clickSprite;
    std::shared_ptr<Engine::Sprite> clickOnSprite;

private:
    void showCost(std::int64_t cost);
    void showIcon(std::optional<std::int32_t> iconRow);

    std::shared_ptr<PuzzleItem> puzzleItem;
    bool clickSpriteKept = false;
};

}  // namespace Brevant::App::PreGame
