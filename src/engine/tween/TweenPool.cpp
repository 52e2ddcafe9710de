/*
 * Runs the session's tweens: Start checks a request and appends a record, and Step walks the
 * records, waiting out delays, fixing the ends on the first step, writing eased values and running
 * callbacks. A tween is split over hot_, with what most steps need, and cold_, with its options,
 * setters, path and colours; the same index in both is the same tween, so they must grow and
 * shrink together. Callbacks may come back into the pool during the walk. Ending a tween therefore
 * just marks it, and sweep removes marked records once no walk is running.
 */
#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <optional>
#include <string>

#include "engine/core/Countdown.h"
#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Vec3 vec(const std::array<float, 4>& v) {
    return {v[0], v[1], v[2]};
}
std::array<float, 4> array(Vec3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
Color color(const std::array<float, 4>& v) {
    return {v[0], v[1], v[2], v[3]};
}
std::array<float, 4> array(Color c) {
    return {c.r, c.g, c.b, c.a};
}

std::array<float, 4> mix(const std::array<float, 4>& a, const std::array<float, 4>& b, float t) {
    return {EaseMix(a[0], b[0], t), EaseMix(a[1], b[1], t), EaseMix(a[2], b[2], t), EaseMix(a[3], b[3], t)};
}

Color mix(Color a, Color b, float t) {
    return color(mix(array(a), array(b), t));
}

// The components of `given` that `components` names, the rest of `base`.
std::array<float, 4> masked(const std::array<float, 4>& base, const std::array<float, 4>& given,
                            uint8_t components) {
    std::array<float, 4> out = base;
    for (size_t i = 0; i < 4; ++i) {
        // Bit i names component i: base (1, 2, 3, 0), given (9, 8, 7, 0) and components 2 make (1,
        // 8, 3, 0).
        if (components & (1u << i)) {
            out[i] = given[i];
        }
    }
    return out;
}

// Three swings about the start, each smaller, the first of them most of the way to the amount; back
// at the start at the end.
float punchWave(float t) {
    // At t = 0.1 the sine is 1 and the wave 0.81 * 1.2 = 0.972; at 0.3 it is -0.588 and at 0.5 it
    // is 0.3. The squared rest brings it to 0 at t = 1.
    const float rest = 1.0f - t;
    return std::sin(5.0f * std::numbers::pi_v<float> * t) * rest * rest * 1.2f;
}

bool isPunch(TweenKind kind) {
    // Relies on the punch kinds standing last in TweenKind; a kind added after them would count as
    // a punch.
    return kind >= TweenKind::PunchLocalPosition;
}

bool isValue(TweenKind kind) {
    // Relies on Float, Vector and Colour standing first in TweenKind. They write through a setter
    // and have no property of an object to read.
    return kind <= TweenKind::Colour;
}

// Tweens that write the same property of an object; a new one takes over from a running one.
int propertyOf(TweenKind kind) {
    switch (kind) {
        case TweenKind::LocalPosition:
        case TweenKind::WorldPosition:
        case TweenKind::LocalPath:
        case TweenKind::WorldPath:
        case TweenKind::PunchLocalPosition:
        case TweenKind::PunchWorldPosition:
            return 1;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            return 2;
        case TweenKind::LocalRotation:
        case TweenKind::WorldRotation:
        case TweenKind::PunchRotation:
            return 3;
        case TweenKind::ObjectColor:
            return 4;
        default:
            // 0 means no shared property, so value tweens do not replace each other.
            return 0;
    }
}

bool allFinite(const std::array<float, 4>& v) {
    return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
}

// What is wrong with the request, or nothing.
std::string refusal(const TweenRequest& request, const TweenOptions& options) {
    if (!request.object || !request.object->IsAlive()) {
        return "it has no object";
    }
    if (!request.object->ActiveInHierarchy()) {
        return "its object is inactive";
    }
    if (!std::isfinite(options.time) || options.time < 0.0f) {
        return "its time is " + std::to_string(options.time);
    }
    if (!std::isfinite(options.delay) || options.delay < 0.0f) {
        return "its delay is " + std::to_string(options.delay);
    }
    // A speed of 0 is refused, unlike a time of 0, because begin divides by it.
    if (options.speed && !(std::isfinite(*options.speed) && *options.speed > 0.0f)) {
        return "its speed is " + std::to_string(*options.speed);
    }
    if (!allFinite(request.from) || !allFinite(request.to)) {
        return "its values are not all numbers";
    }
    for (const Vec3& point : request.path) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
            return "its path has a point that is not a number";
        }
    }
    return {};
}

std::vector<IColorTarget*> colorTargets(SceneObject& object, bool includeChildren) {
    return includeChildren ? object.GetComponentsInChildren<IColorTarget>()
                           : object.GetComponents<IColorTarget>();
}

[[gnu::cold]] void logCallbackException(const char* what) {
    try {
        // Rethrows the exception being handled to find out its type, so this function may be
        // called only from inside a catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween's ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in a tween's ") + what);
    }
}

// An exception from a callback is logged and goes no further, so one failing callback does not cut
// short the walk over the other tweens.
template <class Function, class... Args>
void callGuarded(const Function& function, const char* what, Args&&... args) {
    if (!function) {
        return;
    }
    try {
        function(std::forward<Args>(args)...);
    } catch (...) {
        logCallbackException(what);
    }
}

}  // namespace

// Moves the function out of its record for the length of the call, because the callback may start
// tweens and so reallocate cold_, or put a new function in the slot while the old one still runs.
// The arguments are taken by value, so none refers into a record that may move.
template <class Slot, class... Args>
void TweenPool::callOut(size_t index, Slot slot, const char* what, Args... args) {
    auto& home = slot(cold_[index]);
    if (!home) {
        return;
    }
    auto running = std::move(home);
    // A moved-from std::function is in an unspecified state, so the slot is emptied explicitly for
    // the check after the call.
    home = nullptr;
    callGuarded(running, what, args...);
    // Looked up anew, since `home` may dangle by now. A function that the callback put in the slot
    // stays; otherwise the old one goes back for the next call.
    auto& after = slot(cold_[index]);
    if (!after) {
        after = std::move(running);
    }
}

TweenPool::TweenPool() {
    // Stepping uses a tween's object and transform without checking them, and counts on this
    // listener to end the tweens of an object that leaves.
    World::Get().AddLeaveListener([this](SceneObject& object) { StopObject(&object); });
}

TweenPool& TweenPool::Current() {
    return Session::Current().Get<TweenPool>();
}

Tween TweenPool::Start(TweenRequest request, TweenOptions options) {
    if (std::string why = refusal(request, options); !why.empty()) {
        Log::Error("A tween" + (request.object ? " on " + request.object->Name() : std::string()) +
                   " was refused: " + why);
        return Tween();
    }
    Hot hot{};
    hot.id = nextId_++;
    hot.object = request.object;
    hot.transform = request.object->GetTransform();
    hot.kind = request.kind;
    hot.ends = request.ends;
    hot.components = request.components;
    hot.shortestTurn = request.shortestTurn;
    hot.createdFrame = Time::FrameCount();
    hot.delayLeft = options.delay;
    hot.from = request.from;
    hot.to = request.to;
    takeOptions(hot, options);
    // Must come before the new record is added, or the tween would find and end itself.
    replaceRunning(hot);

    Cold cold;
    cold.options = std::move(options);
    cold.floatSetter = std::move(request.floatSetter);
    cold.vectorSetter = std::move(request.vectorSetter);
    cold.colorSetter = std::move(request.colorSetter);
    cold.points = std::move(request.path);
    if (hot.ends == TweenEnds::From) {
        startFrom(hot, cold);
    }
    World::Get().Watch(hot.object);
    hot_.push_back(hot);
    cold_.push_back(std::move(cold));
    return Tween(hot.id);
}

void TweenPool::keepSteady(Hot& h) {
    const bool plain = h.kind == TweenKind::LocalPosition || h.kind == TweenKind::WorldPosition ||
                       h.kind == TweenKind::Scale || h.kind == TweenKind::LocalRotation ||
                       h.kind == TweenKind::WorldRotation;
    // A steady tween lets Step bypass stepOne: it has begun, so its delay is over and its ends are
    // fixed; it is plain, so writeEased is all there is to write; and it has no update callback to
    // run.
    h.steady = h.begun && plain && !h.updates;
}

void TweenPool::takeOptions(Hot& hot, const TweenOptions& options) {
    hot.ease = options.ease;
    hot.loop = options.loop;
    hot.realTime = options.ignoreTimeScale;
    hot.updates = static_cast<bool>(options.onUpdate);
    keepSteady(hot);
    // Delay and time count only until the tween begins; afterwards the wait is over, and begin may
    // have derived the duration from a speed. Start refuses bad values, but Change does not check
    // what it is given, so they become 0 here.
    if (!hot.begun) {
        hot.delayLeft = std::isfinite(options.delay) ? std::max(0.0f, options.delay) : 0.0f;
        hot.duration = std::isfinite(options.time) ? std::max(0.0f, options.time) : 0.0f;
    }
}

// Sets the property to the given start at once; the tween then runs back to where it was.
void TweenPool::startFrom(Hot& hot, Cold& cold) {
    // Both ends are settled here, and Given keeps begin from reading them again from the value
    // just written.
    hot.ends = TweenEnds::Given;
    if (hot.kind == TweenKind::ObjectColor) {
        for (IColorTarget* target : colorTargets(*hot.object, cold.options.includeChildren)) {
            Color now = target->GetColor();
            Color start = color(masked(array(now), hot.from, hot.components));
            target->SetColor(start);
            cold.colors.push_back({Ref<IColorTarget>(target), start, now});
        }
        return;
    }
    std::array<float, 4> now = array(ReadTweened(hot.kind, *hot.transform));
    // With x alone named, a present value of (1, 2, 3) and a given 9 make the start (9, 2, 3) and
    // the end (1, 2, 3).
    hot.from = masked(now, hot.from, hot.components);
    hot.to = now;
    WriteTweened(hot.kind, *hot.transform, vec(hot.from));
}

void TweenPool::replaceRunning(const Hot& hot) {
    const int property = propertyOf(hot.kind);
    if (property == 0) {
        return;
    }
    for (size_t i = 0; i < hot_.size(); ++i) {
        if (!hot_[i].ended && hot_[i].object == hot.object && propertyOf(hot_[i].kind) == property) {
            end(i);
        }
    }
}

int TweenPool::find(uint64_t id) const {
    // Ids rise in the order tweens start, and sweeping keeps that order.
    auto at = std::lower_bound(hot_.begin(), hot_.end(), id,
                               [](const Hot& h, uint64_t value) { return h.id < value; });
    // An ended tween is still found until it is swept, so callers have to look at its `ended` flag
    // as well.
    return at != hot_.end() && at->id == id ? static_cast<int>(at - hot_.begin()) : -1;
}

bool TweenPool::IsPlaying(uint64_t id) const {
    int index = find(id);
    return index >= 0 && !hot_[static_cast<size_t>(index)].ended;
}

// Ended, or its object was destroyed or went inactive since it started.
void TweenPool::end(size_t index) {
    // The test makes a second call harmless: the count for sweep and the watch taken in Start are
    // each adjusted once per tween.
    if (!hot_[index].ended) {
        hot_[index].ended = true;
        ++ended_;
        World::Get().Unwatch(hot_[index].object);
    }
}

void TweenPool::Stop(uint64_t id) {
    if (int index = find(id); index >= 0) {
        end(static_cast<size_t>(index));
    }
}

void TweenPool::StopObject(const SceneObject* object) {
    for (size_t i = 0; i < hot_.size(); ++i) {
        if (hot_[i].object == object) {
            end(i);
        }
    }
}

void TweenPool::StopNamed(std::string_view name) {
    for (size_t i = 0; i < hot_.size(); ++i) {
        if (cold_[i].options.name == name) {
            end(i);
        }
    }
}

int TweenPool::CountOn(const SceneObject* object) const {
    return static_cast<int>(std::count_if(hot_.begin(), hot_.end(),
                                          [object](const Hot& h) { return !h.ended && h.object == object; }));
}

void TweenPool::Change(uint64_t id, const std::function<void(TweenOptions&)>& change) {
    int index = find(id);
    if (index < 0 || hot_[static_cast<size_t>(index)].ended) {
        return;
    }
    TweenOptions& options = cold_[static_cast<size_t>(index)].options;
    change(options);
    // Stepping reads ease, loop and time scale from the copies in Hot, so an edit of the options
    // takes effect there only through this call.
    takeOptions(hot_[static_cast<size_t>(index)], options);
}

void TweenPool::Step() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    const int64_t frame = Time::FrameCount();
    // Tweens started during the walk lie past `end` and take their first step next frame.
    const size_t end = hot_.size();
    {
        PassCount::Pass walking(passes_);
        for (size_t i = 0; i < end; ++i) {
            Hot& h = hot_[i];
            // A tween started earlier in this frame lies inside the range, so its frame number is
            // what holds it back until the next one.
            if (h.ended || h.createdFrame == frame) {
                continue;
            }
            const float delta = h.realTime ? unscaled : scaled;
            // Most frames of most tweens: one more step of a transform value, short of the pass's end.
            if (h.steady && h.elapsed + delta < h.duration) {
                h.elapsed += delta;
                const float t = static_cast<float>(h.elapsed / h.duration);
                writeEased(h, EaseValue(h.ease, h.backward ? 1.0f - t : t));
                continue;
            }
            stepOne(i, delta);
        }
    }
    // The inner block has ended its Pass by now. A Step called from a callback still finds the
    // outer pass running and leaves the sweep to it, since removing records would shift the
    // indexes in use.
    if (ended_ > 0 && !passes_.Running()) {
        sweep();
    }
}

// Callbacks may start and stop tweens, which moves the arrays: after each one the record is looked up
// again by its index, which holds while the walk runs.
void TweenPool::stepOne(size_t index, float delta) {
    if (hot_[index].delayLeft > 0.0f) {
        // An empty result means that the wait goes on; otherwise the tween moves by the returned
        // time instead of the full step.
        const std::optional<float> running = CountDown(hot_[index].delayLeft, delta);
        if (!running) {
            return;
        }
        delta = *running;
    }
    if (!hot_[index].begun) {
        begin(index);
        // onStart may have stopped the tween, in which case nothing is written.
        if (hot_[index].ended) {
            return;
        }
    }
    Hot& h = hot_[index];
    h.elapsed += delta;
    // Settled before apply, because a setter called there may start a tween and leave `h`
    // dangling.
    const bool passEnds = h.elapsed >= h.duration;
    // Capped so that a pass finishes at full progress: 1.03 s into a 1 s pass gives 1. A duration
    // of 0 is full progress at once.
    apply(index, h.duration > 0.0f ? std::min(1.0f, static_cast<float>(h.elapsed / h.duration)) : 1.0f);
    if (hot_[index].updates) {
        call(index, &TweenOptions::onUpdate, "update");
    }
    if (passEnds && !hot_[index].ended) {
        finishPass(index);
    }
}

// Fixes open ends from the value the property has now, not at the call of Start, so changes made
// during the delay count. onStart comes last because it may start tweens, which can leave `h` and
// `c` dangling.
void TweenPool::begin(size_t index) {
    Hot& h = hot_[index];
    Cold& c = cold_[index];
    h.begun = true;
    keepSteady(h);
    if (h.kind == TweenKind::ObjectColor && h.ends != TweenEnds::Given) {
        for (IColorTarget* target : colorTargets(*h.object, c.options.includeChildren)) {
            Color now = target->GetColor();
            c.colors.push_back(
                {Ref<IColorTarget>(target), now, color(masked(array(now), h.to, h.components))});
        }
    } else if (!isValue(h.kind) && h.ends != TweenEnds::Given) {
        const std::array<float, 4> now = array(ReadTweened(h.kind, *h.transform));
        if (h.ends == TweenEnds::By) {
            // From (1, 2, 3), a By of 5 on x alone gives the end (6, 2, 3). A punch keeps the bare
            // amount, since apply scales it by the wave and adds it to the start.
            h.to = masked({}, h.to, h.components);
            for (size_t i = 0; i < 3 && !isPunch(h.kind); ++i) {
                h.to[i] += now[i];
            }
        } else if (h.ends == TweenEnds::Times) {
            h.to = {now[0] * h.to[0], now[1] * h.to[1], now[2] * h.to[2], 0.0f};
        } else {
            h.to = masked(now, h.to, h.components);
        }
        h.from = now;
        if (h.shortestTurn) {
            for (size_t i = 0; i < 3; ++i) {
                // From 350 to 10 degrees the difference is -340, which becomes a turn of 20 and an
                // end of 370. This has to precede the speed calculation, which measures the turn.
                float turn = std::fmod(h.to[i] - h.from[i], 360.0f);
                turn = turn > 180.0f ? turn - 360.0f : (turn < -180.0f ? turn + 360.0f : turn);
                h.to[i] = h.from[i] + turn;
            }
        }
    }
    if (h.kind == TweenKind::LocalPath || h.kind == TweenKind::WorldPath) {
        std::vector<Vec3> points = std::move(c.points);
        // An empty list gets the start as its one point too, so the path is never empty.
        if (c.options.moveToPath || points.empty()) {
            points.insert(points.begin(), vec(h.from));
        }
        c.path = TweenPath(std::move(points));
    }
    if (c.options.speed) {
        float distance = (h.kind == TweenKind::LocalPath || h.kind == TweenKind::WorldPath)
                             ? c.path.Length()
                             : (vec(h.to) - vec(h.from)).Magnitude();
        // A distance of 10 at speed 4 takes 2.5 s, whatever time was set.
        h.duration = distance / *c.options.speed;
    }
    call(index, &TweenOptions::onStart, "start");
}

void TweenPool::apply(size_t index, float progress) {
    Hot& h = hot_[index];
    // A backward pass runs the same ease in reverse, so the way back retraces the way there.
    const float t = h.backward ? 1.0f - progress : progress;
    if (isPunch(h.kind)) {
        const float wave = punchWave(t);
        WriteTweened(h.kind, *h.transform, vec(h.from) + vec(h.to) * wave);
        return;
    }
    const float e = EaseValue(h.ease, t);
    switch (h.kind) {
        case TweenKind::Float:
            callOut(
                index, [](Cold & c) -> auto& { return c.floatSetter; }, "setter",
                EaseMix(h.from[0], h.to[0], e));
            break;
        case TweenKind::Vector:
            callOut(
                index, [](Cold & c) -> auto& { return c.vectorSetter; }, "setter", vec(mix(h.from, h.to, e)));
            break;
        case TweenKind::Colour:
            callOut(
                index, [](Cold & c) -> auto& { return c.colorSetter; }, "setter",
                color(mix(h.from, h.to, e)));
            break;
        case TweenKind::ObjectColor:
            for (ColorRun& run : cold_[index].colors) {
                if (IColorTarget* target = run.target.Get()) {
                    target->SetColor(mix(run.start, run.end, e));
                }
            }
            break;
        case TweenKind::LocalPath:
        case TweenKind::WorldPath:
            WriteTweened(h.kind, *h.transform, cold_[index].path.At(e));
            break;
        default:
            writeEased(h, e);
            break;
    }
}

void TweenPool::finishPass(size_t index) {
    Hot& h = hot_[index];
    if (h.loop == TweenLoop::None) {
        // Ended before the callback, so IsPlaying is already false inside it and a tween started
        // there has nothing to replace. The record stays until the sweep, which is why onComplete
        // can still be called.
        end(index);
    } else {
        // Time past the end carries over: 1.25 s into a 1 s pass starts the next one at 0.25 s.
        h.elapsed = h.duration > 0.0f ? std::fmod(h.elapsed, static_cast<double>(h.duration)) : 0.0;
        h.backward = h.loop == TweenLoop::PingPong ? !h.backward : false;
    }
    call(index, &TweenOptions::onComplete, "completion");
}

void TweenPool::call(size_t index, std::function<void()> TweenOptions::*callback, const char* what) {
    callOut(
        index, [callback](Cold & c) -> auto& { return c.options.*callback; }, what);
}

// Closes the gaps in place and keeps the order of the records, which the binary search in find
// depends on.
void TweenPool::sweep() {
    size_t kept = 0;
    for (size_t i = 0; i < hot_.size(); ++i) {
        if (hot_[i].ended) {
            continue;
        }
        // Skipped while nothing has been dropped yet, as moving a record onto itself could lose
        // its contents.
        if (kept != i) {
            hot_[kept] = hot_[i];
            cold_[kept] = std::move(cold_[i]);
        }
        ++kept;
    }
    hot_.resize(kept);
    cold_.resize(kept);
    ended_ = 0;
}

}  // namespace Engine
