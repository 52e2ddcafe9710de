/*
 * Places members, runs the device camera and takes shots, three paths that meet only in this view.
 * AddModel claims a place and loads a model into it; initCamera starts a routine that opens a
 * feed, whose frames OnUpdate then shows; OnClickRec locks the shutter, asks the server where
 * needed and starts the capture routine. Answers from outside can come after the view has gone, so
 * the loading, server and capture callbacks hold a Ref to it and test that first.
 */
#include "scenes/social/stage/PageMainSceneCharaCameraView.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "platform/camera/DeviceCamera.h"
#include "player/Member.h"
#include "services/calls/daily/UpdatePhotoService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/picture/Screenshot.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Studio {
namespace {

// Where the nine places stand on the portrait stage, three rows of three from the front.
constexpr float kStudioSlotStepX = 200.0f;
constexpr float kStudioSlotStepY = 150.0f;
constexpr float kStudioSlotBaseY = -120.0f;

// The column runs from -1 to 1 around the middle and the row from 0 to 2. Slot 0 lands at (-200,
// -120), slot 4 at (0, 30) and slot 8 at (200, 180).
Engine::Vec2 studioSlotOffset(std::size_t slot) {
    const auto column = static_cast<float>(slot % 3) - 1.0f;
    const auto row = static_cast<float>(slot / 3);
    return {column * kStudioSlotStepX, kStudioSlotBaseY + row * kStudioSlotStepY};
}

}  // namespace

void PageMainSceneCharaCameraView::AddModel(const App::ClientData::Member& member) {
    Engine::Transform* parent = stage.Get();
    if (!parent) {
        return;
    }
    // SlotCount stands for "no free place". A place is free while it has no holder; the model is
    // not looked at, so a place whose model is still loading is not given away twice.
    std::size_t free = SlotCount;
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (!slots[i].holder) {
            free = i;
            break;
        }
    }
    if (free == SlotCount) {
        return;
    }
    Engine::SceneObject* holder = Engine::SceneObject::Create("Slot" + std::to_string(free), parent);
    Engine::LayoutRect::Ensure(holder)->SetAnchoredPosition(studioSlotOffset(free));
    // Stored before the load starts: the next AddModel must see the place as taken, and the load's
    // callback compares against this holder to learn whether the place is still its own.
    slots[free].holder = holder;
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    const Engine::Ref<PageMainSceneCharaCameraView> self(this);
    const Engine::Ref<Engine::SceneObject> place(holder);
    assets->Sprawl3D()->LoadAsset(member.MemberId(), [self, place, free](const std::shared_ptr<Engine::Template>& got) {
        // A model that comes after the stage or its place went is dropped; one that does not come leaves
        // the place taken and empty, as a model still loading does.
        if (!self || !place || !got || self->slots[free].holder.Get() != place.Get()) {
            return;
        }
        self->slots[free].model = got->Instantiate(place->GetTransform());
    });
}

std::size_t PageMainSceneCharaCameraView::PlacedCount() const {
    std::size_t count = 0;
    for (const Slot& slot : slots) {
        count += slot.holder ? 1 : 0;
    }
    return count;
}

// A slot number past the end, such as 9, gives none instead of reading outside the array.
Engine::SceneObject* PageMainSceneCharaCameraView::PlacedModel(std::size_t slot) const {
    return slot < SlotCount ? slots[slot].model.Get() : nullptr;
}

void PageMainSceneCharaCameraView::initCamera(int index) {
    // Stops a start that is still waiting for the permission or for its first picture, so two
    // starts do not open feeds side by side.
    StopAllRoutines();
    StartRoutine(cameraStart(index));
}

Engine::Routine PageMainSceneCharaCameraView::cameraStart(int index) {
    Platform::IDeviceCamera& camera = Platform::DeviceCamera::Get();
    const std::vector<Platform::CameraDeviceInfo> devices = camera.Devices();
    if (devices.empty()) {
        UI::UIDialogOk::Open(NoCameraText, nullptr);
        co_return;
    }
    // A request of an earlier start still out answers into its own place, not into this one's.
    auto answer = std::make_shared<std::optional<bool>>();
    // The member lets the wait below read the answer, while the callback keeps its own share of
    // the same place, which therefore outlives a restart.
    authorization = answer;
    camera.RequestAuthorization([answer](bool granted) { *answer = granted; });
    // The routine ends with its view; GCC 12 destroys a copied capture of an awaited temporary twice.
    co_yield Engine::WaitUntil{[this] { return authorization && authorization->has_value(); }};
    // The first star opens the shared pointer, the second the optional, which the wait above has
    // made sure holds a value.
    if (!**authorization) {
        UI::UIDialogOk::Open(CameraRefusedText, nullptr);
        co_return;
    }
    if (devices.size() == 1) {
        index = 0;
    }
    // The old feed is stopped only now, so a start that ended earlier, for want of a camera or of
    // permission, leaves the running picture alone.
    stopCamera();
    // An index outside the list falls back to the first camera: with two devices 3 becomes 0, and
    // so does -1, because the cast turns it into a huge unsigned value.
    const auto chosen = static_cast<std::size_t>(index) < devices.size() ? static_cast<std::size_t>(index) : 0;
    cameraFeed = camera.Open(devices[chosen].name, CameraWidth, CameraHeight, CameraFps);
    if (!cameraFeed) {
        co_return;
    }
    cameraFeed->Play();
    // Also ends when the feed is taken away, since otherwise the routine would wait for a width
    // that can no longer come.
    co_yield Engine::WaitUntil{[this] { return !cameraFeed || cameraFeed->Width() > 20; }};
}

void PageMainSceneCharaCameraView::OnUpdate() {
    // The live picture follows the feed's newest frame.
    if (!cameraFeed || !rawCamera) {
        return;
    }
    std::shared_ptr<Engine::Texture> frame = cameraFeed->Frame();
    // A new sprite is made only when the feed hands out a different texture, not on each update.
    // The frame is remembered before it is moved into the sprite.
    if (frame && frame != shownFrame) {
        shownFrame = frame;
        rawCamera->SetSprite(Engine::Sprite::Whole(std::move(frame)));
    }
}

// Can be called with no feed open, as happens on the first start. Clearing shownFrame lets the
// first frame of the next feed count as new.
void PageMainSceneCharaCameraView::stopCamera() {
    if (cameraFeed) {
        cameraFeed->Stop();
    }
    cameraFeed = nullptr;
    shownFrame = nullptr;
}

void PageMainSceneCharaCameraView::OnDestroy() { stopCamera(); }

void PageMainSceneCharaCameraView::OnClickRec() {
    if (isScreenShot) {
        return;
    }
    // Locked before the server is asked, so further presses are ignored until the shot is done. A
    // path that ends without a shot has to unlock it again, as the refusal and the second callback
    // below do.
    isScreenShot = true;
    // This scene skips the server and goes straight to the capture.
    if (Engine::SceneManager::ActiveSceneName() == OfflineSceneName) {
        StartRoutine(screenShot());
        return;
    }
    using Response = Data::TypeMap::Photo::UpdatePhotoRes;
    const Engine::Ref<PageMainSceneCharaCameraView> self(this);
    // An answer after the studio is gone has nothing to shoot.
    Data::Service::Photo::UpdatePhotoService::UpdatePhoto(
        [self](const std::optional<Response>& answer) {
            if (!self) {
                return;
            }
            // Both an answer and its isOk are needed for a shot; anything else falls through to
            // the unlock.
            if (answer && answer->photography.isOk) {
                self->StartRoutine(self->screenShot());
                return;
            }
            self->isScreenShot = false;
        },
        [self](const auto&, const auto&) {
            if (self) {
                self->isScreenShot = false;
            }
        });
}

Engine::Routine PageMainSceneCharaCameraView::screenShot() {
    // Waiting until the loading sign is off keeps it out of the picture.
    co_yield Engine::WaitWhile{[] { return UI::LoadingSign::IsEnabled(); }};
    // Hidden before the capture is asked for and shown again only in its callback, when the
    // picture has been delivered.
    showShotParts(false);
    const Engine::Ref<PageMainSceneCharaCameraView> self(this);
    UI::Screenshot::Load(UI::Screenshot::RectFullScreen,
                         [self](std::shared_ptr<Engine::Texture> picture, const std::string&) {
                             if (!self) {
                                 return;
                             }
                             // The picture is stored before the lock is lifted, so whoever sees
                             // IsScreenShot turn false finds the new shot in LastShot.
                             self->lastShot = std::move(picture);
                             self->showShotParts(true);
                             self->isScreenShot = false;
                         });
}

void PageMainSceneCharaCameraView::showShotParts(bool shown) {
    for (const auto& part : objListShotHide) {
        if (part) {
            part->SetActive(shown);
        }
    }
}

}  // namespace Brevant::Scenes::Studio
