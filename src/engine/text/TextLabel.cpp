/*
 * Keeps a label's layout and preferred sizes until a setter marks them stale, and makes each again
 * only when it is next asked for, all through one shared scratch.
 */
#include "engine/text/TextLabel.h"

namespace Engine {

void TextLabel::SetText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        changed();
    }
}

void TextLabel::SetStyle(const TextStyle& style) {
    if (style != style_) {
        style_ = style;
        changed();
    }
}

void TextLabel::SetBox(float width, float height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // The preferred sizes do not depend on the box.
        laidOut_ = false;
    }
}

const TextLayout& TextLabel::Layout() {
    if (!laidOut_) {
        // Remade in place, so a reference returned earlier shows the new layout from here on.
        layout_.Remake(text_, style_, width_, height_, scratch_);
        laidOut_ = true;
        ++layoutCount_;
    }
    return layout_;
}

float TextLabel::PreferredWidth() {
    if (!preferredWidth_) {
        preferredWidth_ = TextLayout::PreferredWidth(text_, style_, scratch_);
    }
    return *preferredWidth_;
}

float TextLabel::PreferredHeight(float width) {
    // Only the latest width is remembered: asking for 100, 200 and 100 again measures three times.
    if (!preferredHeight_ || preferredHeight_->first != width) {
        preferredHeight_.emplace(width, TextLayout::PreferredHeight(text_, style_, width, scratch_));
    }
    return preferredHeight_->second;
}

void TextLabel::changed() {
    laidOut_ = false;
    preferredWidth_.reset();
    preferredHeight_.reset();
}

}  // namespace Engine
