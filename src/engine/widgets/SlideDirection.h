#pragma once

namespace Engine {

// Which way a slider's or a scrollbar's value grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline int SlideAxis(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

inline bool SlideReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

}  // namespace Engine
