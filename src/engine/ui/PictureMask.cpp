/*
 * Turns the opaque pixels of the shown sprite into rectangles in the local space of the object's
 * layout rectangle. KeptRegions answers from a cached list and calls gather only when the sprite,
 * its texture's revision or the area differs from the last time. Without a sprite or texture the
 * list is the whole area; a picture with no opaque pixel gives an empty list, which keeps nothing.
 */
#include "engine/ui/PictureMask.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"

namespace Engine {
namespace {

constexpr uint8_t kOpaque = 128;

// A stretch of opaque columns, counted from the sprite's left edge, with end one past the last;
// firstRow is the topmost row it has covered unchanged.
struct Run {
    int start;
    int end;
    int firstRow;
};

}  // namespace

const std::vector<Rect>& PictureMask::KeptRegions() {
    const LayoutRect* rect = GetTransform()->GetLayoutRect();
    Rect area = rect ? rect->LocalRect() : Rect{};
    const auto* image = GetComponent<ImageWidget>();
    const Sprite* sprite = image ? image->ShownSprite().get() : nullptr;
    if (!sprite || !sprite->GetTexture()) {
        regions_.assign(1, area);
        // Forgetting the sprite forces a new gathering when a picture comes back, since regions_
        // now holds the plain area.
        gatheredSprite_ = nullptr;
        return regions_;
    }
    uint64_t revision = sprite->GetTexture()->Revision();
    if (sprite != gatheredSprite_ || revision != gatheredRevision_ || !(area == gatheredArea_)) {
        gather(*sprite, area);
        gatheredSprite_ = sprite;
        gatheredRevision_ = revision;
        gatheredArea_ = area;
    }
    return regions_;
}

// Runs of opaque pixels row by row; a run that goes on unchanged in the next row grows downward, so a
// round picture becomes one rectangle per distinct row span.
void PictureMask::gather(const Sprite& sprite, const Rect& area) {
    regions_.clear();
    const Texture& texture = *sprite.GetTexture();
    const Rect& pixels = sprite.PixelRect();
    int x0 = static_cast<int>(pixels.x);
    int y0 = static_cast<int>(pixels.y);
    int width = static_cast<int>(pixels.width);
    int height = static_cast<int>(pixels.height);
    if (width <= 0 || height <= 0) {
        return;
    }
    float cellW = area.width / static_cast<float>(width);
    float cellH = area.height / static_cast<float>(height);
    // Rows count down from the picture's top while the area's y runs up, so the lower edge is
    // measured from YMax. With cells of 2 by 2, columns 1 to 3 over rows 0 to 2 give a 4 by 4
    // rectangle, 2 in from the left and 4 below the top.
    auto close = [&](const Run& run, int endRow) {
        regions_.push_back({area.x + static_cast<float>(run.start) * cellW,
                            area.YMax() - static_cast<float>(endRow) * cellH,
                            static_cast<float>(run.end - run.start) * cellW,
                            static_cast<float>(endRow - run.firstRow) * cellH});
    };
    std::vector<Run> open;
    std::vector<Run> next;
    // One pass beyond the last row reads no pixels and leaves next empty, which closes every run
    // still open.
    for (int row = 0; row <= height; ++row) {
        next.clear();
        int x = 0;
        while (row < height && x < width) {
            while (x < width && texture.GetPixel(x0 + x, y0 + row).a < kOpaque) {
                ++x;
            }
            int start = x;
            while (x < width && texture.GetPixel(x0 + x, y0 + row).a >= kOpaque) {
                ++x;
            }
            if (x > start) {
                next.push_back({start, x, row});
            }
        }
        for (const Run& run : open) {
            bool continues = false;
            for (Run& n : next) {
                if (n.start == run.start && n.end == run.end) {
                    // The new run takes over the old start row, so the rectangle is written once,
                    // when the span finally changes or ends.
                    n.firstRow = run.firstRow;
                    continues = true;
                }
            }
            if (!continues) {
                close(run, row);
            }
        }
        open.swap(next);
    }
}

}  // namespace Engine
