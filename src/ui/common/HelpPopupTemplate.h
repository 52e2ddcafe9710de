#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// "Help/UIPopupHelp", the paged help's contents: a carousel of pages one page wide, its content pages
// (a picture above its text, or one large picture) and its subject pages (a heading that rises in).
class HelpPopupTemplate {
public:
    static constexpr float PageWidth = 560.0f;
    static constexpr float PageHeight = 420.0f;

    static void Build(Engine::SceneObject& root);
    static void BuildContentPage(Engine::SceneObject& page);
    static void BuildSubjectPage(Engine::SceneObject& page);
};

}  // namespace Brevant::UI
