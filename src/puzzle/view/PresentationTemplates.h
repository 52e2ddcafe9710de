#pragma once

namespace Brevant::Scenes::Puzzle {

// The presentation's own components that object templates name: the skill objects' controller
// ("SkillAnimController"), the directions' end flag ("DirectionAnimController"), the particle fades
// ("ParticleAlphaController", "ParticleSingleAlphaController", each with its "alpha") and the board
// effects ("EffectLightSphere" with the children of its two looks, "EffectCoin", "EffectBlockChain",
// "EffectSkillPickUp" with the children of its two flares, "OneShotEffect", and "EffectScore" with its
// world texts on the children it names and its 6 + 6 fonts). The skill objects come
// through the skill loaders, the stage backgrounds through theirs; the direction object is the template
// `DirectionTemplate` of the built-in package `DirectionPackage` ("scenes/puzzledirection.dat"), the board
// effects the templates of `EffectPackage` ("scenes/puzzleeffects.dat").
class PresentationTemplates {
public:
    static constexpr const char* DirectionPackage = "scenes/puzzledirection.dat";
    static constexpr const char* DirectionTemplate = "PuzzleDirection";
    static constexpr const char* EffectPackage = "scenes/puzzleeffects.dat";
    // The board effects' templates in that package.
    static constexpr const char* BurstTemplate = "Burst";
    static constexpr const char* CoinTemplate = "CoinGet";
    static constexpr const char* LightSphereTemplate = "LightSphere";
    static constexpr const char* FlareTemplate = "Flare";
    // The flares' looks by chain level: children "Level0", "Level1", ..., each with "Flare1" and "Flare2".
    static constexpr const char* FlareLooksTemplate = "FlareLooks";
    static constexpr const char* OverlayTemplate = "Overlay";
    static constexpr const char* ScoreTemplate = "Score";

    // Before any package that uses them opens: a template naming a type not registered is refused. The
    // fading particles' shaders (ParticleFadeShader) are registered with them, for the same packages'
    // materials.
    static void RegisterComponents();
};

}  // namespace Brevant::Scenes::Puzzle
