#include "engine/layout/LayoutPass.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PassCount.h"
#include "engine/core/Session.h"
#include "engine/layout/ILayoutController.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int kMaxRounds = 8;

struct LayoutPassState {
    std::vector<LayoutRect*> queue;
    // The depth in the high half of the key and the queue order in the low one: a plain sort by the key
    // keeps the queue's order among equal depths without the buffer a stable sort asks for every round.
    std::vector<std::pair<uint64_t, LayoutRect*>> working;
    PassCount controlling;
    uint64_t passNumber = 0;
    bool inPass = false;
};

LayoutPassState& passState() {
    return Session::Current().Get<LayoutPassState>();
}

int depthOf(const LayoutRect* rect) {
    int depth = 0;
    for (const Transform* t = rect->GetTransform()->Parent(); t; t = t->Parent()) {
        ++depth;
    }
    return depth;
}

bool takesPart(const LayoutRect* rect) {
    return rect->Enabled() && rect->GetSceneObject()->ActiveInHierarchy();
}

}  // namespace

// Parents first, and on one rectangle its fitters before its group, so that a group places its
// children in the size it was just given.
void LayoutPass::controlAlong(LayoutRect* rect, int axis) {
    for (bool groups : {false, true}) {
        for (ILayoutController* controller : rect->controllers_) {
            if (controller->LaysOutChildren() == groups) {
                controller->SetLayoutAlong(axis);
            }
        }
    }
    // Only children that were marked, or that this layout resized and that lay out something of their
    // own: the rest of the tree stays as it is.
    for (Transform* child : rect->transform_->Children()) {
        LayoutRect* childRect = child->GetLayoutRect();
        if (childRect && childRect->needsLayout_ && childRect->Enabled() &&
            child->GetSceneObject()->ActiveSelf()) {
            controlAlong(childRect, axis);
        }
    }
    if (axis == LayoutRect::kVertical) {
        rect->needsLayout_ = false;
    }
}

void LayoutPass::place(LayoutRect* rect) {
    if (!rect->needsPlacing_) {
        return;
    }
    rect->needsPlacing_ = false;
    for (Transform* child : rect->GetTransform()->Children()) {
        LayoutRect* childRect = child->GetLayoutRect();
        if (childRect && childRect->Enabled() && child->GetSceneObject()->ActiveSelf()) {
            childRect->followParent();
            place(childRect);
        }
    }
}

// Each round numbers itself anew: sizes kept by groups hold for one round, since the placing at its end
// may change the widths that heights are worked out at.
void LayoutPass::runRound() {
    LayoutPassState& s = passState();
    ++s.passNumber;
    s.working.clear();
    uint64_t order = 0;
    for (LayoutRect* rect : s.queue) {
        if (rect) {
            rect->queued_ = false;
            s.working.emplace_back((static_cast<uint64_t>(depthOf(rect)) << 32) | order++, rect);
        }
    }
    s.queue.clear();
    std::sort(s.working.begin(), s.working.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, rect] : s.working) {
        if (rect->needsLayout_ && takesPart(rect)) {
            PassCount::Pass controlling(s.controlling);
            controlAlong(rect, LayoutRect::kHorizontal);
            controlAlong(rect, LayoutRect::kVertical);
        }
    }
    for (const auto& [depth, rect] : s.working) {
        if (takesPart(rect)) {
            place(rect);
        } else {
            rect->needsPlacing_ = false;
            rect->needsLayout_ = false;
        }
    }
}

void LayoutPass::Run() {
    LayoutPassState& s = passState();
    const std::vector<Canvas*>& canvases = Canvas::AllEnabled();
    for (size_t i = 0; i < canvases.size(); ++i) {
        canvases[i]->FitToScreen();
    }
    if (s.queue.empty()) {
        return;
    }
    s.inPass = true;
    for (int round = 0; round < kMaxRounds && !s.queue.empty(); ++round) {
        runRound();
    }
    s.inPass = false;
    if (!s.queue.empty()) {
        Log::Warning("The layout did not settle within one pass; the rest waits for the next frame");
    }
}

void LayoutPass::Queue(LayoutRect* rect) {
    if (rect->queued_) {
        return;
    }
    LayoutPassState& s = passState();
    rect->queued_ = true;
    rect->queueIndex_ = static_cast<uint32_t>(s.queue.size());
    s.queue.push_back(rect);
}

void LayoutPass::Forget(LayoutRect* rect) {
    if (!rect->queued_) {
        return;
    }
    LayoutPassState& s = passState();
    if (rect->queueIndex_ < s.queue.size() && s.queue[rect->queueIndex_] == rect) {
        s.queue[rect->queueIndex_] = nullptr;
    }
}

bool LayoutPass::Controlling() {
    return passState().controlling.Running();
}

uint64_t LayoutPass::CurrentPass() {
    const LayoutPassState& s = passState();
    return s.inPass ? s.passNumber : 0;
}

int LayoutPass::QueuedCount() {
    const auto& queue = passState().queue;
    return static_cast<int>(std::count_if(queue.begin(), queue.end(), [](const LayoutRect* r) { return r; }));
}

}  // namespace Engine
