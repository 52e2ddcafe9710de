#pragma once

#include <string>

namespace Engine {

// The session's volume groups by name, and the master volume over them all. A group comes to be when
// first named; one never set is at full volume, unmuted and running. Each change reaches the group's
// plays at once. Volumes are clamped to [0, 1].
class VolumeGroups {
public:
    static void SetVolume(const std::string& group, float volume);
    static float Volume(const std::string& group);
    static void SetMuted(const std::string& group, bool muted);
    static bool IsMuted(const std::string& group);
    // A paused group's plays keep their place and go on from it when the group resumes.
    static void SetPaused(const std::string& group, bool paused);
    static bool IsPaused(const std::string& group);

    static void SetMasterVolume(float volume);
    static float MasterVolume();
};

}  // namespace Engine
