#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenTable.h"

namespace Engine {

class SceneObject;

// Tweens on scene objects: a value through a setter, and an object's position, path, scale, rotation,
// colour and alpha, and punches of the first three. Each runs on its object: it ends without its
// completion when the object is destroyed or goes inactive in the hierarchy, and one started on an
// object that is inactive, missing or with values that are not numbers is refused with a logged error
// and an empty handle. A new tween of an object's position, scale, rotation or colour takes over from
// the one that was running on it, which ends without its completion.
//
// The "To" forms start from where the property is when the tween begins (after its delay); the "From"
// forms set the property to the value at once and run back to where it was; "By" adds an amount (or, for
// scale, multiplies by a factor). Colour tweens change the colours of the object's IColorTarget
// components, and of its children's unless the options say otherwise.
//
// The table forms read their options with TweenOptions::FromTable and their values from the keys
// below, refusing a value of the wrong type with std::invalid_argument naming its key.
class Tweens {
public:
    static Tween Value(SceneObject* host, float from, float to, std::function<void(float)> setter,
                       TweenOptions options = {});
    static Tween Value(SceneObject* host, Vec3 from, Vec3 to, std::function<void(Vec3)> setter,
                       TweenOptions options = {});
    static Tween Value(SceneObject* host, Color from, Color to, std::function<void(Color)> setter,
                       TweenOptions options = {});

    // In the parent's space when the options are local, else in the world.
    static Tween MoveTo(SceneObject* object, Vec3 position, TweenOptions options = {});
    static Tween MoveFrom(SceneObject* object, Vec3 position, TweenOptions options = {});
    static Tween MoveBy(SceneObject* object, Vec3 amount, TweenOptions options = {});
    // Through the points, from where the object is unless the options say otherwise.
    static Tween MoveAlong(SceneObject* object, std::vector<Vec3> path, TweenOptions options = {});

    static Tween ScaleTo(SceneObject* object, Vec3 scale, TweenOptions options = {});
    static Tween ScaleFrom(SceneObject* object, Vec3 scale, TweenOptions options = {});
    static Tween ScaleBy(SceneObject* object, Vec3 factor, TweenOptions options = {});

    // Euler angles in degrees; a rotation to a target takes the shorter way round each axis.
    static Tween RotateTo(SceneObject* object, Vec3 degrees, TweenOptions options = {});
    static Tween RotateFrom(SceneObject* object, Vec3 degrees, TweenOptions options = {});
    static Tween RotateBy(SceneObject* object, Vec3 degrees, TweenOptions options = {});

    static Tween ColorTo(SceneObject* object, Color color, TweenOptions options = {});
    static Tween ColorFrom(SceneObject* object, Color color, TweenOptions options = {});
    static Tween FadeTo(SceneObject* object, float alpha, TweenOptions options = {});
    static Tween FadeFrom(SceneObject* object, float alpha, TweenOptions options = {});

    // Swings the property about where it is by up to `amount` and settles back; the ease is not used.
    static Tween PunchPosition(SceneObject* object, Vec3 amount, TweenOptions options = {});
    static Tween PunchScale(SceneObject* object, Vec3 amount, TweenOptions options = {});
    static Tween PunchRotation(SceneObject* object, Vec3 degrees, TweenOptions options = {});

    // "from" and "to" (both numbers, both vectors or both colours) and "onupdate": a setter
    // (std::function of void(float), void(Vec3) or void(Color)) or the name of an animation event sent
    // each step with the value as its argument.
    static Tween ValueTo(SceneObject* host, const TweenTable& table);
    // "position" (a point, or the transform or object to go to), or "x", "y", "z" alone; or "path".
    static Tween MoveTo(SceneObject* object, const TweenTable& table);
    static Tween MoveFrom(SceneObject* object, const TweenTable& table);
    // "amount", or "x", "y", "z".
    static Tween MoveBy(SceneObject* object, const TweenTable& table);
    // "scale", or "x", "y", "z"; "amount" for ScaleBy.
    static Tween ScaleTo(SceneObject* object, const TweenTable& table);
    static Tween ScaleFrom(SceneObject* object, const TweenTable& table);
    static Tween ScaleBy(SceneObject* object, const TweenTable& table);
    // "rotation" in degrees, or "x", "y", "z"; RotateBy reads "amount" or "x", "y", "z" in whole turns.
    static Tween RotateTo(SceneObject* object, const TweenTable& table);
    static Tween RotateFrom(SceneObject* object, const TweenTable& table);
    static Tween RotateBy(SceneObject* object, const TweenTable& table);
    // "color", or "r", "g", "b", "a" alone; "alpha" (or "amount") for the fades.
    static Tween ColorTo(SceneObject* object, const TweenTable& table);
    static Tween ColorFrom(SceneObject* object, const TweenTable& table);
    static Tween FadeTo(SceneObject* object, const TweenTable& table);
    static Tween FadeFrom(SceneObject* object, const TweenTable& table);
    // "amount", or "x", "y", "z".
    static Tween PunchPosition(SceneObject* object, const TweenTable& table);
    static Tween PunchScale(SceneObject* object, const TweenTable& table);
    static Tween PunchRotation(SceneObject* object, const TweenTable& table);

    // Ends the object's tweens (and its children's when asked) without their completions.
    static void Stop(SceneObject* object, bool includeChildren = false);
    static void StopByName(std::string_view name);
    // The tweens of the object that have not ended.
    static int Count(SceneObject* object);

    // Called by the loop.
    static void Step();
};

}  // namespace Engine
