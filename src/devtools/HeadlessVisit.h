#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Brevant::Support {

// The steps a tour's visit of a screen from Home is made of: a finger of its own whose tap lifts the
// next frame, Home's button tapped once Home stands with nothing over it, and taps made once a stage has
// settled and the tour has taken its screen, made again until they land.
class HeadlessVisit {
public:
    using TourHolds = std::function<bool(const std::string&)>;
    // Frames given to a screen before it is acted on, and to a tap before it is made again.
    static constexpr std::int64_t SettleFrames = 45;

    // where: the screen visited, as the log names it.
    HeadlessVisit(int fingerId, std::string where) : fingerId(fingerId), where(std::move(where)) {}

    // Lifts the finger of the last frame's tap; whether there was one.
    bool Lift();
    void Tap(Engine::Vec2 at, const std::string& what);
    // A finger the visit put down itself (a drag's) lifts at `at` the next frame.
    void LiftNextFrame(Engine::Vec2 at) { finger = at; }
    // Home's button of that name once Home has stood ready for SettleFrames: whether it was tapped, and
    // held, whether the visit holds the taps meanwhile (false while Home is not ready).
    bool LeaveHome(const char* button, const std::string& what, bool& held);
    // The start of a frame of a visit whose stages run from `leave` to `done`: the last tap's finger
    // lifted, Home's `button` tapped to leave Home (the stage then `first`), a switch between scenes
    // waited out. What the visit's step answers when one of them spent the frame; none when the stage
    // is to act.
    template <class Stage>
    std::optional<bool> Begin(Stage& stage, const char* button, const char* what, Stage first) {
        if (Lift()) {
            return true;
        }
        if (stage == Stage::done) {
            return false;
        }
        if (stage == Stage::leave) {
            bool held = false;
            if (LeaveHome(button, what, held)) {
                stage = first;
            }
            return held;
        }
        if (Switching()) {
            return true;
        }
        return std::nullopt;
    }
    // The start of a frame of a visit under way: the last tap's finger lifted, a switch between scenes
    // waited out, the frame counted. What the visit's step answers when one of them spent the frame (false
    // once it is done); none when the stage is to act.
    template <class Stage>
    std::optional<bool> Resume(const Stage& stage) {
        if (Lift()) {
            return true;
        }
        if (stage == Stage::done) {
            return false;
        }
        if (Switching()) {
            return true;
        }
        Count();
        return std::nullopt;
    }
    // Taps the point once the stage has settled and the tour has taken `screen`; true once the tap made
    // landed (`landed` answers so), when the stage moves on.
    bool TapWhenTaken(std::optional<Engine::Vec2> at, const char* what, const char* screen,
                      const TourHolds& tourHolds, const std::function<bool()>& landed);
    // The same for a visit made of stages: `stage` moves on to `next` once the tap landed. Always true, as
    // the visit holds the player's taps while it waits.
    template <class Stage>
    bool TapWhenTaken(std::optional<Engine::Vec2> at, const char* what, const char* screen,
                      const TourHolds& tourHolds, const std::function<bool()>& landed, Stage& stage,
                      Stage next) {
        if (TapWhenTaken(at, what, screen, tourHolds, landed)) {
            stage = next;
        }
        return true;
    }
    // The visit's last stage: it is done once Home stands again.
    template <class Stage>
    bool EndInHome(Stage& stage) {
        if (BackInHome()) {
            stage = Stage::done;
        }
        return true;
    }
    // A frame of the stage; a new stage starts counting again.
    void Count() { ++frames; }
    void Restart() { frames = 0; }
    bool Settled() const { return frames >= SettleFrames; }

    // Where a finger closes the popup in front (its yes, else its close), none while none is up.
    static std::optional<Engine::Vec2> PopupClose();
    // Whether the screen is between two scenes or under the curtain.
    static bool Switching();

private:
    bool BackInHome() const;

    int fingerId;
    std::string where;
    std::int64_t frames = 0;
    bool tapped = false;
    std::optional<Engine::Vec2> finger;
};

}  // namespace Brevant::Support
