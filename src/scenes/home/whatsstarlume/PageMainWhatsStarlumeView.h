#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/scene/PageBaseView.h"
#include "scenes/home/whatsstarlume/MemberScrollView.h"

namespace Engine {
class LayoutRect;
}

namespace Brevant::Scenes::Home {

// The character introduction's page: the panels of the two idol groups.
class PageMainWhatsStarlumeView : public Core::Scene::PageBaseView {
public:
    // The safe-area hook, the menu music, and each panel with its group and the callback.
    void Initialize(const MemberScrollView::OnSelected& onSelected);

    Engine::Ref<MemberScrollView> orbettaScrollView;
    Engine::Ref<MemberScrollView> selvarraScrollView;
    std::vector<Engine::LayoutRect*> resizeIOSX;
};

}  // namespace Brevant::Scenes::Home
