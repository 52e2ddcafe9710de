/*
 * Starts tweens from either typed arguments or a TweenTable, and passes stops, counts and the
 * frame step on to the current TweenPool. Property tweens go through startTween, which fills a
 * TweenRequest; value tweens and paths fill theirs directly. The table forms first turn keys into
 * a value plus a mask of the components given, read the options with TweenOptions::FromTable, and
 * then join the same route through tableTween, or call the typed form. Malformed table arguments
 * throw std::invalid_argument before anything reaches the pool. No state is kept here; it all
 * lives in the pool.
 */
#include "engine/tween/Tweens.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/animation/IAnimationEvents.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPool.h"

namespace Engine {
namespace {

// Bit i of a mask stands for element i of the value array: x, y, z or r, g, b are bits 0 to 2, and
// alpha is bit 3.
constexpr uint8_t kXyz = 0x7;
constexpr uint8_t kAlpha = 0x8;
constexpr uint8_t kAll = 0xF;
constexpr float kDegreesPerTurn = 360.0f;

std::array<float, 4> values(Vec3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
std::array<float, 4> values(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The value lands in `from` for TweenEnds::From and in `to` for all other ends; the side not given
// stays zero in the request. Only a rotation to a target asks for the shorter way round: an added
// amount such as 270 degrees has to keep its size and direction.
Tween startTween(TweenKind kind, TweenEnds ends, SceneObject* object, std::array<float, 4> value,
                 TweenOptions options, uint8_t components = kAll) {
    TweenRequest request;
    request.kind = kind;
    request.ends = ends;
    request.object = object;
    request.components = components;
    request.shortestTurn =
        ends == TweenEnds::To && (kind == TweenKind::LocalRotation || kind == TweenKind::WorldRotation);
    (ends == TweenEnds::From ? request.from : request.to) = value;
    return TweenPool::Current().Start(std::move(request), std::move(options));
}

// The kind of tween the options ask for.
using KindOf = TweenKind (*)(const TweenOptions&);

// World or local space is known only once the options have been read, so the table forms pass one
// of these functions instead of a finished kind. Those that ignore the options exist to fit the
// same signature.
TweenKind positionKind(const TweenOptions& o) {
    return o.isLocal ? TweenKind::LocalPosition : TweenKind::WorldPosition;
}
TweenKind rotationKind(const TweenOptions& o) {
    return o.isLocal ? TweenKind::LocalRotation : TweenKind::WorldRotation;
}
TweenKind scaleKind(const TweenOptions&) {
    return TweenKind::Scale;
}
TweenKind objectColorKind(const TweenOptions&) {
    return TweenKind::ObjectColor;
}
TweenKind punchPositionKind(const TweenOptions& o) {
    return o.isLocal ? TweenKind::PunchLocalPosition : TweenKind::PunchWorldPosition;
}
TweenKind punchScaleKind(const TweenOptions&) {
    return TweenKind::PunchScale;
}
TweenKind punchRotationKind(const TweenOptions&) {
    return TweenKind::PunchRotation;
}

// The value a table gives under `key`, or component by component under "x", "y", "z", scaled; which
// components were given.
struct TableTarget {
    // An element whose bit is clear in `components` is 0 as filler, not as a target.
    std::array<float, 4> value{};
    uint8_t components = 0;
};

// The whole vector is read first and single axes then overwrite it: "position" (1, 2, 3) with "y"
// 5 gives (1, 5, 3) and mask 7, while "y" 5 alone gives (0, 5, 0) and mask 2. `scale` multiplies
// both forms alike.
TableTarget vectorTarget(const TweenTable& table, const char* key, float scale = 1.0f) {
    TableTarget target;
    if (std::optional<Vec3> v = table.Vector(key)) {
        target.value = values(*v * scale);
        target.components = kXyz;
    }
    constexpr std::array<const char*, 3> kAxes{"x", "y", "z"};
    for (size_t i = 0; i < kAxes.size(); ++i) {
        if (std::optional<float> n = table.Number(kAxes[i])) {
            target.value[i] = *n * scale;
            target.components |= static_cast<uint8_t>(1u << i);
        }
    }
    // The mask is tested and not the value, because a target of all zeros is a valid request.
    if (target.components == 0) {
        throw std::invalid_argument(std::string("tween needs \"") + key + "\" or one of \"x\", \"y\", \"z\"");
    }
    return target;
}

// Works as vectorTarget does, with four channels: an opaque white "color" with "a" 0.5 gives (1,
// 1, 1, 0.5), and "a" alone sets only bit 3, leaving the other channels out of the tween.
TableTarget colorTarget(const TweenTable& table) {
    TableTarget target;
    if (std::optional<Color> c = table.ColorValue("color")) {
        target.value = values(*c);
        target.components = kAll;
    }
    constexpr std::array<const char*, 4> kChannels{"r", "g", "b", "a"};
    for (size_t i = 0; i < kChannels.size(); ++i) {
        if (std::optional<float> n = table.Number(kChannels[i])) {
            target.value[i] = *n;
            target.components |= static_cast<uint8_t>(1u << i);
        }
    }
    if (target.components == 0) {
        throw std::invalid_argument("tween needs \"color\" or one of \"r\", \"g\", \"b\", \"a\"");
    }
    return target;
}

// "alpha" wins when both keys are there, and "amount" is then not read at all. An "alpha" that is
// not a number throws; it does not fall back to "amount".
TableTarget alphaTarget(const TweenTable& table) {
    std::optional<float> alpha = table.Number("alpha");
    if (!alpha) {
        alpha = table.Number("amount");
    }
    if (!alpha) {
        throw std::invalid_argument("tween needs \"alpha\" or \"amount\"");
    }
    return {{0.0f, 0.0f, 0.0f, *alpha}, kAlpha};
}

// Factors not given stay 1.
TableTarget factors(const TableTarget& target) {
    // A factor of 0 left as filler would shrink that axis to nothing, so 1 is put in its place and
    // every component is marked as set. "x" 2 alone becomes (2, 1, 1). The fourth element plays no
    // part in a scale.
    TableTarget out{{1.0f, 1.0f, 1.0f, 0.0f}, kAll};
    for (size_t i = 0; i < 3; ++i) {
        if (target.components & (1u << i)) {
            out.value[i] = target.value[i];
        }
    }
    return out;
}

// `ends` keeps its default, TweenEnds::Given, so the tween runs between exactly these two values
// and reads no property of the host.
TweenRequest valueRequest(TweenKind kind, SceneObject* host, std::array<float, 4> from,
                          std::array<float, 4> to) {
    TweenRequest request;
    request.kind = kind;
    request.object = host;
    request.from = from;
    request.to = to;
    return request;
}

Tween tableTween(SceneObject* object, const TweenTable& table, KindOf kind, TweenEnds ends,
                 const TableTarget& target) {
    TweenOptions options = TweenOptions::FromTable(table, object);
    // The kind is worked out in its own statement because the next one moves the options away, and
    // the order in which call arguments are evaluated is not fixed.
    TweenKind chosen = kind(options);
    return startTween(chosen, ends, object, target.value, std::move(options), target.components);
}

// A setter that sends the value to the host's receivers as the named event's argument.
template <class Value>
std::function<void(Value)> eventSetter(SceneObject* host, const TweenTable& table) {
    // Events go to the host when "onupdatetarget" is missing or holds a null pointer.
    SceneObject* target = table.Object("onupdatetarget");
    Ref<SceneObject> receiver(target ? target : host);
    AnimationEvent event;
    // setterOf comes here only after finding text under "onupdate", so the optional is filled and
    // may be dereferenced.
    event.name = *table.Text("onupdate");
    // The lambda owns its copy of the event and rewrites the parameters on each call, hence
    // `mutable`. The receiver is held through a Ref and asked for anew each time; when it yields
    // no object, the value is dropped.
    return [receiver, event](Value value) mutable {
        if constexpr (std::is_same_v<Value, float>) {
            event.floatParameter = value;
        }
        // Set for every value type, so a float arrives in both parameters, while a Vec3 or Color
        // arrives only in this one.
        event.objectParameter = value;
        if (SceneObject* to = receiver.Get()) {
            SendAnimationEvent(*to, event, "a value tween");
        }
    };
}

// A callable must be stored as exactly std::function<void(Value)>. A bare lambda, or a setter of
// another value type, does not match and ends in Refuse, as does a missing "onupdate": a value
// tween with nowhere to send its value is an error.
template <class Value>
std::function<void(Value)> setterOf(SceneObject* host, const TweenTable& table) {
    if (auto setter = table.Callable<std::function<void(Value)>>("onupdate")) {
        return *setter;
    }
    const std::any* given = table.Find("onupdate");
    if (given && (std::any_cast<std::string>(given) || std::any_cast<const char*>(given))) {
        return eventSetter<Value>(host, table);
    }
    table.Refuse("onupdate", "a setter of the tweened value or the name of an animation event");
}

TweenOptions valueOptions(SceneObject* host, const TweenTable& table) {
    // "onupdate" is the setter here; it does not also run as the per-step callback.
    TweenOptions options = TweenOptions::FromTable(table, host);
    options.onUpdate = nullptr;
    return options;
}

}  // namespace

// A single float travels in element 0 of the four-element arrays, and the setter goes into the
// request member that matches its type.
Tween Tweens::Value(SceneObject* host, float from, float to, std::function<void(float)> setter,
                    TweenOptions options) {
    TweenRequest request =
        valueRequest(TweenKind::Float, host, {from, 0.0f, 0.0f, 0.0f}, {to, 0.0f, 0.0f, 0.0f});
    request.floatSetter = std::move(setter);
    return TweenPool::Current().Start(std::move(request), std::move(options));
}

Tween Tweens::Value(SceneObject* host, Vec3 from, Vec3 to, std::function<void(Vec3)> setter,
                    TweenOptions options) {
    TweenRequest request = valueRequest(TweenKind::Vector, host, values(from), values(to));
    request.vectorSetter = std::move(setter);
    return TweenPool::Current().Start(std::move(request), std::move(options));
}

Tween Tweens::Value(SceneObject* host, Color from, Color to, std::function<void(Color)> setter,
                    TweenOptions options) {
    TweenRequest request = valueRequest(TweenKind::Colour, host, values(from), values(to));
    request.colorSetter = std::move(setter);
    return TweenPool::Current().Start(std::move(request), std::move(options));
}

Tween Tweens::MoveTo(SceneObject* object, Vec3 target, TweenOptions options) {
    // Read before the call below, which moves the options; the other typed forms that choose
    // between world and local do the same.
    TweenKind kind = positionKind(options);
    return startTween(kind, TweenEnds::To, object, values(target), std::move(options));
}

Tween Tweens::MoveFrom(SceneObject* object, Vec3 from, TweenOptions options) {
    TweenKind kind = positionKind(options);
    return startTween(kind, TweenEnds::From, object, values(from), std::move(options));
}

Tween Tweens::MoveBy(SceneObject* object, Vec3 amount, TweenOptions options) {
    TweenKind kind = positionKind(options);
    return startTween(kind, TweenEnds::By, object, values(amount), std::move(options));
}

Tween Tweens::MoveAlong(SceneObject* object, std::vector<Vec3> path, TweenOptions options) {
    TweenRequest request;
    request.kind = options.isLocal ? TweenKind::LocalPath : TweenKind::WorldPath;
    request.ends = TweenEnds::To;
    request.object = object;
    // The last point doubles as the target and has to be copied before the path is moved into the
    // request. An empty path leaves the target at zero and is still passed to the pool.
    if (!path.empty()) {
        request.to = values(path.back());
    }
    request.path = std::move(path);
    return TweenPool::Current().Start(std::move(request), std::move(options));
}

Tween Tweens::ScaleTo(SceneObject* object, Vec3 scale, TweenOptions options) {
    return startTween(TweenKind::Scale, TweenEnds::To, object, values(scale), std::move(options));
}

Tween Tweens::ScaleFrom(SceneObject* object, Vec3 scale, TweenOptions options) {
    return startTween(TweenKind::Scale, TweenEnds::From, object, values(scale), std::move(options));
}

// `factor` multiplies the scale found when the tween begins: a scale of (2, 2, 2) with a factor of
// (1, 3, 1) ends at (2, 6, 2).
Tween Tweens::ScaleBy(SceneObject* object, Vec3 factor, TweenOptions options) {
    return startTween(TweenKind::Scale, TweenEnds::Times, object, values(factor), std::move(options));
}

Tween Tweens::RotateTo(SceneObject* object, Vec3 degrees, TweenOptions options) {
    TweenKind kind = rotationKind(options);
    return startTween(kind, TweenEnds::To, object, values(degrees), std::move(options));
}

Tween Tweens::RotateFrom(SceneObject* object, Vec3 degrees, TweenOptions options) {
    TweenKind kind = rotationKind(options);
    return startTween(kind, TweenEnds::From, object, values(degrees), std::move(options));
}

// `degrees` are real degrees here, whereas the table form of RotateBy takes whole turns.
Tween Tweens::RotateBy(SceneObject* object, Vec3 degrees, TweenOptions options) {
    TweenKind kind = rotationKind(options);
    return startTween(kind, TweenEnds::By, object, values(degrees), std::move(options));
}

Tween Tweens::ColorTo(SceneObject* object, Color color, TweenOptions options) {
    return startTween(TweenKind::ObjectColor, TweenEnds::To, object, values(color), std::move(options));
}

Tween Tweens::ColorFrom(SceneObject* object, Color color, TweenOptions options) {
    return startTween(TweenKind::ObjectColor, TweenEnds::From, object, values(color), std::move(options));
}

Tween Tweens::FadeTo(SceneObject* object, float alpha, TweenOptions options) {
    // The three zeros are filler: the kAlpha mask marks alpha as the only component given.
    // FadeFrom does the same.
    return startTween(TweenKind::ObjectColor, TweenEnds::To, object, {0.0f, 0.0f, 0.0f, alpha},
                      std::move(options), kAlpha);
}

Tween Tweens::FadeFrom(SceneObject* object, float alpha, TweenOptions options) {
    return startTween(TweenKind::ObjectColor, TweenEnds::From, object, {0.0f, 0.0f, 0.0f, alpha},
                      std::move(options), kAlpha);
}

// The punch tweens pass their amount as TweenEnds::By; what sets them apart from a move, scale or
// turn by an amount is the kind alone.
Tween Tweens::PunchPosition(SceneObject* object, Vec3 amount, TweenOptions options) {
    TweenKind kind = punchPositionKind(options);
    return startTween(kind, TweenEnds::By, object, values(amount), std::move(options));
}

Tween Tweens::PunchScale(SceneObject* object, Vec3 amount, TweenOptions options) {
    return startTween(TweenKind::PunchScale, TweenEnds::By, object, values(amount), std::move(options));
}

Tween Tweens::PunchRotation(SceneObject* object, Vec3 degrees, TweenOptions options) {
    return startTween(TweenKind::PunchRotation, TweenEnds::By, object, values(degrees), std::move(options));
}

// The stored type of "from" decides what is tweened, and "to" is then read as that same type. A
// Vec3 "from" accepts a Vec2 or a Transform as "to", but refuses a number. A "from" that is
// neither a colour nor a vector has to be a number; a Transform there is refused.
Tween Tweens::ValueTo(SceneObject* host, const TweenTable& table) {
    const std::any* from = table.Find("from");
    if (!from || !table.Has("to")) {
        throw std::invalid_argument("value tween needs \"from\" and \"to\"");
    }
    if (std::any_cast<Color>(from)) {
        // Both keys are known to be present, so these reads either give a value or throw, and the
        // dereferences are never of an empty optional.
        return Value(host, *table.ColorValue("from"), *table.ColorValue("to"), setterOf<Color>(host, table),
                     valueOptions(host, table));
    }
    if (std::any_cast<Vec3>(from) || std::any_cast<Vec2>(from)) {
        return Value(host, *table.Vector("from"), *table.Vector("to"), setterOf<Vec3>(host, table),
                     valueOptions(host, table));
    }
    return Value(host, *table.Number("from"), *table.Number("to"), setterOf<float>(host, table),
                 valueOptions(host, table));
}

Tween Tweens::MoveTo(SceneObject* object, const TweenTable& table) {
    // A "path" takes precedence, and "position", "x", "y" and "z" are then ignored. A "path" of
    // the wrong type throws and does not fall back to them.
    if (std::optional<std::vector<Vec3>> path = table.Path("path")) {
        return MoveAlong(object, std::move(*path), TweenOptions::FromTable(table, object));
    }
    return tableTween(object, table, positionKind, TweenEnds::To, vectorTarget(table, "position"));
}

Tween Tweens::MoveFrom(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, positionKind, TweenEnds::From, vectorTarget(table, "position"));
}

Tween Tweens::MoveBy(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, positionKind, TweenEnds::By, vectorTarget(table, "amount"));
}

Tween Tweens::ScaleTo(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, scaleKind, TweenEnds::To, vectorTarget(table, "scale"));
}

Tween Tweens::ScaleFrom(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, scaleKind, TweenEnds::From, vectorTarget(table, "scale"));
}

Tween Tweens::ScaleBy(SceneObject* object, const TweenTable& table) {
    // Goes through factors() because a table may name a single axis, and the axes left out must
    // keep their scale.
    return tableTween(object, table, scaleKind, TweenEnds::Times, factors(vectorTarget(table, "amount")));
}

Tween Tweens::RotateTo(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, rotationKind, TweenEnds::To, vectorTarget(table, "rotation"));
}

Tween Tweens::RotateFrom(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, rotationKind, TweenEnds::From, vectorTarget(table, "rotation"));
}

Tween Tweens::RotateBy(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, rotationKind, TweenEnds::By,
                      vectorTarget(table, "amount", kDegreesPerTurn));
}

Tween Tweens::ColorTo(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, objectColorKind, TweenEnds::To, colorTarget(table));
}

Tween Tweens::ColorFrom(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, objectColorKind, TweenEnds::From, colorTarget(table));
}

Tween Tweens::FadeTo(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, objectColorKind, TweenEnds::To, alphaTarget(table));
}

Tween Tweens::FadeFrom(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, objectColorKind, TweenEnds::From, alphaTarget(table));
}

Tween Tweens::PunchPosition(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, punchPositionKind, TweenEnds::By, vectorTarget(table, "amount"));
}

Tween Tweens::PunchScale(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, punchScaleKind, TweenEnds::By, vectorTarget(table, "amount"));
}

// Unlike RotateBy, the amount is passed on unscaled, so "z" 30 means 30 degrees and not 30 turns.
Tween Tweens::PunchRotation(SceneObject* object, const TweenTable& table) {
    return tableTween(object, table, punchRotationKind, TweenEnds::By, vectorTarget(table, "amount"));
}

// A null object is ignored.
void Tweens::Stop(SceneObject* object, bool includeChildren) {
    if (!object) {
        return;
    }
    TweenPool& pool = TweenPool::Current();
    if (!includeChildren) {
        pool.StopObject(object);
        return;
    }
    // No separate call is made for the object itself in this branch, so subtree(true) has to list
    // it along with its children.
    for (SceneObject* o : object->subtree(true)) {
        pool.StopObject(o);
    }
}

void Tweens::StopByName(std::string_view name) {
    TweenPool::Current().StopNamed(name);
}

int Tweens::Count(SceneObject* object) {
    return TweenPool::Current().CountOn(object);
}

void Tweens::Step() {
    TweenPool::Current().Step();
}

}  // namespace Engine
