#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "scenes/home/loginbonus/LoginBonusRewardData.h"
#include "ui/dialogs/UIDialogView.h"

namespace Engine {
class SceneObject;
class TextWidget;
class Transform;
class TweenPlayer;
}  // namespace Engine

namespace Brevant::UI {
class CenterOnChild;
class UIButton;
class UIImageRootObject;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Home {

class LoginBonusItem;

// A login bonus's sheet: its title, term, attention line and background, and the strip of its days. The
// strip stays out of sight until every day's picture has come, then shows the last day, waits, glides
// back to today and plays today's received animation, which opens today's reward popup; skip opens it
// at once.
class ScrollableLoginBonusView : public UI::UIDialogView {
public:
    using Campaign = Data::TypeMap::MasterData::LoginBonusMst;

    static constexpr const char* ItemPrefabPath = "LoginBonus/PartsLoginBonusItem";
    static constexpr const char* AttensionLabel = "LoginBonusAttension_{0:00000000}";
    static constexpr const char* TermLabel = "LoginBonusTerm";
    static constexpr const char* TermFormat = "yyyy/MM/dd HH:mm";
    // The strip's pace once the glide to today has ended.
    static constexpr float SettledDuration = 0.2f;

    // onGotPresentEvent runs when today's reward popup was closed (at once for a campaign without
    // today's row, whose sheet shows no popup).
    void Initialize(const Campaign& campaign, const LoginBonusRewardData& data, std::function<void()> onGotPresentEvent);
    void OnClickSkip();
    void PlayGotAnimation();

    // The day cell of today, none when the campaign has no row of today.
    LoginBonusItem* TodaysItem() const;
    bool IsStripShown() const { return stripShown; }

    Engine::Ref<Engine::Transform> contentRoot;
    Engine::Ref<UI::CenterOnChild> centerOnChild;
    Engine::Ref<Engine::TextWidget> title;
    Engine::Ref<Engine::TextWidget> labelTerm;
    Engine::Ref<Engine::TextWidget> labelAttension;
    Engine::Ref<UI::UIImageRootObject> backGround;
    Engine::Ref<UI::UIButton> buttonSkip;
    Engine::Ref<Engine::TweenPlayer> tweenScale;
    Engine::Ref<UI::UIButton> shareButton;
    Engine::Ref<Engine::SceneObject> objNormalBlock;
    std::vector<Engine::Ref<LoginBonusItem>> bonusItemList;
    std::int32_t todaysSerialNo = 0;
    std::size_t loadedCount = 0;
    // Seconds of the glide from the last day to today, and of the wait on the last day before it.
    float durationMoveLeft = 1.0f;
    float waitTimeRight = 0.5f;
    Engine::RoutineHandle scrollCroutine;

private:
    void onLoaded();
    void showStrip();
    static Engine::Routine moveLeft(Engine::Ref<ScrollableLoginBonusView> self);
    int todaysIndex() const;
    void setSkipUsable(bool usable);

    std::function<void()> onGotPresentEvent;
    bool stripShown = false;
};

}  // namespace Brevant::Scenes::Home
