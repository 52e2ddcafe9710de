#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Home {

class PageMainSceneHomeView;

// The home page as its template lays it out on the 750 by 1334 reference screen: the background, the
// badge row and the shortcuts under the header, the beginner's comment, the team's levels and bars,
// the score-attack and event panels, the mission treasure and the mini events, and the banner strip with
// its dots at the bottom. The scene's play and draw buttons lie between the panels.
class PageMainSceneHomeTemplate {
public:
    static constexpr float Width = 750.0f;
    static constexpr float Height = 1334.0f;
    static constexpr float BannerWidth = 600.0f;
    static constexpr float BannerHeight = 170.0f;
    // Between two banners, so that only the centred one shows on the screen at rest.
    static constexpr float BannerSpacing = 160.0f;
    static constexpr float BannerChangeTimeSpan = 4.0f;

    // Fills the page's object with its view, the carousel and every widget they show.
    static PageMainSceneHomeView* Build(Engine::SceneObject& page);
    // "Home/MiniEventButton": one running mini event's picture, pressed for its notice page.
    static std::shared_ptr<Engine::Template> MiniEventButton();
};

}  // namespace Brevant::Scenes::Home
