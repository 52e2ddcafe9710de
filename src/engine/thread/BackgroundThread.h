#pragma once

namespace Engine {

// Tells the engine's own worker threads (pool workers and long-running workers) from every other thread.
// Code that must not run off the main thread asks Loop::IsMainThread(); this answers the other question,
// "am I on one of our workers", which the main-thread test cannot answer for foreign threads.
class BackgroundThread {
public:
    static bool IsCurrent();
    // Marks the calling thread as a background thread for the rest of its life.
    static void MarkCurrent();
};

}  // namespace Engine
