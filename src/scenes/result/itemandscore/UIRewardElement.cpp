/*
 * Writes the count into a reward row and then switches off the count, picture, effect and helper
 * mark, passing over unset references, so the row starts unseen.
 */
#include "scenes/result/itemandscore/UIRewardElement.h"

#include <string>

namespace Brevant::Scenes::GameResult::ItemAndScore {

void UIRewardElement::Init(const App::GameResult::RewardItem& item) {
    if (textCount) {
        textCount->SetText("×" + std::to_string(item.Count));
        textCount->GetSceneObject()->SetActive(false);
    }
    for (Engine::SceneObject* node : {imageItem.Get(), nodeEffect.Get(), nodeHelper.Get()}) {
        if (node) {
            node->SetActive(false);
        }
    }
}

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
