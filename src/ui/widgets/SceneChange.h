#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextureWidget.h"
#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::UI {

// The curtain drawn over the screen while one scene replaces another. Closing shrinks the material's
// mask over a scrolling pattern of the current team's icons, opening grows it back; both take
// effectTime seconds of the game clock. The fades draw nothing: they are waits that keep the curtain
// hidden. A caller's callback is never lost: a refused move answers at once, a move replaced by one in
// the same direction answers when the new one ends, and one replaced by the other direction answers at
// once.
class SceneChange : public Core::Manager::BaseSingletonComponent<SceneChange> {
public:
    using OnFinish = std::function<void()>;

    // One member of a team, as the icons need it.
    struct Member {
        int personalId = 0;
        int groupId = 0;
    };
    using Team = std::array<Member, 3>;

    static constexpr int SortingOrder = 0x5FFF;
    static constexpr const char* MaskProperty = "_MaskCutoff";
    static constexpr const char* TimeProperty = "_Realtime";
    static constexpr const char* SpeedYProperty = "_SpeedY";
    static constexpr const char* ScaleProperty = "_Scale";
    static constexpr std::array<const char*, 3> IconProperties{"_Icon1Tex", "_Icon2Tex", "_Icon3Tex"};

    // true closes the curtain and calls onFinish once it is closed; false opens it and, once open,
    // clears IsSceneChangeing before onFinish.
    static void SetEnable(bool enable, OnFinish onFinish);
    static void Fade(bool enable, OnFinish onFinish);
    static bool IsSceneChangeing();
    static void SetIsSceneChangeing(bool changing);

    bool IsClosed() const { return isClosed; }
    // Puts the icons of the current team's leader and two supports into the curtain's material; nothing
    // while the puzzle views skills or before the player has a team.
    void ImageChange();
    // The icons of this team's leader and two supports.
    void ImageChange(const Team& team);
    // A mask move alone: no sound, no flags.
    void maskReduce(OnFinish onFinish, bool isClose);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::ImageWidget> imageTransition;
    std::shared_ptr<Engine::Material> materialTransition;
    float effectTime = 1.0f;
    float fadeTime = 1.0f;
    std::vector<std::shared_ptr<Engine::Texture>> texturesOrbetta;
    std::vector<std::shared_ptr<Engine::Texture>> texturesSelvarra;
    std::vector<std::shared_ptr<Engine::Texture>> texturesVelloran;
    std::vector<std::shared_ptr<Engine::Texture>> texturesQuillmere;
    // Where the curtain draws the three icons, with its own material.
    std::array<Engine::Ref<Engine::TextureWidget>, 3> iconImages;

protected:
    void init() override;
    void OnUpdate() override;

private:
    void close(OnFinish onFinish);
    void open(OnFinish onFinish);
    void fadeIn(OnFinish onFinish);
    void fadeOut(OnFinish onFinish);
    void onSceneLoaded(const std::string& sceneName, bool additive);
    void placeUnderPopupLayer();
    void stepMask();
    void stepPattern();
    float patternPeriod() const;
    void scrollPattern(float period);
    std::shared_ptr<Engine::Texture> iconOf(const Member& member) const;
    static Engine::Routine waitFade(Engine::Ref<SceneChange> curtain, OnFinish onFinish, bool fadingOut);

    bool isClosed = false;
    bool isFaded = false;
    float shaderTime = 0.0f;
    float shaderSpeedY = -0.03f;
    float shaderScale = 7.0f;
    OnFinish onFinishScale;
    double startTime = 0.0;
    float scale = 1.0f;
    bool isScale = false;
    bool isScaleClose = false;
};

}  // namespace Brevant::UI
