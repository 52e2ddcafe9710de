#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

// A popup's frame prepared before the pictures of its content are in. It is held until they are and
// handed to the popup layer on the next frame, so the popup never shows an empty frame.
class HeldPopupFrame {
public:
    void Hold(UIPopupFramePrefab::ClassData data) { held = std::move(data); }
    // The frame will not be opened any more.
    void Drop() { held.reset(); }
    // The content's pictures are in.
    void PicturesIn() { picturesIn = true; }

    // Called each frame: opens the held frame once the pictures are in. False when the popup layer
    // refused it, which the owner answers by going away.
    bool OpenWhenReady();

    // The open frame, or none before it opened.
    UIPopupFramePrefab* Frame() const { return frame.Get(); }

private:
    std::optional<UIPopupFramePrefab::ClassData> held;
    bool picturesIn = false;
    Engine::Ref<UIPopupFramePrefab> frame;
};

}  // namespace Brevant::UI
