#pragma once

namespace Brevant::Scenes::Gacha {

// The machines' own components that the direction packages' templates name, each made from its fields
// once the template's tree exists; a field naming an object gives its path below the component's
// object, and leaving it out means the component's own object. The control comes before the director
// on one object, so the director finds it there:
// - "GachaHandle" (`animator`, `animeBarDownFlamePosition`, `handleDragScale`, `speedDecRate`),
//   "GachaPointHandle", "GachaSteer" (`minSteeringAngle`, `maxSteeringAngle`, `rotationDirection`,
//   `callbackType`, `ignoreThreshold`, `rotateTarget`);
// - "GachaDirector", "PointGachaDirector" and "PasteliaGachaDirector", with what they share
//   (`animator`, `characterRoot`, `footStallRenderer`, `windowRenderer`, `shadow`, `endTapWaitTime`,
//   `autoEndWaitTime`), the result pool of the lever and the wheel (`DirectionResultVariantNum`,
//   `DirectionResultNoDropVariantNum`, `CountForReleaseDirectionDropVariant`), the point machine's looks
//   (`objParitcleNormal` and `objParitcleRare`, paths apart by commas, `texNormal`, `texRare`, `render`,
//   `objGachaPlay`, `objSkip`) and the wheel machine's figure (`skeleton`);
// - "PasteliaKibboContainer" (`kibboTextures`, `targetSkeleton`, `targetMaterialA`, `targetMaterialB`,
//   `targetPartA`, `targetPartB`) and the member's shadow "UIMemberInfomationModelShadow" (`mesh`,
//   `materialNoraml`, `materialMini1`, `materialMini2`).
class GachaDirectionTemplates {
public:
    // Before a direction package opens: a template naming a type not registered is refused.
    static void RegisterComponents();
};

}  // namespace Brevant::Scenes::Gacha
