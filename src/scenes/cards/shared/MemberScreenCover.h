#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI::MemberInfomation {

// The member screens opened over a page (Home's, team editing's) take the page's whole area in front of
// it: moved under the page keeping their world placement, their canvas would sit nested in the page's,
// scaled by the page's scale once more and drawn within the page's order, under the page's own buttons.
class MemberScreenCover {
public:
    static void Cover(Engine::SceneObject& screen, int sortingOrder);
};

}  // namespace Brevant::UI::MemberInfomation
