/*
 * Builds an overlay of text rows in code and refills them every frame from the live puzzle
 * options. Open finds or makes the single panel, build creates the widgets once, and showOptions
 * writes the texts, so build has to come first. One static table sets both the number and the
 * order of the rows, which ties the widget at an index to the option at the same index. Widgets
 * are held through references that are checked before use, and closing destroys the whole object.
 */
#include "devtools/DebugPanel.h"

#include <functional>
#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/loop/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/defines/UIDefine.h"
#include "foundation/text/CompositeFormat.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

using Scenes::Puzzle::PuzzleOptions;

constexpr Engine::Color ShadeColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Engine::Color BoxColor{0.12f, 0.13f, 0.16f, 0.94f};
constexpr Engine::Color CloseColor{0.75f, 0.25f, 0.25f, 1.0f};
constexpr Engine::Color TextColor{0.92f, 0.95f, 0.9f, 1.0f};
constexpr float BoxWidth = 680.0f;
constexpr float BoxHeight = 1180.0f;

// One row of the options tab: the option's name and how its value is read.
struct OptionRow {
    const char* name;
    std::function<std::string(const PuzzleOptions&)> value;
};

// The getters return different types, so each is wrapped in a function that calls it through its
// member pointer and turns the result into text. This lets numbers and flags share one table.
template <class Getter>
OptionRow row(const char* name, Getter getter) {
    return {name, [getter](const PuzzleOptions& options) {
                return Solvane::CompositeFormat::ToText((options.*getter)());
            }};
}

// The values a developer tunes between plays, grouped as the options' groups run.
const std::vector<OptionRow>& optionRows() {
    // Built on the first call and kept afterwards. A new entry here gets its widget and its text
    // without further changes, as build and OptionRows both walk this list.
    static const std::vector<OptionRow> rows{
        row("GameTime", &PuzzleOptions::GameTime),
        row("CreateBlockNum", &PuzzleOptions::CreateBlockNum),
        row("EnableChainNum", &PuzzleOptions::EnableChainNum),
        row("FeverMeaterLimit", &PuzzleOptions::FeverMeaterLimit),
        row("FeverTime", &PuzzleOptions::FeverTime),
        row("TimeScale", &PuzzleOptions::TimeScale),
        row("TapInterval", &PuzzleOptions::TapInterval),
        row("TapIntervalShowtime", &PuzzleOptions::TapIntervalShowtime),
        row("IsDebugDisp", &PuzzleOptions::IsDebugDisp),
        row("IsAutoPlay", &PuzzleOptions::IsAutoPlay),
        row("AutoPlaySpeed", &PuzzleOptions::AutoPlaySpeed),
        row("BomExplosionRadius", &PuzzleOptions::BomExplosionRadius),
        row("EnableBombCreateNum", &PuzzleOptions::EnableBombCreateNum),
        row("IntervalDeleteBlock", &PuzzleOptions::IntervalDeleteBlock),
        row("MacaronScale", &PuzzleOptions::MacaronScale),
        row("LastBonusWaitAfterBombEfx", &PuzzleOptions::LastBonusWaitAfterBombEfx),
        row("BlockColliderRadius", &PuzzleOptions::BlockColliderRadius),
        row("PuzzleItemScoreUpRate", &PuzzleOptions::PuzzleItemScoreUpRate),
        row("PuzzleItemTimePlusSeconds", &PuzzleOptions::PuzzleItemTimePlusSeconds),
        row("CachedBlockNum", &PuzzleOptions::CachedBlockNum),
    };
    return rows;
}

Engine::SceneObject* box(const char* name, Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                         Engine::Color color) {
    Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(made);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    made->AddComponent<Engine::ImageWidget>()->SetColor(color);
    return made;
}

Engine::TextWidget* text(const char* name, Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                         int fontSize) {
    Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(made);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    auto* widget = made->AddComponent<Engine::TextWidget>();
    // The current style is copied, changed and set back, so the fields not touched here keep the
    // widget's defaults.
    Engine::TextStyle style = widget->Style();
    style.size = fontSize;
    style.color = TextColor;
    widget->SetStyle(style);
    return widget;
}

}  // namespace

DebugPanel* DebugPanel::Open(Tab tab) {
    // Callers have to expect null, which is what a release build gets.
    if (!Engine::Application::IsDebugBuild()) {
        return nullptr;
    }
    const auto open = Engine::SceneObject::FindComponentsOfType<DebugPanel>();
    DebugPanel* panel = nullptr;
    // An open panel is reused, so a second call switches its tab instead of stacking another
    // canvas on top.
    if (open.empty()) {
        panel = Engine::SceneObject::Create("DebugPanel")->AddComponent<DebugPanel>();
        // build fills the title and the rows that showOptions writes to below, so it must run
        // before it.
        panel->build();
    } else {
        panel = open.front();
    }
    panel->shownTab = tab;
    panel->showOptions();
    return panel;
}

void DebugPanel::Close() {
    // Destroys the object that carries the canvas, and with it the shade, the box and the rows
    // parented under it.
    Engine::Destroy(GetSceneObject());
}

std::vector<std::string> DebugPanel::OptionRows(const PuzzleOptions& options) {
    std::vector<std::string> texts;
    for (const OptionRow& option : optionRows()) {
        texts.push_back(std::string(option.name) + " : " + option.value(options));
    }
    return texts;
}

void DebugPanel::build() {
    Engine::SceneObject* root = GetSceneObject();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    // The sorting order comes from the shared priority list, which places the panel relative to
    // the other canvases.
    canvas->SetSortingOrder(static_cast<int>(Define::UIDefine::Priority::DebugPanel));
    auto* scaler = root->AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize({ReferenceWidth, ReferenceHeight});
    root->AddComponent<Engine::CanvasHitTest>();
    // The shade takes the taps meant for the screen under the panel.
    Engine::Transform* shade =
        box("Shade", root->GetTransform(), {}, {ReferenceWidth, ReferenceHeight}, ShadeColor)->GetTransform();
    Engine::Transform* panel = box("Box", shade, {}, {BoxWidth, BoxHeight}, BoxColor)->GetTransform();
    title = text("Title", panel, {-60.0f, BoxHeight / 2 - 50.0f}, {520.0f, 60.0f}, 36);
    Engine::SceneObject* close = box("Close", panel, {BoxWidth / 2 - 50.0f, BoxHeight / 2 - 50.0f},
                                     {70.0f, 70.0f}, CloseColor);
    text("Mark", close->GetTransform(), {}, {70.0f, 70.0f}, 40)->SetText("×");
    // The handler holds a checked reference, not a bare this, so a tap delivered after the panel
    // is destroyed does nothing.
    close->AddComponent<UI::UIButton>()->Clicked.Connect([self = Engine::Ref<DebugPanel>(this)] {
        if (self) {
            self->Close();
        }
    });
    closeButton = close;
    // Offsets count from the middle of the box. The first row sits at 1180 / 2 - 120 = 470 and
    // each further row 40 lower, so the twentieth is at 470 - 19 * 40 = -290. The lower edge is at
    // -590, which leaves room for 27 rows in all.
    const float top = BoxHeight / 2 - 120.0f;
    for (std::size_t i = 0; i < optionRows().size(); ++i) {
        const float y = top - RowHeight * static_cast<float>(i);
        rows.emplace_back(text("Row", panel, {0.0f, y}, {BoxWidth - 60.0f, RowHeight}, 26));
    }
}

void DebugPanel::showOptions() {
    if (title) {
        title->SetText("Options");
    }
    const std::vector<std::string> texts = OptionRows(Options());
    // Both lengths are checked although both come from the same table, so a mismatch would leave
    // rows unchanged instead of reading past the end.
    for (std::size_t i = 0; i < rows.size() && i < texts.size(); ++i) {
        if (rows[i]) {
            rows[i]->SetText(texts[i]);
        }
    }
}

void DebugPanel::OnUpdate() {
    showOptions();
}

}  // namespace Brevant::Support
