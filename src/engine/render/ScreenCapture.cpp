/*
 * Returns a rectangle of the screen as a texture. With a device, the rectangle is converted to
 * device pixels and read back; without one, a texture of a single colour stands in, sized in
 * screen pixels.
 */
#include "engine/render/ScreenCapture.h"

#include <cmath>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawDevice.h"
#include "engine/render/Rendering.h"

namespace Engine {

std::shared_ptr<Texture> ScreenCapture::Read(const Rect& screenRect) {
    if (DrawDevice* device = Loop::CurrentBackend().Device()) {
        return device->ReadPixels(Rendering::ToDeviceRect(*device, screenRect));
    }
    Rect screen{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Cutting sets the size of the filled texture: on an 800 pixel wide screen, a rectangle 200
    // wide starting at x = 700 gives 100 pixels.
    Rect cut = Rect::Intersection(screenRect, screen);
    Camera* main = Camera::Main();
    Color32 background = Color32::From(main ? main->BackgroundColor() : Color::Black());
    return std::make_shared<Texture>(static_cast<int>(std::lround(cut.width)),
                                     static_cast<int>(std::lround(cut.height)), background);
}

std::shared_ptr<Texture> ScreenCapture::Read() {
    return Read({0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

}  // namespace Engine
