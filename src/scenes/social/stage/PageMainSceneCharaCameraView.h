#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class Texture;
class Transform;
}  // namespace Engine

namespace Platform {
class ICameraFeed;
}

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::Scenes::Studio {

// The studio's stage: the nine places members stand in over the wallpaper or the device camera's live
// picture, the camera start, and the shutter that asks the server before each shot outside the title
// camera. A shot hides the stage's buttons, captures the whole screen and shows them again.
class PageMainSceneCharaCameraView : public Engine::Component {
public:
    static constexpr std::size_t SlotCount = 9;
    static constexpr const char* NoCameraText = "デバイスにカメラが存在しません";
    static constexpr const char* CameraRefusedText =
        "カメラ機能の使用が許可されませんでした。\n機能を使用する場合は、端末の\n「設定→ぽてりん→許可」から変更してください";
    // The scene that shoots without asking the server: the studio before login.
    static constexpr const char* OfflineSceneName = "SceneTitleCamera";
    // The camera picture asked of the device.
    static constexpr int CameraWidth = 1920;
    static constexpr int CameraHeight = 1080;
    static constexpr int CameraFps = 60;

    // Takes the lowest free place for the member's model; a full stage places nothing.
    void AddModel(const App::ClientData::Member& member);
    // Starts camera `index` of the device (0 when it has only one), after its checks.
    void initCamera(int index);
    // The shutter.
    void OnClickRec();

    bool IsScreenShot() const { return isScreenShot; }
    std::size_t PlacedCount() const;
    // The model standing in a place, none when it is free or its model is still loading.
    Engine::SceneObject* PlacedModel(std::size_t slot) const;
    const std::shared_ptr<Platform::ICameraFeed>& CameraFeed() const { return cameraFeed; }
    // The picture of the last shot, none before the first.
    const std::shared_ptr<Engine::Texture>& LastShot() const { return lastShot; }

    // The places' parent, over the background.
    Engine::Ref<Engine::Transform> stage;
    Engine::Ref<Engine::ImageWidget> imageWallpaper;
    // The device camera's picture, under the wallpaper.
    Engine::Ref<Engine::ImageWidget> rawCamera;
    // Hidden while the shot is taken: the buttons and lists over the stage.
    std::vector<Engine::Ref<Engine::SceneObject>> objListShotHide;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // The place's object, made when the place is taken; a member's model loads into it.
    struct Slot {
        Engine::Ref<Engine::SceneObject> holder;
        Engine::Ref<Engine::SceneObject> model;
    };

    Engine::Routine cameraStart(int index);
    Engine::Routine screenShot();
    void showShotParts(bool shown);
    void stopCamera();

    std::array<Slot, SlotCount> slots;
    bool isScreenShot = false;
    std::shared_ptr<Platform::ICameraFeed> cameraFeed;
    std::shared_ptr<std::optional<bool>> authorization;
    std::shared_ptr<Engine::Texture> lastShot;
    std::shared_ptr<Engine::Texture> shownFrame;
};

}  // namespace Brevant::Scenes::Studio
