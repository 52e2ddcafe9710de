/*
 * Builds the pause popup and its mission row in code, as two templates whose builder functions run
 * on a root object. Small helpers make sized parts, labels, pictures and sliders; the two row
 * helpers join them into a volume or option line and connect the popup's handler. Make stores the
 * finished controls in the popup's fields and gives the view the list root and the row template,
 * from which the view later makes its rows.
 */
#include "puzzle/view/popup/UIPopupPauseTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "puzzle/view/popup/UIPopupPauseMissionItem.h"
#include "puzzle/view/popup/UIPopupPauseView.h"
#include "puzzle/view/popup/UISliderButtonEvent.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIToggleSound.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr Engine::Color kPauseTrack{0.85f, 0.8f, 0.75f, 1.0f};
constexpr Engine::Color kPauseFill{0.95f, 0.55f, 0.65f, 1.0f};
constexpr Engine::Color kPauseHandle{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kPauseMark{0.3f, 0.75f, 0.4f, 1.0f};
constexpr Engine::Color kPauseText{0.25f, 0.2f, 0.15f, 1.0f};
// The fill of a tower row by level: none, first, second, third clear.
constexpr Engine::Color kPauseLevelFills[] = {
    {0.95f, 0.55f, 0.65f, 1.0f}, {0.9f, 0.7f, 0.3f, 1.0f}, {0.75f, 0.75f, 0.8f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}};

// The size is set as soon as the part exists, because the rows leave their children's sizes alone
// and a part without one would get none from them.
Engine::SceneObject* pausePart(const std::string& name, Engine::Transform* parent, float width, float height) {
    Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(made)->SetSize(width, height);
    return made;
}

// A row that keeps its parts' own sizes, side by side and centred on its height, so that a slider's
// fill and handle stay on their track and clear of the number beside it.
void pauseRow(Engine::SceneObject& row, float spacing) {
    auto* layout = row.AddComponent<Engine::RowLayout>();
    layout->SetControlsChildSize(false, false);
    layout->SetChildAlignment(Engine::LayoutAlignment::MiddleLeft);
    layout->SetSpacing(spacing);
}

Engine::TextWidget* pauseLabel(const std::string& name, Engine::Transform* parent, float width, int size = 26,
                               Engine::TextAlignment alignment = Engine::TextAlignment::MiddleLeft) {
    auto* text = pausePart(name, parent, width, 36.0f)->AddComponent<Engine::TextWidget>();
    // The style is copied, changed and set back as a whole, so the settings not named here stay as
    // the text widget had them.
    Engine::TextStyle style = text->Style();
    style.size = size;
    style.alignment = alignment;
    style.color = kPauseText;
    text->SetStyle(style);
    return text;
}

Engine::ImageWidget* pauseImage(const std::string& name, Engine::Transform* parent, float width, float height,
                           Engine::Color colour) {
    auto* picture = pausePart(name, parent, width, height)->AddComponent<Engine::ImageWidget>();
    picture->SetColor(colour);
    return picture;
}

// A track whose fill stretches from the left; a handle when the player moves it.
Engine::SliderWidget* pauseSlider(const std::string& name, Engine::Transform* parent, float width, bool handle,
                             Engine::ImageWidget** fillImage = nullptr) {
    Engine::SceneObject* track = pausePart(name, parent, width, 24.0f);
    track->AddComponent<Engine::ImageWidget>()->SetColor(kPauseTrack);
    Engine::SceneObject* bar = Engine::SceneObject::Create("Fill", track->GetTransform());
    Engine::LayoutRect* barRect = Engine::LayoutRect::Ensure(bar);
    // The zero delta adds nothing to the stretch the slider gives the fill, where the handle's 8
    // below adds 4 units at each edge.
    barRect->SetSizeDelta({0.0f, 0.0f});
    auto* fill = bar->AddComponent<Engine::ImageWidget>();
    fill->SetColor(kPauseFill);
    // The mission row asks for the fill here because it swaps the fill's picture by level later;
    // the volume rows leave the pointer null.
    if (fillImage) {
        *fillImage = fill;
    }
    auto* made = track->AddComponent<Engine::SliderWidget>();
    made->SetFillRect(barRect);
    if (handle) {
        // This size is provisional: the size delta set below, once the slider has taken the
        // handle, replaces it.
        Engine::SceneObject* knob = pausePart("Handle", track->GetTransform(), 28.0f, 0.0f);
        knob->AddComponent<Engine::ImageWidget>()->SetColor(kPauseHandle);
        made->SetHandleRect(Engine::LayoutRect::Ensure(knob));
        // The slider stretches the handle over the track's height; it stands 4 units past each edge.
        Engine::LayoutRect::Ensure(knob)->SetSizeDelta({28.0f, 8.0f});
    } else {
        // A slider without a handle only displays a value, so the player can't drag a mission's
        // progress.
        made->SetInteractable(false);
    }
    return made;
}

// The handler is a member function of the popup that takes no arguments. The number's label goes
// out through `value` and the slider is returned, so one call fills two of the popup's fields. The
// parts take 110 + 320 + 60 and two gaps of 28, which is 546 of the 560 units of width.
template <class Handler>
Engine::SliderWidget* pauseVolumeRow(UIPopupPause& popup, Engine::Transform* parent, const std::string& name,
                                Engine::Ref<Engine::TextWidget>& value, Handler handler) {
    Engine::SceneObject* row = pausePart(name, parent, UIPopupPauseTemplate::Width, 48.0f);
    // The spacing leaves room for the half of the handle that stands past the track's end.
    pauseRow(*row, 28.0f);
    // The row's name is also the text the player reads, so renaming a row changes the screen as
    // well as the object names.
    pauseLabel(name + "Label", row->GetTransform(), 110.0f)->SetText(name);
    Engine::SliderWidget* made = pauseSlider(name + "Slider", row->GetTransform(), 320.0f, true);
    made->SetRange(0.0f, 10.0f);
    made->SetWholeNumbers(true);
    value = pauseLabel(name + "Value", row->GetTransform(), 60.0f, 26, Engine::TextAlignment::MiddleRight);
    // Connected after the range is set, so setting up the range does not run the handler. The
    // popup is held through a Ref that is tested at each call, and a change reported with the
    // popup gone does nothing. The float is dropped: a handler that needs the value reads it from
    // the slider.
    made->ValueChanged.Connect([self = Engine::Ref<UIPopupPause>(&popup), handler](float) {
        if (self) {
            ((*self).*handler)();
        }
    });
    return made;
}

// Built like a volume row, but no text is set here; the label goes out through `text` to the
// popup's field. The box of 44, the gap of 20 and the label of 490 take 554 of the 560 units.
template <class Handler>
Engine::ToggleWidget* pauseToggleRow(UIPopupPause& popup, Engine::Transform* parent, const std::string& name,
                                Engine::Ref<Engine::TextWidget>& text, Handler handler) {
    Engine::SceneObject* row = pausePart(name, parent, UIPopupPauseTemplate::Width, 48.0f);
    pauseRow(*row, 20.0f);
    Engine::SceneObject* box = pausePart(name + "Toggle", row->GetTransform(), 44.0f, 44.0f);
    box->AddComponent<Engine::ImageWidget>()->SetColor(kPauseTrack);
    auto* toggle = box->AddComponent<Engine::ToggleWidget>();
    toggle->SetMark(pauseImage("Mark", box->GetTransform(), 30.0f, 30.0f, kPauseMark));
    // A switch on sounds as a choice, a switch off as a step back.
    auto* sound = box->AddComponent<UI::UIToggleSound>();
    // Type and sound go in pairs: both sounds below are MainPreset values, so both types have to
    // name that set. A sound from another set needs its type changed too.
    sound->onType = UI::UIToggleSound::PresetType::MainPreset;
    sound->offType = UI::UIToggleSound::PresetType::MainPreset;
    sound->onSE = Define::SoundDefine::MainPreset::SeSelect;
    sound->offSE = Define::SoundDefine::MainPreset::SeCancel;
    text = pauseLabel(name + "Label", row->GetTransform(), 490.0f);
    toggle->ValueChanged.Connect([self = Engine::Ref<UIPopupPause>(&popup), handler](bool) {
        if (self) {
            ((*self).*handler)();
        }
    });
    return toggle;
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupPauseTemplate::MakeMissionRow() {
    return std::make_shared<Engine::Template>("MissionRow", [](Engine::SceneObject& root) {
        // The label of 36 and the progress line of 40 take 76 of these 96 units.
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, 96.0f);
        root.AddComponent<Engine::ColumnLayout>();
        auto* row = root.AddComponent<UIPopupPauseMissionItem>();
        row->missionInfo = pauseLabel("Info", root.GetTransform(), Width);
        Engine::SceneObject* line = pausePart("ProgressLine", root.GetTransform(), Width, 40.0f);
        pauseRow(*line, 16.0f);
        Engine::ImageWidget* fill = nullptr;
        // The slider's 300, the text's 188, the mark's 40 and two gaps of 16 come to exactly 560,
        // so widening one part means narrowing another.
        row->progressSlider = pauseSlider("Progress", line->GetTransform(), 300.0f, false, &fill);
        row->sliderImage = fill;
        row->progress = pauseLabel("ProgressText", line->GetTransform(), 188.0f, 24, Engine::TextAlignment::MiddleRight);
        row->clearMark = pauseImage("ClearMark", line->GetTransform(), 40.0f, 40.0f, kPauseMark);
        // The block is a child of the progress slider and has the same 300 by 24, so a border's
        // share of the block matches the same share of the bar. It also hangs under the object
        // that Init switches off for a reached mission.
        Engine::SceneObject* tower = pausePart("TowerBlock", row->progressSlider->GetTransform(), 300.0f, 24.0f);
        tower->SetActive(false);
        row->objTowerBlock = tower;
        for (int step = 0; step < TowerSteps; ++step) {
            // A step marker is a whole slider used as a pointer: with the track clear and the fill
            // off, just the handle is left, and SetTowerStep moves it and gives it the step's
            // icon. It needs a handle for that, so it is made as a movable slider and locked
            // afterwards.
            Engine::SliderWidget* marker = pauseSlider("Step" + std::to_string(step), tower->GetTransform(), 300.0f, true);
            // The track's picture sits on the marker's own object, the parent of the handle, so it
            // is made transparent; switching the object off would take the handle with it.
            marker->GetSceneObject()->GetComponent<Engine::ImageWidget>()->SetColor({0, 0, 0, 0});
            // Find goes by the names pauseSlider gives its parts, "Fill" here and "Handle" below,
            // and the result is used directly. A rename there has to be made here as well.
            marker->GetSceneObject()->GetTransform()->Find("Fill")->GetSceneObject()->SetActive(false);
            marker->SetInteractable(false);
            row->sliderStep.emplace_back(marker);
            row->imageStep.emplace_back(marker->GetSceneObject()
                                            ->GetTransform()
                                            ->Find("Handle")
                                            ->GetSceneObject()
                                            ->GetComponent<Engine::ImageWidget>());
        }
        // One picture for each colour, in the table's order, because SetGageColor uses the level
        // as the index: level 2 takes the third colour. A few texels are enough, as a single
        // colour looks the same at any size.
        for (const Engine::Color& colour : kPauseLevelFills) {
            row->sliderColor.push_back(
                Engine::Sprite::Whole(std::make_shared<Engine::Texture>(4, 4, Engine::Color32::From(colour))));
        }
    });
}

std::shared_ptr<Engine::Template> UIPopupPauseTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupPause", [](Engine::SceneObject& root) {
        // Height comes to 100 + 240 + 30 = 370. It is a constant, so another row of 48 with its
        // spacing of 6 needs 54 more there.
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, Height);
        root.AddComponent<UI::UIPopupInner>();
        auto* column = root.AddComponent<Engine::ColumnLayout>();
        column->SetControlsChildSize(false, false);
        column->SetSpacing(RowSpacing);
        auto* view = root.AddComponent<UIPopupPauseView>();
        auto* popup = root.AddComponent<UIPopupPause>();
        // View and popup are two components of the same root, joined here: the view holds the
        // mission list and its row template, the popup the option controls.
        popup->view = view;
        Engine::SceneObject* missions = pausePart("MissionList", root.GetTransform(), Width, 100.0f);
        missions->AddComponent<Engine::ColumnLayout>();
        view->missionListRoot = missions->GetTransform();
        // Just the template is stored, so the list starts empty; the view's createItem makes a row
        // for each mission added.
        view->missionItemPref = MakeMissionRow();
        popup->bgmSlider = pauseVolumeRow(*popup, root.GetTransform(), "BGM", popup->bgmValue, &UIPopupPause::BgmVolumeChanged);
        popup->seSlider = pauseVolumeRow(*popup, root.GetTransform(), "SE", popup->seValue, &UIPopupPause::SeVolumeChanged);
        popup->voSlider = pauseVolumeRow(*popup, root.GetTransform(), "VOICE", popup->voValue, &UIPopupPause::VoVolumeChanged);
        popup->voSlider->GetSceneObject()->AddComponent<UISliderButtonEvent>();
        popup->vibrationToggle = pauseToggleRow(*popup, root.GetTransform(), "Vibration", popup->vibrationLabel,
                                           &UIPopupPause::VibrationToggleChange);
        popup->supportSkillToggle = pauseToggleRow(*popup, root.GetTransform(), "SupportSkill", popup->supportSkillLabel,
                                              &UIPopupPause::SupportSkillToggleChange);
    });
}

}  // namespace Brevant::Scenes::Puzzle
