#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Engine {
class ImageWidget;
class LayoutRect;
class LayoutSizes;
class Sprite;
class Template;
class TextWidget;
class Transform;
class TweenPlayer;
}  // namespace Engine

namespace Brevant::Scenes::BrightwingShop {

class PageCollectionBookView;

// One big category row of the book: its title and counts on the pictures of its group, and its mini
// category rows under it, which a tap folds open or shut. The fold moves a hidden marker from the
// visible height to the target one and the mask below the row follows the marker every frame, so that a
// second tap during a fold turns back from where the fold stands.
class CollectionBigCategoryListPrefab : public Engine::Component {
public:
    using ClassData = PageCollectionBookModel::BigCategory;
    using MiniData = PageCollectionBookModel::MiniCategory;

    // The background of a code's group (GameDefine::CardColaboCategoryBig): 0 up to MaxOrbetta, 1 up to
    // MaxSelvrara, none (-1) above.
    static int GroupOf(std::int32_t categoryBig);

    void SetUI(const ClassData& data, PageCollectionBookView* owner);
    void OnClick();
    void EndAnim();
    void OnClickCategoryMini(const MiniData& mini);
    bool playingAnim() const { return isOpenAnim; }
    bool IsOpen() const { return isToOpenMiniCategory; }
    const ClassData& Data() const { return classData; }

    Engine::Ref<Engine::TextWidget> textTitle;
    Engine::Ref<Engine::TextWidget> textNum;
    Engine::Ref<Engine::TextWidget> textMax;
    Engine::Ref<Engine::ImageWidget> imageBg;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBg;
    Engine::Ref<Engine::ImageWidget> imageIcon;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteIcon;
    Engine::Ref<Engine::TweenPlayer> tweenPosition;
    Engine::Ref<Engine::LayoutRect> rectTweenPosition;
    Engine::Ref<Engine::LayoutSizes> layoutMask;
    Engine::Ref<Engine::LayoutRect> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<PageCollectionBookView> view;

protected:
    void OnUpdate() override;

private:
    void makeList();
    void checkGqoup();
    void setMaskHeight(float height);
    float maskHeight() const;
    float gridHeight() const;

    ClassData classData;
    bool isToOpenMiniCategory = false;
    bool isOpenAnim = false;
};

}  // namespace Brevant::Scenes::BrightwingShop
