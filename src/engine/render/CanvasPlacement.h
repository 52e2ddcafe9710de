#pragma once

namespace Engine {

class Camera;
class Renderer;

// Where a renderer the game places on a page of the screen draws: where the canvas above it draws, as a
// graphic of that canvas would; for cameras when no canvas is above it.
bool DrawsWithItsCanvas(const Renderer& renderer, const Camera* camera);

}  // namespace Engine
