#pragma once

#include <cstdint>

namespace Engine {

class LayoutRect;

// The layout of the frame, after the late steps: root canvases fit the screen, then the rectangles
// changed since the last pass are laid out (from their layout roots down, the groups and fitters on the
// way to them and those whose size the layout changed, horizontally and then vertically) and their
// children placed again by their anchors, parents before children. What
// that changes is taken up in further rounds of the same pass, at most eight; a frame without changes
// does no layout work at all.
class LayoutPass {
public:
    static void Run();

    // Engine-internal, for LayoutRect.
    static void Queue(LayoutRect* rect);
    static void Forget(LayoutRect* rect);
    // True while controllers set sizes and places: what they change is laid out by the same pass.
    static bool Controlling();
    // Numbers the rounds of the passes, for values a round may keep for its own length; 0 outside a pass.
    static uint64_t CurrentPass();
    // Rectangles waiting for the next pass.
    static int QueuedCount();

private:
    static void runRound();
    static void controlAlong(LayoutRect* rect, int axis);
    static void place(LayoutRect* rect);
};

}  // namespace Engine
