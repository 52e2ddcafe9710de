#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/TextLayout.h"
#include "engine/text/TextLayoutScratch.h"
#include "engine/text/TextStyle.h"

namespace Engine {

// A label's text, style and box with the layout they last gave: the layout is made again only after one
// of them changed, so a screen of labels that stay as they are costs no layout per frame. Setting a value
// equal to the current one changes nothing. A label lays out again into the storage of its last layout,
// so a counter or a timer that changes every frame costs no heap allocation once its longest text has
// been set. A font's fallback is set before the font is used; a label
// does not see it change.
class TextLabel {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetBox(float width, float height);

    const TextLayout& Layout();
    float PreferredWidth();
    float PreferredHeight(float width);

    // How many times this label's layout has been made; the preferred sizes are not counted.
    int LayoutCount() const { return layoutCount_; }

private:
    void changed();

    std::string text_;
    TextStyle style_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    TextLayout layout_;
    bool laidOut_ = false;
    TextLayoutScratch scratch_;
    std::optional<float> preferredWidth_;
    std::optional<std::pair<float, float>> preferredHeight_;  // the width asked and the height it gave
    int layoutCount_ = 0;
};

}  // namespace Engine
