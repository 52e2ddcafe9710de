/*
 * Builds TweenOptions from a table of named, loosely typed values. FromTable reads the keys one by
 * one, and the helpers turn those that allow several types into an ease, a loop style or a
 * callback. A missing key keeps the default of the struct, while a value that fits no allowed type
 * goes to TweenTable::Refuse, which does not return: the helpers count on that and have no
 * fallback after it.
 */
#include "engine/tween/TweenOptions.h"

#include <string>

#include "engine/animation/IAnimationEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

AnimationEvent eventOf(const std::string& name, const std::any* params) {
    AnimationEvent event;
    event.name = name;
    if (!params) {
        return event;
    }
    // The pointer form of any_cast matches the exact type. An int 3 fills intParameter with 3 and
    // floatParameter with 3.0; a type not listed here, such as a long, reaches the event through
    // objectParameter alone.
    if (const auto* text = std::any_cast<std::string>(params)) {
        event.stringParameter = *text;
    } else if (const auto* f = std::any_cast<float>(params)) {
        event.floatParameter = *f;
    } else if (const auto* d = std::any_cast<double>(params)) {
        event.floatParameter = static_cast<float>(*d);
    } else if (const auto* i = std::any_cast<int>(params)) {
        event.intParameter = *i;
        event.floatParameter = static_cast<float>(*i);
    }
    event.objectParameter = *params;
    return event;
}

// The value setters of value tweens, which the same key may carry; Tweens reads those.
bool isValueSetter(const std::any& value) {
    return std::any_cast<std::function<void(float)>>(&value) ||
           std::any_cast<std::function<void(Vec3)>>(&value) ||
           std::any_cast<std::function<void(Color)>>(&value);
}

std::function<void()> callback(const TweenTable& table, const std::string& key, SceneObject* object) {
    const std::any* value = table.Find(key);
    if (!value) {
        return nullptr;
    }
    if (auto function = table.Callable<std::function<void()>>(key)) {
        return *function;
    }
    // A value tween may carry its setter under this key. That is no mistake in the table, so it
    // gives no callback instead of being refused as a bad event name.
    if (isValueSetter(*value)) {
        return nullptr;
    }
    if (!std::any_cast<std::string>(value) && !std::any_cast<const char*>(value)) {
        table.Refuse(key, "a std::function<void()> or the name of an animation event");
    }
    SceneObject* target = table.Object(key + "target");
    Ref<SceneObject> receiver(target ? target : object);
    AnimationEvent event = eventOf(*table.Text(key), table.Find(key + "params"));
    // Receiver and event are captured by value, so the callback does not need the table later. The
    // receiver is looked up at each call, and nothing is sent once it is gone.
    return [receiver, event] {
        if (SceneObject* to = receiver.Get()) {
            SendAnimationEvent(*to, event, "a tween");
        }
    };
}

TweenLoop loopOf(const TweenTable& table) {
    const std::any* value = table.Find("looptype");
    if (!value) {
        return TweenLoop::None;
    }
    if (const auto* loop = std::any_cast<TweenLoop>(value)) {
        return *loop;
    }
    if (std::any_cast<std::string>(value) || std::any_cast<const char*>(value)) {
        std::string name = *table.Text("looptype");
        if (name == "none") {
            return TweenLoop::None;
        }
        if (name == "loop") {
            return TweenLoop::Loop;
        }
        if (name == "pingPong" || name == "pingpong") {
            return TweenLoop::PingPong;
        }
    }
    table.Refuse("looptype", "a TweenLoop or one of \"none\", \"loop\", \"pingPong\"");
}

Ease easeOf(const TweenTable& table, Ease fallback) {
    const std::any* value = table.Find("easetype");
    if (!value) {
        return fallback;
    }
    if (const auto* ease = std::any_cast<Ease>(value)) {
        return *ease;
    }
    if (std::any_cast<std::string>(value) || std::any_cast<const char*>(value)) {
        // An unknown name gives an empty result and falls through to the refusal below, just as a
        // wrong type does.
        if (auto named = EaseFromName(*table.Text("easetype"))) {
            return *named;
        }
    }
    table.Refuse("easetype", "an Ease or the name of one");
}

}  // namespace

TweenOptions TweenOptions::FromTable(const TweenTable& table, SceneObject* object) {
    TweenOptions options;
    options.name = table.Text("name").value_or("");
    // The fallback is the struct's own default, so a table without "time" gives 1 second. Speed
    // stays optional instead, because its presence is what makes the pool derive the time from the
    // distance.
    options.time = table.Number("time").value_or(options.time);
    options.speed = table.Number("speed");
    options.delay = table.Number("delay").value_or(options.delay);
    options.ease = easeOf(table, options.ease);
    options.loop = loopOf(table);
    options.ignoreTimeScale = table.Bool("ignoretimescale").value_or(options.ignoreTimeScale);
    options.isLocal = table.Bool("islocal").value_or(options.isLocal);
    options.includeChildren = table.Bool("includechildren").value_or(options.includeChildren);
    options.moveToPath = table.Bool("movetopath").value_or(options.moveToPath);
    options.onStart = callback(table, "onstart", object);
    options.onUpdate = callback(table, "onupdate", object);
    options.onComplete = callback(table, "oncomplete", object);
    return options;
}

}  // namespace Engine
