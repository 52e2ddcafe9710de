#pragma once

#include <string>

namespace Engine {

// A named set of plays ("BGM", "SE", "CV") turned up, muted or paused together. Its plays hear its
// volume times the master volume; a muted group is silent but goes on playing; a paused group's plays
// stand still until it resumes.
struct VolumeGroup {
    std::string name;
    float volume = 1.0f;
    bool muted = false;
    bool paused = false;
};

}  // namespace Engine
