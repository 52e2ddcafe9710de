#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutRect;
}

namespace Brevant::UI {

class UIHeaderLogic;
class UIHeaderView;

// The strip at the top of the out-game screens: hearts with their timer and reserve, gold, jewels and
// stars, and the menu and shop buttons. The header that woke last is reachable class-wide.
class UIHeaderController : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Common/Header";

    Engine::Ref<UIHeaderView> view;
    Engine::Ref<UIHeaderLogic> logic;
    std::vector<Engine::LayoutRect*> resizeIOSX;
    // While false, jewel changes of the player record leave the jewel label alone.
    bool IsSyncDisplaiedJewel = false;
    std::function<void()> OnHeartPurchased;
    std::function<void()> OnJewelChanged;

    // A copy of the header template, initialised; none when the template cannot be loaded.
    static UIHeaderController* Create(bool isCache);
    static UIHeaderController* CreateWithCache() { return Create(true); }
    static UIHeaderController* GetInstance();

    void Init(bool isCache);
    // Stops every running count, then shows the live record (or the copy taken before its last update).
    void UpdateDisplayingUserData(bool isCache);
    void DispEnable(bool enable);
    void UndispButtons();
    void UpdateDisplayingGoldValueDirectly(std::uint64_t gold);
    void UpdateDisplayingStarValueDirectly(int star);
    void UpdateDisplayingJewelValue(std::uint64_t jewel);

    // Counts up to the live gold from `gold` less; it runs beside any other count.
    void UpdateDisplayingGoldValueWithCountUp(std::uint64_t gold, std::function<void()> onFinish);
    // These replace the running count of their currency, whose onFinish then never comes.
    void UpdateDisplayingGoldValueWithCountUp(std::uint64_t goldBase, std::uint64_t goldTarget,
                                              std::function<void()> onFinish);
    void UpdateDisplayingGoldValueWithCountDown(std::uint64_t goldBase, std::uint64_t goldTarget,
                                                std::function<void()> onFinish);
    void UpdateDisplayingJewelValueWithCountUp(std::uint64_t jewelBase, std::uint64_t jewelTarget,
                                               std::function<void()> onFinish);
    void UpdateDisplayingJewelValueWithCountDown(std::uint64_t jewelBase, std::uint64_t jewelTarget,
                                                 std::function<void()> onFinish);

    void OnClickMenu();
    // OnJewelChanged follows when the shop closes with another jewel total than the record had.
    void OnClickCoinShop();
    // A server error is shown with its reason in an OK dialog.
    void OnClickHeartShop();

    void PlayUseHeartAnimation(std::function<void()> OnSubtract, std::function<void()> OnEnd);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::function<void(std::uint64_t)> goldLabel();
    std::function<void(std::uint64_t)> jewelLabel();
    void replace(Engine::RoutineHandle& running, Engine::Routine count);
    static Engine::Routine attachToSceneCamera(Engine::Ref<UIHeaderController> header);

    Engine::RoutineHandle goldCount;
    Engine::RoutineHandle jewelCount;
    bool heartSubscribed = false;
};

}  // namespace Brevant::UI
