#pragma once

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"

namespace TestSupport {

// Opens a window of the screen's size on the running X server (a VirtualDisplay) and hands it to the
// loop, drawn by the software renderer so that its pixels are the offscreen backend's.
testing::AssertionResult OpenVirtualWindow(int width, int height);

// The main camera, ten units in front of the scene, over the given background.
Engine::Camera* AddMainCamera(Engine::Color background);

}  // namespace TestSupport
