#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/UIPuzzleItem.h"
#include "scenes/pregame/shared/PuzzleItem.h"

namespace Brevant::App::PreGame {

// The pre-game's strip of boost item buttons with the line that explains the item last switched on.
// Its buttons are made once per scene.
class UIPuzzleBoostItemView : public Engine::Component {
public:
    using SelectHandler = std::function<void(const std::shared_ptr<PuzzleItem>&)>;

    void Init(const SelectablePuzzleItems& items, Define::GameDefine::GameMode gameMode);
    void SetSelect(PuzzleItem& item, bool isSelect);
    // Each button's cost afresh; totalGold is what the selected gold-paid items take.
    void UpdateView(SelectablePuzzleItems& selectItems, std::uint64_t totalGold);
    void SetVisible(bool isVisible);
    // Covers the strip while the tutorial leads the player through it.
    void SetActiveTutorial(bool isActive);
    // The tutorial's pointer over the strip plays once per strip; later calls take the cover off.
    void PlayAnimTutorial();
    void CheckTutorialAnim();

    const SelectHandler& OnSelectItem() const { return onSelectItem; }
    void SetOnSelectItem(SelectHandler handler) { onSelectItem = std::move(handler); }
    bool IsTapEnable = false;

    std::shared_ptr<Engine::Template> buttonTemplate;
    Engine::Ref<Engine::Transform> itemRoot;
    Engine::Ref<Engine::SceneObject> objNormalBlock;
    Engine::Ref<Engine::SceneObject> objNoramlCover;
    Engine::Ref<Engine::SceneObject> objTutorialBlock;
    Engine::Ref<Engine::TweenPlayer> animTutorial;
    Engine::Ref<Engine::TextWidget> message;
    // A catalog key until the strip is first built, then its text.
    std::string defaultMessage;
    std::vector<Engine::Ref<UIPuzzleItem>> itemList;

protected:
    void OnDestroy() override;

private:
    void onClickItem(const std::shared_ptr<PuzzleItem>& item);

    SelectHandler onSelectItem;
    bool isPlayerTutorialAnim = false;
};

}  // namespace Brevant::App::PreGame
