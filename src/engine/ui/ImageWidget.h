#pragma once

#include <memory>

#include "engine/layout/ILayoutElement.h"
#include "engine/render/ISpriteTarget.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // its border kept, its middle stretched
    Tiled,   // repeated at its own size from the lower left corner, cut at the far edges
    Filled,  // only a part of it shown, growing from an origin as the amount goes from 0 to 1
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill grows from: for a horizontal fill the left (0) or right (1) edge; for a vertical one the
// bottom (0) or top (1); for a radial one the bottom (0), right (1), top (2) or left (3) edge's middle.
struct FillOrigin {
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kBottom = 0;
    static constexpr int kTop = 1;
};

// A sprite on a canvas. Without a sprite it is a plain rectangle of its colour. Its preferred size for
// layout is the sprite's own (its pixels at 100 per unit). With an alpha threshold above 0, a touch on a
// pixel whose alpha is below it goes through.
class ImageWidget : public Graphic, public ILayoutElement, public ISpriteTarget {
public:
    const std::shared_ptr<Sprite>& GetSprite() const override { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) override;
    // Shown in the sprite's place while set: a widget's state swaps it.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& ShownSprite() const { return override_ ? override_ : sprite_; }

    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; not a number is refused and logged.
    void SetFillAmount(float amount);
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    // A simple or filled image keeps the sprite's shape, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    float AlphaHitThreshold() const { return alphaThreshold_; }
    void SetAlphaHitThreshold(float threshold);

    // The sprite's own size in layout units.
    Vec2 NativeSize() const;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    AxisSizes LayoutSizesAlong(int axis) override;
    // Below sizes given by hand.
    int LayoutPriority() const override { return 0; }

protected:
    void BuildMesh(UiMesh& mesh, const Rect& area) override;
    bool HitsLocal(Vec2 local) override;
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    void changed();
    // Where the sprite is drawn within the rectangle: all of it, or its shape centred in it.
    Rect drawnArea(const Rect& area) const;
    void buildSliced(UiMesh& mesh, const Rect& area, const Sprite& sprite) const;
    void buildTiled(UiMesh& mesh, const Rect& area, const Sprite& sprite) const;
    void buildFilled(UiMesh& mesh, const Rect& area, Vec2 uvMin, Vec2 uvMax) const;
    void buildRadial(UiMesh& mesh, const Rect& area, Vec2 uvMin, Vec2 uvMax) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float alphaThreshold_ = 0.0f;
};

}  // namespace Engine
