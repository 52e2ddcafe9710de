#pragma once

#include <any>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

// A named point of an animation (or a tween's named callback) with its argument, in each of the forms a
// receiver may read it.
struct AnimationEvent {
    std::string name;
    float time = 0.0f;  // seconds into its clip
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::any objectParameter;
};

// Implemented by the components that answer animation events by name, as methods of that name would.
class IAnimationEvents {
public:
    virtual ~IAnimationEvents() = default;
    // Whether this receiver knows the event's name; only the receivers that do count as having heard it.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Hands the event to each component of `object` that implements IAnimationEvents, in the order they were
// added. An event none of them knows is logged as a warning naming it and `source`; one whose receiver
// throws is logged as an error and still counts as heard. Returns whether it was heard.
bool SendAnimationEvent(SceneObject& object, const AnimationEvent& event, std::string_view source);

}  // namespace Engine
