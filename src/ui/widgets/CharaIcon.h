#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::App::ClientData {
class Helper;
class Member;
}  // namespace Brevant::App::ClientData

namespace Brevant::Data::TypeMap::MasterData {
struct MemberMst;
}

namespace Brevant::UI {

class UIButton;
class UIImageRootObject;

// A member's icon: the costume's background, the member's picture, its level or its place in a team,
// the event and mission boost marks, and a button that reports taps and long presses.
class CharaIcon : public Engine::Component {
public:
    enum class CharaStatus { None = 0, EntryUnit = 1, OtherHelper = 2, AllNone = 3 };

    std::function<void()> OnTap;
    std::function<void()> OnLongPress;
    Engine::Ref<UIImageRootObject> bgObject;
    Engine::Ref<UIImageRootObject> charaObject;
    Engine::Ref<Engine::TextWidget> level;
    Engine::Ref<Engine::TextWidget> helper;
    Engine::Ref<Engine::TextWidget> status;
    Engine::Ref<Engine::SceneObject> textBg;
    Engine::Ref<Engine::SceneObject> eventBoostSmall;
    Engine::Ref<Engine::SceneObject> eventBoostLarge;
    Engine::Ref<Engine::SceneObject> missionBoost;
    Engine::Ref<UIButton> button;

    Engine::ImageWidget* Background();
    Engine::ImageWidget* Charactor();
    // "Lv" and the number, with no dot: icons are narrower than card faces.
    void SetLevel(std::int32_t value);
    // Values outside the four change nothing.
    void SetStatus(CharaStatus value);
    // Nothing without a row.
    void ReplaceTexture(const Data::TypeMap::MasterData::MemberMst* member);

    void ActivityEventBoost(const App::ClientData::Helper& helperData);
    void ActivityEventBoost(App::ClientData::Member& member);
    void ActivityEventBoost(bool isActivity);
    void ActivityEventBoost(bool isActiveLargeicon, bool isActiveSmallIcon);
    void ActivityMissionBoost(const App::ClientData::Helper& helperData);
    void ActivityMissionBoost(App::ClientData::Member& member);
    void ActivityMissionBoost(bool isActivity);

    void OnTapButton();
    void OnLongPressButton();
    void SetButtonEnabled(bool enabled);

protected:
    void OnDestroy() override;

private:
    bool hasEventMarks() const { return eventBoostSmall && eventBoostLarge; }
};

}  // namespace Brevant::UI
