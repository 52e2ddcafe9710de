#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "services/daily/DailyMissionMessages.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::Scenes::Home {

class PageMainSceneHomeController;

// The current team's three members as models standing on their pedestals on the home page: each sways
// within ±fRotationMax at its own speed and now and then changes its face; a tap makes it jump with a
// surprised face, a long press opens the member panel, whose close shows the member's new growth and,
// after a level-up, looks whether a strengthening daily mission was cleared.
class PageMainSceneHome3DCharaView : public Engine::Component {
public:
    using FaceType = Define::GameDefine::MemberFaceType;
    static constexpr int Slots = 3;
    // How long a tapped model keeps its surprised face.
    static constexpr float ChangeCharaFaceWait = 0.5f;
    // The catalog keys a strengthening daily mission's text holds both of.
    static constexpr const char* MemberWordKey = "Tumbleon";
    static constexpr const char* StrengtheningWordKey = "Strengthening";

    // The parts in the page, slot by slot (leader, support 1, support 2): under each swinging cover its
    // holder for the model and its pedestal, each with a tap and long-press sensor that calls the two
    // click operations. Returns the view with its parts bound.
    static PageMainSceneHome3DCharaView* Build(Engine::SceneObject& page);

    // (Re)loads every slot's model for this team.
    void SetUIChara(const PageMainSceneHomeView::ClassDataChara& data);
    void OnClickChara(int slot);
    void OnLongClickChara(int slot);
    // The member's new growth into the page's team record, shown again.
    void UpdateClassDataChara(int slot, const App::ClientData::Member& member);

    // Face draws from a generator of the view's own from this seed on, not from Engine::Random.
    void SeedFaceDraws(std::uint64_t seed) { ownDraws.emplace(seed); }
    // The face a draw of r (0 to 100) gives. The third band, where the two bands end, is Face3.
    FaceType FaceForDraw(int r) const;

    bool IsCircle() const { return isCircle; }
    FaceType Face(int slot) const { return faces.at(static_cast<std::size_t>(slot)); }
    float NextFaceChangeAt(int slot) const { return fCharaFaceChangeCounters.at(static_cast<std::size_t>(slot)); }
    // The slot's model renderer, none for a slot without a model.
    Engine::Renderer* Model(int slot) const;

    Engine::Ref<PageMainSceneHomeView> homeView;
    // The back key's owner while the member panel shows.
    Engine::Ref<PageMainSceneHomeController> pageController;
    std::vector<Engine::Ref<Engine::Transform>> transListChara;
    std::vector<Engine::Ref<Engine::Transform>> transListCharaCover;
    std::vector<Engine::Ref<Engine::Renderer>> renderCharaStage;
    std::vector<Engine::Ref<Engine::StateAnimator>> animatorChara;
    float fRotationMax = 1.0f;
    float fCircleSpeedMin = 1.0f;
    float fCircleSpeedMax = 1.0f;
    float fCharaFaceChangeTimeMin = 4.0f;
    float fCharaFaceChangeTimeMax = 8.0f;
    float fCharaFaceBackTime = 1.0f;
    int iCharaFaceChangeRange1 = 40;
    int iCharaFaceChangeRange2 = 30;
    // Raised each time a model has shown once the last slots have loaded, or once when the loads end with
    // fewer than that shown: the page's entrance starts.
    Engine::Signal<> StartViewAnim;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void loadSlot(int slot, std::uint64_t generation);
    void modelShown(int slot, Engine::SceneObject* model);
    void loadsDone();
    void sway(int slot);
    void countFace(int slot);
    void putFace(int slot, FaceType face, float backAfter);
    void clearModels();
    void panelClosed(int slot, bool isLvUp, const App::ClientData::Member& member);
    static void lookForClearedStrengthening(Engine::Ref<PageMainSceneHomeView> view,
                                            const Data::TypeMap::DailyMission::DailyMissionDataListRes& answer);
    float drawFloat(float min, float max);
    int drawInt(int min, int max);

    PageMainSceneHomeView::ClassDataChara chara;
    // Per slot; a slot whose model is missing keeps none, and the others keep their own slot's.
    std::vector<Engine::Ref<Engine::Renderer>> renderChara;
    std::vector<Engine::Ref<Engine::Transform>> models;
    std::vector<Engine::Vec3> v3CircleSpeed;
    std::array<float, Slots> fCharaFaceCounters{};
    std::array<float, Slots> fCharaFaceChangeCounters{};
    // Seconds until the slot's face goes back to Normal; none while no change is to end.
    std::array<std::optional<float>, Slots> faceBack{};
    std::array<FaceType, Slots> faces{};
    std::optional<Engine::RandomGenerator> ownDraws;
    std::uint64_t loadGeneration = 0;
    int loadCounter = 0;
    bool isCircle = false;
};

}  // namespace Brevant::Scenes::Home
