#pragma once

namespace Engine {

class Animated;

// The animation pass of a frame: every enabled Animated component, in the order they were enabled.
// One enabled or disabled while the pass runs waits for, or leaves before, the next; nothing is
// allocated once the list has grown. Its list lives in the session.
class AnimationPass {
public:
    static void Add(Animated* animated);
    static void Remove(Animated* animated);
    static size_t Count();

    // Called by the loop.
    static void Step();
};

}  // namespace Engine
