#pragma once

namespace Engine {

// Which frames the loop draws and presents: every one, unless only those asked for are. A run that
// nobody watches and that keeps the pictures of a few frames (the screen tour) then spends no time on
// the others. A frame's picture is its own drawing as long as its cameras clear the screen, as the
// game's do, so the pictures kept are those of drawing every frame.
class FrameDrawing {
public:
    // False draws every frame again.
    static void OnlyWhenAsked(bool onlyWhenAsked);
    // Draws and presents the frame being stepped even when only the frames asked for are drawn, for a
    // picture of it to be read at its end: asked before its drawing (in its updates or layout, or before
    // it is stepped); an ask after its drawing counts for the next frame.
    static void AskForThisFrame();

    // The loop, at the drawing of each frame: whether it is drawn, which spends the ask.
    static bool TakeTurn();
};

}  // namespace Engine
