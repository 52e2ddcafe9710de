#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {

// Base of the popup frames: the title, the Yes and No buttons, the bottom close button, the slot for the
// contents, and the paths by which a frame closes. The parts are images, texts and buttons of the
// engine's toolkit, drawn by the canvas the popup layer sits on and laid out from the top: the title row,
// the contents, the bottom block and the bottom inset.
class UIPopupFramePrefabBase : public UIDialogView {
public:
    enum class FrameType : int32_t { Default = 0, Tutorial = 1 };
    // The colour of the title and of a plain message.
    static constexpr Engine::Color TextColor{0.25f, 0.20f, 0.15f, 1.0f};
    // Indexes the frame's button pictures.
    enum class EnumButtonColorMode : int32_t { Button1 = 0, Button2 = 1, Button3 = 2 };

    enum class EnumPopupMode : int32_t {
        Normal = 0,
        BottomHide = 1,
        CloseOnly = 2,
        YesNo = 3,
        NormalBottomBlockHide = 4,
        NormalLineMini = 5,
        TopBottomLineMini = 6,
        NormalAndYesNo = 7,
    };

    // What a frame shows and what it reports. The caller fills it and the frame keeps it until it is
    // destroyed.
    struct ClassDataBase {
        using Action = std::function<void()>;
        // Holds a close or a Yes back: it is handed the rest of that path and calls it when the frame
        // may go.
        using Suspend = std::function<void(Action proceed)>;

        // The button texts come from the message catalog, or are fixed while the camera scene is shown.
        ClassDataBase();

        Engine::Ref<Engine::SceneObject> objPopupContents;
        Action actionClose;
        Action actionYes;
        // When set, No runs it and the frame stays.
        Action actionNo;
        std::string strTitle;
        std::string strButtonNo;
        std::string strButtonYes;
        std::string strInnerText;
        EnumPopupMode popupMode = EnumPopupMode::Normal;
        EnumButtonColorMode buttonColorYes = EnumButtonColorMode::Button2;
        EnumButtonColorMode buttonColorNo = EnumButtonColorMode::Button1;
        // Yes closes the frame before actionYes runs; otherwise each Yes only runs actionYes.
        bool IsYesToClose = true;
        Suspend onCloseSuspend;
        Suspend onYesSuspend;
        Action onOpen;
    };

    // Whether a frame can show the data: the text-only modes make their own contents, every other mode
    // needs them, and contents must carry a UIPopupInner to reach their frame. Logs why when not.
    static bool HasContentsFor(const ClassDataBase& setting);

    // Lays the frame out for the data and enters it.
    void SetUI(ClassDataBase setting);
    // The close path: onCloseSuspend when set, else the exit and then actionClose.
    void Close();
    void OnClickYes();
    // Runs actionNo when it is set; otherwise closes like the close button.
    void OnClickNo();

    // The data of SetUI; a frame is always set up right after it is made.
    const ClassDataBase& GetData() const { return classData.value(); }
    bool IsClosing() const { return isClosing; }
    virtual FrameType frameType() const { return FrameType::Default; }

    void SetUITitle(std::string str);
    void SetUIButtonYesString(std::string_view str) { textButtonYes->SetText(str); }
    void SetUIButtonNoString(std::string_view str) { textButtonNo->SetText(str); }
    // A hidden close button's animator is put at the end of its entry and no longer waited for, even
    // once the button shows again.
    void SetActiveBottomoClose(bool isActive);
    // The cover takes every touch on the frame; it is shown from the start of the exit.
    void SetActiveTouchCover(bool isActive) { objTouchCover->SetActive(isActive); }
    // The Yes button takes the picture of that entry, when the frame has one.
    void SetUIButtonImageYes(EnumButtonColorMode mode);
    void SetActiveButtonYesInteractable(bool isActive) { buttonYes->SetInteractable(isActive); }
    void SetActiveButtonNoInteractable(bool isActive) { buttonNo->SetInteractable(isActive); }
    // The contents slot takes this height and the frame grows or shrinks around it.
    void SetContentsPreferredHeight(float height);

    const std::string& TitleText() const { return textTitle->Text(); }
    float TitleRowHeight() const { return titleRowHeight; }
    Engine::Vec2 ContentsPreferredSize() const { return layoutContents; }
    int32_t BottomInset() const { return bottomInset; }
    const std::string& ButtonYesText() const { return textButtonYes->Text(); }
    const std::string& ButtonNoText() const { return textButtonNo->Text(); }
    Engine::LayoutRect& FrameRect() const { return *GetTransform()->GetLayoutRect(); }
    UIButton& ButtonYes() const { return *buttonYes; }
    UIButton& ButtonNo() const { return *buttonNo; }
    UIButton& BottomClose() const { return *objBottomClose->GetComponent<UIButton>(); }
    Engine::SceneObject& BottomBlock() const { return *objBottomBlock; }
    Engine::SceneObject& ButtonBlock() const { return *objButtonBlock; }
    Engine::SceneObject& TouchCover() const { return *objTouchCover; }
    Engine::ImageWidget& ImageButtonYes() const { return *imageButtonYes; }
    Engine::ImageWidget& ImageButtonNo() const { return *imageButtonNo; }

    // The bottom close button's animator, one of the popup animators when the template animates it.
    Engine::Ref<PopUpAnimeParameter> animParamaterBottomClose;
    // The button pictures, by EnumButtonColorMode; the template may have fewer than three.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteButtonImages;

protected:
    // Makes the parts every frame has, as the frame's template would bring them: the bottom block, the
    // Yes and No buttons (hidden), the bottom close button, the contents slot and the touch cover (hidden).
    void buildParts();
    static Engine::SceneObject* makePart(const std::string& name, Engine::Transform* parent, bool active);
    // Places the shown parts from the top of the frame down and sizes the frame around them.
    void layoutParts();
    // The line above the bottom, for a frame that has one.
    virtual void layoutBottomLine(float /*y*/, float /*width*/) {}
    // What a frame shows over its top edge, `top` being that edge and `width` the frame's.
    virtual void layoutTopEdge(float /*top*/, float /*width*/) {}
    // The layer's text style, or a plain one for a frame outside a layer.
    Engine::TextStyle layerTextStyle() const;
    // Shows and hides the parts for the mode.
    virtual void setUIMode(EnumPopupMode /*popupMode*/) {}
    // The parts every frame shares, by the mode's layout; the bottom line only when the frame has one.
    void applyModeLayout(EnumPopupMode popupMode, Engine::SceneObject* bottomLine);
    // The callbacks are dropped and the contents go with the frame.
    void OnDestroy() override;

    Engine::Ref<Engine::SceneObject> objBottomClose;
    Engine::Ref<Engine::SceneObject> objBottomBlock;
    Engine::Ref<Engine::SceneObject> objButtonBlock;
    Engine::Ref<Engine::SceneObject> objTouchCover;
    Engine::Ref<UIButton> buttonYes;
    Engine::Ref<UIButton> buttonNo;
    Engine::Ref<Engine::ImageWidget> imageButtonYes;
    Engine::Ref<Engine::ImageWidget> imageButtonNo;
    Engine::Ref<Engine::Transform> rectContents;

    Engine::Ref<Engine::TextWidget> textTitle;
    Engine::Ref<Engine::TextWidget> textButtonYes;
    Engine::Ref<Engine::TextWidget> textButtonNo;
    Engine::Ref<Engine::TextWidget> textBottomClose;
    float titleRowHeight = 0.0f;
    // The preferred size of the contents slot: the contents' size when the frame is set up, until the
    // contents ask for another height.
    Engine::Vec2 layoutContents{};
    int32_t frameBottomPadding = 100;
    int32_t bottomInset = 0;
    std::optional<ClassDataBase> classData;
    bool isClosing = false;

    ClassDataBase& data() { return classData.value(); }

private:
    using ResultAction = ClassDataBase::Action ClassDataBase::*;

    void placeContents();
    void takeContentsSize();
    // The layer's text style, in the colour each label of the frame is drawn in.
    void styleTexts();
    void setButtonImage(Engine::ImageWidget& image, EnumButtonColorMode mode) const;
    void setBottomInset(EnumPopupMode popupMode);
    // The rest of a held path: plays the exit with that result, unless the frame is gone by then.
    ClassDataBase::Action proceedWith(ResultAction result);
    // Plays the exit once; then the result runs and the frame leaves its layer and is destroyed.
    void playExit(ResultAction result);
};

}  // namespace Brevant::UI
