#pragma once

namespace Brevant::Scenes::Puzzle {

// The looping effect of a timed skill, as the skills see it: whether its loop has been discarded
// (the end of the play, or a timed skill's own end), so that a timed skill waiting on it ends.
class EffectSkillEssany {
public:
    // False from the start of a loop, true once it has been ended.
    static bool IsDiscardSkill();
    // Called when a loop starts.
    static void StartLoop();
    // Ends the loop; harmless when none runs.
    static void EndLoop();
};

}  // namespace Brevant::Scenes::Puzzle
