#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/PassCount.h"
#include "engine/core/Ref.h"
#include "engine/render/IColorTarget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKind.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenPath.h"

namespace Engine {

class SceneObject;
class Transform;

// How a tween finds its ends. When it begins, after its delay: both given, or from where the property is
// then to a target, by an amount added or by a factor multiplied. At its start: `From` sets the property
// to the given value at once and ends where the property was.
enum class TweenEnds : uint8_t { Given, To, By, Times, From };

// What a tween is asked to do, before it becomes a record of the pool.
struct TweenRequest {
    TweenKind kind = TweenKind::Float;
    TweenEnds ends = TweenEnds::Given;
    SceneObject* object = nullptr;
    std::array<float, 4> from{};
    std::array<float, 4> to{};
    uint8_t components = 0xF;   // which components of `to` are set; the others stay where they begin
    bool shortestTurn = false;  // rotations to a target take the shorter way round each axis
    std::function<void(float)> floatSetter;
    std::function<void(Vec3)> vectorSetter;
    std::function<void(Color)> colorSetter;
    std::vector<Vec3> path;
};

// The session's running tweens, stepped once a frame by the loop after the components' per-frame
// steps. The fields a step reads every frame lie together in one array and the rest in another, so
// that a frame walks little memory and allocates nothing; ended tweens are swept after the walk. Each
// tween's object is watched (World::Watch) while the tween runs.
class TweenPool {
public:
    // Hears from the world when an object with tweens goes inactive or is freed, and ends its tweens
    // then, so that a frame never looks at an object that is gone.
    TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    static TweenPool& Current();

    // Refused (an error logged, nothing started) for an object that is missing, destroyed or inactive
    // in the hierarchy, and for values that are not numbers.
    Tween Start(TweenRequest request, TweenOptions options);

    bool IsPlaying(uint64_t id) const;
    void Stop(uint64_t id);
    void StopObject(const SceneObject* object);
    void StopNamed(std::string_view name);
    int CountOn(const SceneObject* object) const;
    // Changes the options of a tween that has not ended; an ended one is left alone.
    void Change(uint64_t id, const std::function<void(TweenOptions&)>& change);

    void Step();

private:
    struct Hot {
        uint64_t id;
        SceneObject* object;
        Transform* transform;
        TweenKind kind;
        TweenEnds ends;
        uint8_t components;
        Ease ease;
        TweenLoop loop;
        bool realTime;
        bool updates;  // has an update callback, so that a frame reads the rest only then
        bool steady;   // begun, of a plain transform value and without an update callback: see Step
        bool begun;
        bool ended;
        bool backward;
        bool shortestTurn;
        int64_t createdFrame;
        float delayLeft;
        float duration;
        double elapsed;
        std::array<float, 4> from;
        std::array<float, 4> to;
    };
    struct ColorRun {
        Ref<IColorTarget> target;
        Color start;
        Color end;
    };
    struct Cold {
        TweenOptions options;
        std::function<void(float)> floatSetter;
        std::function<void(Vec3)> vectorSetter;
        std::function<void(Color)> colorSetter;
        std::vector<Vec3> points;  // the path as asked, made into `path` when the tween begins
        TweenPath path;
        std::vector<ColorRun> colors;
    };

    int find(uint64_t id) const;
    void end(size_t index);
    void replaceRunning(const Hot& hot);
    void takeOptions(Hot& hot, const TweenOptions& options);
    void startFrom(Hot& hot, Cold& cold);
    void stepOne(size_t index, float delta);
    void begin(size_t index);
    void apply(size_t index, float progress);
    static void writeEased(const Hot& h, float eased) {
        WriteTweened(h.kind, *h.transform,
                     {EaseMix(h.from[0], h.to[0], eased), EaseMix(h.from[1], h.to[1], eased),
                      EaseMix(h.from[2], h.to[2], eased)});
    }
    static void keepSteady(Hot& h);
    void finishPass(size_t index);
    void call(size_t index, std::function<void()> TweenOptions::*callback, const char* what);
    // Runs a callback of the record at `index` moved out of it: the callback may start tweens, which
    // moves the records, and it must not be moved while it runs. It goes back unless it was replaced.
    template <class Slot, class... Args>
    void callOut(size_t index, Slot slot, const char* what, Args... args);
    void sweep();

    std::vector<Hot> hot_;
    std::vector<Cold> cold_;
    uint64_t nextId_ = 1;
    size_t ended_ = 0;
    PassCount passes_;
};

}  // namespace Engine
