#pragma once

#include <memory>
#include <string>

namespace Engine {
class SoundClip;
class Template;
}  // namespace Engine

namespace Brevant::Support {

// The developers' scene that previews one skill animation built on the skeletal figure, with music
// and the skill's voice, started by its one button. Only the developer tools open it; the game's
// scenes never lead there.
class SkillAnimationPreview {
public:
    static constexpr const char* SceneName = "SceneSkillAnimationPreview";
    static constexpr const char* ButtonName = "SkillButton";

    struct Content {
        std::shared_ptr<Engine::SoundClip> music;
        float musicStartTime = 0.0f;
        // The skill object, with its state machine, figure and the preview's controller.
        std::shared_ptr<const Engine::Template> skillObject;
    };

    // Registers the scene with this content, replacing what it had, and starts loading it.
    static void Open(Content content);
};

}  // namespace Brevant::Support
