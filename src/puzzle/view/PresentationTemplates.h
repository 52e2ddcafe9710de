#pragma once

namespace Brevant::Scenes::Puzzle {

// The presentation's own components that object templates name: the skill objects' controller
// ("SkillAnimController"), the directions' end flag ("DirectionAnimController") and the particle fades
// ("ParticleAlphaController", "ParticleSingleAlphaController", each with its "alpha"). The skill objects
// come through the skill loaders, the stage backgrounds through theirs; the direction object is the
// template `DirectionTemplate` of the built-in package `DirectionPackage` ("scenes/puzzledirection.dat").
class PresentationTemplates {
public:
    static constexpr const char* DirectionPackage = "scenes/puzzledirection.dat";
    static constexpr const char* DirectionTemplate = "PuzzleDirection";

    // Before any package that uses them opens: a template naming a type not registered is refused.
    static void RegisterComponents();
};

}  // namespace Brevant::Scenes::Puzzle
