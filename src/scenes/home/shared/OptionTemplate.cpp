/*
 * Builds the options popup's object tree in code: the root's components first, then the two tab
 * toggles, the game page and the push page. The row helpers create a widget, connect its change
 * signal to an OptionController method and hand the widget back through a reference into
 * OptionView, which is how the view's fields get filled. Handlers hold the controller by Ref and
 * test it before each call, so a signal that comes after the controller is gone does nothing.
 */
#include "scenes/home/shared/OptionTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ToggleGroup.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/shared/OptionController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = PopupTemplateParts;

// Offsets count from the parent's centre, so the popup's edges lie at 280 to either side and 310
// above and below.
constexpr float Width = 560.0f;
constexpr float Height = 620.0f;
// Six rows must fit: they run from 180 down to -240, above the lower edge at -310. A seventh would
// sit at -324, outside.
constexpr float RowHeight = 84.0f;
constexpr Color TrackColor{0.80f, 0.80f, 0.84f, 1.0f};
constexpr Color FillColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color HandleColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Color TabColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color ButtonColor{0.55f, 0.62f, 0.85f, 1.0f};

constexpr const char* GameTabKey = "Option_0010";
constexpr const char* PushTabKey = "Option_0011";
constexpr const char* BgmKey = "Option_0012";
constexpr const char* SeKey = "Option_0013";
constexpr const char* VoiceKey = "Option_0014";
constexpr const char* DefaultKey = "Option_0015";

using Controller = OptionController;

// The top of row n of a page, from the page's top.
float rowY(int row) {
    // Row 0 lies at 310 - 130 = 180, below the tabs, and row 3 at 180 - 252 = -72.
    return Height / 2 - 130.0f - static_cast<float>(row) * RowHeight;
}

// Shared by the tabs and the option rows; the handler is a member pointer, so one helper binds
// them all.
Engine::ToggleWidget* toggle(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                             Color color, Controller* controller, void (Controller::*handler)(bool)) {
    Engine::ImageWidget* box = P::Image(name, parent, offset, size, TrackColor);
    auto* made = box->GetSceneObject()->AddComponent<Engine::ToggleWidget>();
    // The mark is 12 smaller than its box, which leaves a rim of 6 in the track colour: a 48 box
    // holds a 36 mark.
    made->SetMark(P::Image("Mark", box->GetTransform(), {0, 0}, {size.x - 12, size.y - 12}, color));
    made->ValueChanged.Connect([self = Engine::Ref<Controller>(controller), handler](bool on) {
        if (self) {
            (self.Get()->*handler)(on);
        }
    });
    return made;
}

void toggleRow(Engine::Transform* page, const std::string& name, int row, Controller* controller,
               void (Controller::*handler)(bool), Engine::Ref<Engine::ToggleWidget>& made,
               Engine::Ref<Engine::TextWidget>& text) {
    // The box is centred at -230 and ends at -206; the text, 420 wide around 40, starts at -170,
    // so the two do not overlap.
    made = toggle(name + "Toggle", page, {-Width / 2 + 50, rowY(row)}, {48, 48}, HandleColor, controller, handler);
    text = P::Text(name + "Text", page, {40, rowY(row)}, {Width - 140, 48}, 26);
}

void volumeRow(Engine::Transform* page, const std::string& name, const char* labelKey, int row, Controller* controller,
               void (Controller::*handler)(float), Engine::Ref<Engine::SliderWidget>& made,
               Engine::Ref<Engine::TextWidget>& value) {
    // Label, track and value share the row without touching: -270 to -130, -120 to 160 and 200 to
    // 260.
    P::Text(name + "Label", page, {-Width / 2 + 80, rowY(row)}, {140, 48}, 26)
        ->SetText(Localizer::LocalizeUtil::GetString(labelKey));
    Engine::ImageWidget* track = P::Image(name + "Slider", page, {20, rowY(row)}, {280, 24}, TrackColor);
    // Made without a size of its own, then given to the slider as the rect that shows the value.
    Engine::LayoutRect* fill = P::Rect("Fill", track->GetTransform(), {0, 0}, {0, 0});
    fill->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(FillColor);
    auto* slider = track->GetSceneObject()->AddComponent<Engine::SliderWidget>();
    slider->SetFillRect(fill);
    Engine::ImageWidget* knob = P::Image("Handle", track->GetTransform(), {0, 0}, {28, 8}, HandleColor);
    slider->SetHandleRect(knob->GetSceneObject()->GetComponent<Engine::LayoutRect>());
    // Whole steps from 0 to 10 give eleven positions. Range and step mode are set before the
    // signal is connected, so this setup cannot reach the controller.
    slider->SetRange(0.0f, 10.0f);
    slider->SetWholeNumbers(true);
    slider->ValueChanged.Connect([self = Engine::Ref<Controller>(controller), handler](float v) {
        if (self) {
            (self.Get()->*handler)(v);
        }
    });
    made = slider;
    value = P::Text(name + "Value", page, {Width / 2 - 50, rowY(row)}, {60, 48}, 26);
}

Engine::Transform* page(const char* name, Engine::SceneObject& root) {
    // Both pages cover the whole root and lie over each other; OptionView::ShowTab decides which
    // one is active.
    return P::Rect(name, root.GetTransform(), {0, 0}, {Width, Height})->GetTransform();
}

}  // namespace

std::shared_ptr<Engine::Asset> OptionTemplate::Make() {
    // Build is passed as a function; no widget is made by this call itself.
    return std::make_shared<Engine::Template>("UIPopupOption", Build);
}

void OptionTemplate::Build(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
    root.AddComponent<UIPopupInner>();
    auto* controller = root.AddComponent<OptionController>();
    auto* view = root.AddComponent<OptionView>();
    // Linked before any control is connected, so a handler that runs finds the view.
    controller->view = view;

    // One group for both tabs, which ties their on states together.
    auto* tabs = root.AddComponent<Engine::ToggleGroup>();
    // Each tab is 250 wide and centred at 140 to either side, which leaves a gap of 30 between
    // them.
    const Vec2 tabSize{Width / 2 - 30, 64};
    const float tabY = Height / 2 - 50;
    // Each entry carries the address of its view field, so that the assignment at the loop's end
    // reaches the view and not a copy.
    for (auto [name, key, x, made, handler] :
         {std::tuple{"GameTab", GameTabKey, -Width / 4, &view->gameTabToggle, &Controller::OnClickGameTabToggle},
          std::tuple{"PushTab", PushTabKey, Width / 4, &view->pushTabToggle, &Controller::OnClickPushTabToggle}}) {
        Engine::ToggleWidget* tab = toggle(name, root.GetTransform(), {x, tabY}, tabSize, TabColor, controller, handler);
        P::Text("Label", tab->GetTransform(), {0, 0}, tabSize, 28)->SetText(Localizer::LocalizeUtil::GetString(key));
        tab->SetGroup(tabs);
        *made = tab;
    }

    Engine::Transform* game = page("GameTab", root);
    view->gameTabRoot = game->GetSceneObject();
    volumeRow(game, "Bgm", BgmKey, 0, controller, &Controller::OnChangeBgmVolumeSlider, view->bgmVolumeSlider,
              view->bgmVolumeText);
    volumeRow(game, "Se", SeKey, 1, controller, &Controller::OnChangeSeVolumeSlider, view->seVolumeSlider,
              view->seVolumeText);
    volumeRow(game, "Voice", VoiceKey, 2, controller, &Controller::OnChangeVoiceVolumeSlider, view->voiceVolumeSlider,
              view->voiceVolumeText);
    // Takes row 3, between the sliders and the skill toggles; the row numbers are given by hand,
    // so a new row means renumbering those below it.
    LabelledButton::Add("DefaultVolume", game, {0, rowY(3)}, {260, 64}, ButtonColor,
                        Localizer::LocalizeUtil::GetString(DefaultKey), 26)
        ->Clicked.Connect([self = Engine::Ref<Controller>(controller)] {
            if (self) {
                self->OnClickDefaultVolumeButton();
            }
        });
    toggleRow(game, "SkillVibration", 4, controller, &Controller::OnClickSkillVibrationToggle,
              view->SkillVibrationToggle, view->SkillVibrationText);
    toggleRow(game, "SkillDirection", 5, controller, &Controller::OnClickSkillDirectionToggle,
              view->SkillDirectionToggle, view->SkillDirectionText);

    // Rows start again at 0 because this page takes the game page's place when shown.
    Engine::Transform* push = page("PushTab", root);
    view->pushTabRoot = push->GetSceneObject();
    toggleRow(push, "EventPush", 0, controller, &Controller::OnClickEventPushToggle, view->EventPushToggle,
              view->EventPushText);
    toggleRow(push, "RecoveryPush", 1, controller, &Controller::OnClickRecoveryPushToggle, view->RecoveryPushToggle,
              view->RecoveryPushText);
    toggleRow(push, "GetHeartPush", 2, controller, &Controller::OnClickGetHeartPushToggle, view->GetHeartPushToggle,
              view->GetHeartPushText);
    toggleRow(push, "BoostPush", 3, controller, &Controller::OnClickBoostPushToggle, view->BoostPushToggle,
              view->BoostPushText);
    // Laid out like the notices above, but its choice goes to the payment service and not into the
    // stored push options.
    toggleRow(push, "AlertPush", 4, controller, &Controller::OnClickAlertPushToggle, view->AlertToggle,
              view->AlertText);
}

}  // namespace Brevant::UI
