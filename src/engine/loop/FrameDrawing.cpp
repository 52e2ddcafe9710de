/*
 * Holds a standing mode and a one-time ask, which the loop combines once per frame.
 */
#include "engine/loop/FrameDrawing.h"

#include <utility>

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct FrameDrawingState {
    static constexpr SessionStage kSessionStage = SessionStage::Loop;
    bool onlyWhenAsked = false;
    bool asked = false;
};

FrameDrawingState& drawingState() {
    return Session::Current().Get<FrameDrawingState>();
}

}  // namespace

void FrameDrawing::OnlyWhenAsked(bool onlyWhenAsked) {
    drawingState().onlyWhenAsked = onlyWhenAsked;
}

void FrameDrawing::AskForThisFrame() {
    drawingState().asked = true;
}

bool FrameDrawing::TakeTurn() {
    FrameDrawingState& s = drawingState();
    // The exchange must come first: with the operands swapped, an ask made while every frame is
    // drawn would stay pending.
    return std::exchange(s.asked, false) || !s.onlyWhenAsked;
}

}  // namespace Engine
