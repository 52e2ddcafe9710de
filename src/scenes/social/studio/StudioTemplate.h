#pragma once

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Studio {

class PageMainSceneCharaController;
class PageTitleCameraController;

// The studio's page objects, laid out for the reference portrait screen (750 x 1334): the stage (the
// camera picture under the wallpaper, the members' places over it), the back and help buttons and the
// shutter; the studio adds the download button and the owned-member list of team editing, the title
// camera its member picker with its notice, and no text of the catalog.
class StudioTemplate {
public:
    // The built-in pictures' resource folder ("pictures/studio" of the streaming assets).
    static constexpr const char* PictureFolder = "Studio";
    static constexpr const char* PictureDirectory = "studio";
    static constexpr const char* WallpaperPicture = "wallpaper";
    // The title camera's button texts, fixed as its popups' are.
    static constexpr const char* TitleCameraBackText = "戻る";
    static constexpr const char* TitleCameraHelpText = "？";
    static constexpr const char* TitleCameraShutterText = "撮影";
    static constexpr float Width = 750.0f;
    static constexpr float Height = 1334.0f;

    static void BuildStudio(Engine::SceneObject& page, PageMainSceneCharaController& controller);
    static void BuildTitleCamera(Engine::SceneObject& page, PageTitleCameraController& controller);
};

}  // namespace Brevant::Scenes::Studio
