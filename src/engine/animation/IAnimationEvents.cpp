/*
 * Walks an object's components, passes the event to those that implement IAnimationEvents and logs
 * what goes wrong. Exceptions stop here, so one failing receiver neither ends the walk nor reaches
 * the caller.
 */
#include "engine/animation/IAnimationEvents.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool SendAnimationEvent(SceneObject& object, const AnimationEvent& event, std::string_view source) {
    bool heard = false;
    // By index: a receiver may add components while it runs.
    const auto& components = object.Components();
    // The size is read again on each pass, so the walk also covers components appended meanwhile.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* receiver = dynamic_cast<IAnimationEvents*>(components[i].get());
        if (!receiver) {
            continue;
        }
        try {
            // The call stands left of the ||, or receivers after the first that heard the event
            // would be skipped.
            heard = receiver->OnAnimationEvent(event) || heard;
        } catch (const std::exception& e) {
            heard = true;
            Log::Error("Animation event '" + event.name + "' of " + std::string(source) +
                       " failed: " + e.what());
        } catch (...) {
            heard = true;
            Log::Error("Animation event '" + event.name + "' of " + std::string(source) + " failed");
        }
    }
    if (!heard) {
        Log::Warning("Animation event '" + event.name + "' of " + std::string(source) + " on " +
                     object.Name() + " has no receiver");
    }
    return heard;
}

}  // namespace Engine
