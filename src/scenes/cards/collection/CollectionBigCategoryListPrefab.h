#pragma once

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

// One big category row: its name and collected count out of its total on the pictures of its group,
// over its mini category rows, which a tap folds open or shut. The fold moves a point by tween and the
// rows' mask takes the point's height every frame, so a second tap during the fold turns it back from
// where it is.
class CollectionBigCategoryListPrefab : public Engine::Component {
public:
    using ClassData = PageCollectionBookModel::BigCategory;

    void SetUI(const ClassData& data, PageCollectionBookView* owner);
    void OnClick();
    void EndAnim();
    void OnClickCategoryMini(const PageCollectionBookModel::MiniCategory& mini);
    bool IsOpen() const { return isToOpenMiniCategory; }
    bool IsAnimating() const { return isOpenAnim; }

    Engine::Ref<Engine::TextWidget> textTitle;
    Engine::Ref<Engine::TextWidget> textNum;
    Engine::Ref<Engine::TextWidget> textMax;
    Engine::Ref<Engine::ImageWidget> imageBg;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBg;  // at least 2
    Engine::Ref<Engine::ImageWidget> imageIcon;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteIcon;  // at least 4
    Engine::Ref<Engine::TweenPlayer> tweenPosition;
    // The point the tween moves; its height is the mask's while the fold runs.
    Engine::Ref<Engine::Transform> rectTweenPosition;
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
