#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/popup/UIPopupHelpContent.h"

namespace Brevant::UI {

// A content page of the paged help: a downloadable picture, with its text beside it or alone and large.
class UIPopupHelpPage : public UIPopupHelpContent {
public:
    using SpriteCallback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;
    // Asks for a page's picture; the answer may come later, and may be none.
    using PictureRequest = std::function<void(const PageData&, SpriteCallback)>;

    // Where the page's picture shows: its large frame for skill and mission pictures.
    static FrameType FrameOf(DisplayType type);

    // The text at once; didLoad once the picture has arrived (also as none) and been placed.
    void Init(const PageData& data, std::function<void()> didLoad) override;

    Engine::Ref<Engine::TextWidget> text;
    Engine::Ref<Engine::ImageWidget> bgText;
    Engine::Ref<Engine::ImageWidget> image;
    Engine::Ref<Engine::ImageWidget> imageL;
    // The asset manager's help, skill, mission and tutorial pictures unless replaced.
    PictureRequest requestPicture = requestFromAssets;

protected:
    void OnDestroy() override;

private:
    static void requestFromAssets(const PageData& data, SpriteCallback onLoad);
    void place(FrameType frame, const std::shared_ptr<Engine::Sprite>& sprite);
};

}  // namespace Brevant::UI
