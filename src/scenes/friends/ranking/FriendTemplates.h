#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class SceneObject;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class ScrollListItemBase;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Friend {

// The friend screens' templates, under the directory "Friend": the ranking (in the friend scene and in
// its own popup), the follower list and the block list, with their rows.
class FriendTemplates {
public:
    static constexpr const char* Directory = "Friend";
    static constexpr const char* RankingName = "UIPopUpRanking";
    static constexpr const char* FollowerName = "UIPopUpFollower";
    static constexpr const char* BlockListName = "UIPopUpBlockList";
    static constexpr float Width = 680.0f;
    static constexpr float RowHeight = 150.0f;

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
    // A text of the friend templates that lets taps through.
    static Engine::TextWidget* Label(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                                     int fontSize, const std::string& text = {});
    // A list row's touch: a tap selects it, a held press is its long press alone.
    static void RowTouch(Engine::SceneObject& root, UI::ScrollListItemBase& row);
    // The ranking's contents on `root`; withClose adds the button that closes it, for the scene, whose
    // ranking has no frame to close.
    static void BuildRanking(Engine::SceneObject& root, bool withClose);
};

}  // namespace Brevant::Scenes::Friend
