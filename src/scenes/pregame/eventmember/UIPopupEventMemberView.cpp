/*
 * Fills the event member popup: one row instance per entry under the grid, then the comment and
 * icon that suit the event type. Event types other than Macaron and Tower get rows but no change
 * of comment.
 */
#include "scenes/pregame/eventmember/UIPopupEventMemberView.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "engine/text/TextStyle.h"

namespace Brevant::Scenes::PreGame {
namespace {

// Switches the whole scene object, not just the text widget.
void showComment(const Engine::Ref<Engine::TextWidget>& text, bool shown) {
    if (text) {
        text->GetSceneObject()->SetActive(shown);
    }
}

}  // namespace

void UIPopupEventMemberView::SetUI(const std::vector<Row>& listData, std::int32_t eventId,
                                   Define::GameDefine::GameEventType eventType) {
    using EventType = Define::GameDefine::GameEventType;
    if (objListPrefab && transGrid) {
        for (const Row& data : listData) {
            Engine::SceneObject* made = objListPrefab->Instantiate(transGrid->GetTransform());
            if (auto* row = made->GetComponent<UIPopupEventMemberListPrefab>()) {
                row->SetUI(data);
            }
        }
    }
    // With no rows, the comments and the icon stay as the template left them.
    if (listData.empty()) {
        return;
    }
    if (eventType == EventType::Macaron) {
        showComment(textCommentMacaron, true);
        showComment(textCommentTower, false);
        if (textCommentMacaron) {
            textCommentMacaron->SetText(MacaronComment);
        }
        if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
            // The sprite arrives through a callback, which holds its own copy of the icon
            // reference instead of the view and tests both icon and sprite before use.
            assets->PuzzleEvent()->LoadSprite(
                eventId, [icon = itemIcon](const std::shared_ptr<Engine::Sprite>& sprite) {
                    if (icon && sprite) {
                        icon->SetSprite(sprite);
                    }
                });
        }
    } else if (eventType == EventType::Tower) {
        showComment(textCommentMacaron, false);
        showComment(textCommentTower, true);
        if (textCommentTower) {
            textCommentTower->SetText(TowerComment);
        }
    }
    for (const auto& text : {textCommentMacaron, textCommentTower}) {
        if (text) {
            // The style is copied, changed and set back, so its other settings survive.
            Engine::TextStyle style = text->Style();
            style.horizontalOverflow = Engine::HorizontalOverflow::Wrap;
            text->SetStyle(style);
        }
    }
}

}  // namespace Brevant::Scenes::PreGame
