/*
 * Fills one page of the paged help and reports when its picture request is settled. Init sets the
 * text, hides the small picture and asks for the sprite; the callback hands the result to place,
 * which picks the widget and decides whether the text shows, and then calls didLoad. A null sprite
 * takes the same way, so a picture that failed does not hold up whoever waits for the page.
 */
#include "ui/popup/UIPopupHelpPage.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/HelpImage.h"
#include "assets/loaders/catalog/MissionHelpTexture.h"
#include "assets/loaders/catalog/SkillActiveHelp.h"
#include "assets/loaders/catalog/SkillPassiveHelp.h"
#include "assets/loaders/catalog/TutorialImageTexture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {
namespace {
namespace HelpPageParts {

void show(const Engine::Ref<Engine::ImageWidget>& picture, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!picture) {
        return;
    }
    picture->SetSprite(sprite);
    // Turns back on both switches that empty turns off, the widget and its scene object.
    picture->SetEnabled(true);
    picture->GetSceneObject()->SetActive(true);
}

void empty(const Engine::Ref<Engine::ImageWidget>& picture) {
    if (!picture) {
        return;
    }
    picture->SetSprite(nullptr);
    picture->SetEnabled(false);
    picture->GetSceneObject()->SetActive(false);
}

template <class T>
void enable(const Engine::Ref<T>& part, bool enabled) {
    if (part) {
        part->SetEnabled(enabled);
    }
}

}  // namespace HelpPageParts
}  // namespace

UIPopupHelpContent::FrameType UIPopupHelpPage::FrameOf(DisplayType type) {
    const bool large = type == DisplayType::SkillActive || type == DisplayType::SkillPassive ||
                       type == DisplayType::StageMission;
    return large ? FrameType::Full : FrameType::Default;
}

void UIPopupHelpPage::requestFromAssets(const PageData& data, SpriteCallback onLoad) {
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    // Answers at once with no sprite, since a caller waiting for onLoad would otherwise not hear
    // back.
    if (!assets) {
        onLoad(nullptr);
        return;
    }
    // The loading cases return because onLoad has been moved into the loader; Subject breaks out
    // to the call below. Help finds its picture by path, the other loading cases by SpriteID.
    switch (data.DispType) {
        case DisplayType::Help:
            assets->HelpImage()->LoadSprite(data.SpritePath, std::move(onLoad));
            return;
        case DisplayType::SkillActive:
            assets->SkillActiveHelp()->LoadSprite(data.SpriteID, std::move(onLoad));
            return;
        case DisplayType::SkillPassive:
            assets->SkillPassiveHelp()->LoadSprite(data.SpriteID, std::move(onLoad));
            return;
        case DisplayType::StageMission:
            assets->MissionHelp()->LoadSprite(data.SpriteID, std::move(onLoad));
            return;
        case DisplayType::Tutorial:
            assets->TutorialImage()->LoadSprite(data.SpriteID, std::move(onLoad));
            return;
        case DisplayType::Subject:
            break;
    }
    // A content page marked as a subject has no picture to wait for.
    onLoad(nullptr);
}

void UIPopupHelpPage::Init(const PageData& data, std::function<void()> didLoad) {
    if (text) {
        text->SetText(data.Text);
    }
    // Hidden until place shows it, so no blank or earlier picture stands there during loading.
    if (image) {
        image->GetSceneObject()->SetActive(false);
    }
    const FrameType frame = FrameOf(data.DispType);
    requestPicture(data, [self = Engine::Ref<UIPopupHelpPage>(this), frame,
                          didLoad = std::move(didLoad)](const std::shared_ptr<Engine::Sprite>& sprite) {
        // The page may be gone before the picture arrives; then neither place nor didLoad runs.
        if (!self) {
            return;
        }
        self->place(frame, sprite);
        Extensions::ActionExtension::SafeCall(didLoad);
    });
}

// A picture that did not come leaves its place empty rather than a blank plate, and its page tells its
// text even in the large frame, so that no page is left with nothing to read.
void UIPopupHelpPage::place(FrameType frame, const std::shared_ptr<Engine::Sprite>& sprite) {
    const bool large = frame == FrameType::Full;
    // Both are cleared first, so a page filled again does not keep a picture in the other widget.
    HelpPageParts::empty(image);
    HelpPageParts::empty(imageL);
    if (sprite) {
        HelpPageParts::show(large ? imageL : image, sprite);
    }
    // SkillActive with a sprite shows the large picture without text; with a null sprite withText
    // is true. Help keeps its text either way.
    const bool withText = !large || !sprite;
    HelpPageParts::enable(text, withText);
    HelpPageParts::enable(bgText, withText);
}

// Gives up the widgets' share of the sprites, which are held by shared pointer.
void UIPopupHelpPage::OnDestroy() {
    if (image) {
        image->SetSprite(nullptr);
    }
    if (imageL) {
        imageL->SetSprite(nullptr);
    }
}

}  // namespace Brevant::UI
