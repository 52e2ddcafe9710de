#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/popup/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

// The frame of tutorials and help pages: a category tab over its top edge and a polka-dot or white
// ground; no bottom line. The layer shows one at a time.
class UIPopupTutorialFramePrefab : public UIPopupFramePrefabBase {
public:
    enum class Category : int32_t { Tutorial = 0, Help = 1 };
    enum class BackgroundImage : int32_t { White = 0, PolkaDot = 1 };

    struct ClassData : ClassDataBase {
        Category category = Category::Tutorial;
        BackgroundImage backgroundType = BackgroundImage::PolkaDot;
    };

    // The picture the polka-dot ground repeats, among the application's common pictures.
    static constexpr const char* PolkaDotPicture = "polka_dot";

    // A new frame below the parent, its parts laid out as the frame's template has them.
    static UIPopupTutorialFramePrefab* Create(Engine::Transform* parent);

    // Lays the frame out for the data, its category and ground included, and enters it.
    void SetUI(ClassData setting);
    FrameType frameType() const override { return FrameType::Tutorial; }

    const std::string& CategoryText() const { return txtCategory->Text(); }
    Engine::ImageWidget& PolkaDot() const { return *imagePolkaDot; }

protected:
    void setUIMode(EnumPopupMode popupMode) override;
    void layoutTopEdge(float top, float width) override;

private:
    void buildTutorialParts();

    Engine::Ref<Engine::SceneObject> objCategoryTab;
    Engine::Ref<Engine::TextWidget> txtCategory;
    Engine::Ref<Engine::ImageWidget> imagePolkaDot;
    Category category = Category::Tutorial;
    BackgroundImage backgroundType = BackgroundImage::PolkaDot;
};

}  // namespace Brevant::UI
