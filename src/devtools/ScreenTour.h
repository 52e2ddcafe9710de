#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Brevant::Support {

// Saves the picture of each screen and popup a run passes into a folder, NAME.png once per screen, for a
// person or a test to look at. The stand-in player asks it before each act (Holds): a screen met for the
// first time holds the act until it has shown the same for SettleFrames frames with no popup moving, and
// its picture is taken at the end of that frame, before the act lands. The boot's logo, which the player
// does not act on, is taken once it has settled by itself, and the curtain the first frame it is closed
// between two scenes. The run steps fixed frames, waits out every load outside a play with frames of no
// length and seeds its play, so each screen's picture is the same from run to run, however loaded the
// machine; it draws only the frames whose pictures it takes.
class ScreenTour : public Engine::Component {
public:
    static constexpr int SettleFrames = 40;
    // Home's banners glide by themselves: once Home is taken, the tour holds it until one glide is
    // taken this many frames in.
    static constexpr int GlideFrames = 5;
    static constexpr const char* BannerGlideName = "home_banner_glide";
    static constexpr const char* CurtainName = "curtain";

    // The tour, on an object that outlives every scene.
    static ScreenTour* Start(std::string folder);
    // None when the run makes no tour.
    static ScreenTour* Current();

    // Whether the stand-in player's act on `screen` (its words for the screen shown, as "pre-game" or
    // "result missions") waits: until the screen, with the popup in front of it, has settled and been
    // taken.
    bool Holds(const std::string& screen);
    // Takes the frame as `name` at the end of this frame, unless a picture of that name was taken.
    void Take(const std::string& name);

protected:
    void OnUpdate() override;

private:
    // The screen shown with its front popup, as a file name.
    std::string shown(const std::string& screen) const;
    bool settled() const;
    // Whether Home waits for its banners' next glide to be taken.
    bool holdsForBannerGlide();
    // Writes the pictures asked for in the frame that has just been drawn.
    void writePending();

    std::string folder;
    // What was shown in the last frame, and for how many frames in a row.
    std::string lastShown;
    std::int64_t shownFrames = 0;
    std::int64_t lastCounted = -1;
    int glideFrames = 0;
    std::int64_t lastGlideFrame = -1;
    // The names taken, or to be taken at the end of this frame.
    std::set<std::string> names;
    std::vector<std::string> pending;
};

}  // namespace Brevant::Support
