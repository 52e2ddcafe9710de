#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/social/studio/TitleCameraMemberListPrefab.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Studio {

// The title camera's member picker: a button per offered member, or the notice that none is stored.
class PageTitleCameraView : public Engine::Component {
public:
    using OnClickMember = std::function<void(std::int32_t memberId)>;
    static constexpr const char* MemberNullText = "撮影できるメンバーがいません";
    static constexpr std::size_t Columns = 4;

    void SetUI(const std::vector<TitleCameraMemberListPrefab::ClassData>& entries, OnClickMember onClick);
    const std::vector<TitleCameraMemberListPrefab::ClassData>& Entries() const { return entries; }

    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::SceneObject> objMemberNull;

private:
    std::vector<TitleCameraMemberListPrefab::ClassData> entries;
};

}  // namespace Brevant::Scenes::Studio
