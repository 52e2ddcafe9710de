/*
 * Gives the audio tests clips made in memory from generated sine waves, and players already set up
 * with a clip, group and priority, on top of the engine fixture's session and frames.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/SineWav.h"

namespace AudioTests {

// A step that adds up exactly, so positions compare equal to their clips' lengths.
inline constexpr float kStep = 0.125f;

class AudioFixture : public TestSupport::EngineFixture {
protected:
    static std::shared_ptr<Engine::SoundClip> Sine(const std::string& name, double seconds) {
        return Engine::SoundClip::FromBytes(name, TestSupport::SineWav(seconds));
    }

    static Engine::AudioPlayer* Player(std::shared_ptr<Engine::SoundClip> clip, const std::string& group = "",
                                       int priority = 0) {
        // Each call makes a new object with its own player, so two players can share a clip and
        // still play independently. Starting the play is left to the test.
        auto* player = Engine::SceneObject::Create("speaker")->AddComponent<Engine::AudioPlayer>();
        player->SetClip(std::move(clip));
        player->SetGroup(group);
        player->SetPriority(priority);
        return player;
    }
};

}  // namespace AudioTests
