#pragma once

namespace Brevant::Core::Scene {

class PageMainSceneTitleController;
class PageMainSceneTitleView;

// The title page as its template lays it out on the 750 by 1334 reference screen: the normal art (a
// ground and the logo) or the collaboration art, the start tap over the whole page with its prompt in
// the title animation, the support and sign-in buttons at the top, the menu and shortcut buttons at
// the bottom, and the version and player id lines under them.
class TitleViewBuilder {
public:
    // The built-in pictures' folder: "Title/logo", "Title/signin", "Title/signout".
    static constexpr const char* PictureFolder = "Title";

    static void Build(PageMainSceneTitleView& view, PageMainSceneTitleController& page);
};

}  // namespace Brevant::Core::Scene
