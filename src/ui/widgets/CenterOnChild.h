#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutRect;
class ScrollArea;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brevant::UI {

// Turns a scroll area whose content is a row (or a column) of equal children into a carousel that
// comes to rest with one child centred. A swipe shorter than half a child moves exactly one child; a
// longer one glides and is caught at the nearest child once slower than fStopScrollVelocity. The
// content never goes past the first or last child.
class CenterOnChild : public Engine::Component, public Engine::IBeginDrag, public Engine::IEndDrag {
public:
    using OnFinished = std::function<void()>;
    enum class EnumGridType { Horizon = 0, Vertical = 1 };

    // Works out the stops from the content's row or column layout; nothing moves before.
    void Init();
    // After the children changed.
    void ReInit();
    // The index is clamped to the stops; with no stops nothing happens.
    void CenterOn(int index);
    // A transform that is not a child of the content does nothing.
    void CenterOn(Engine::Transform* child);
    void CenterOnNoAnim(int index);
    void CenterOnNoAnim(Engine::Transform* child);
    void CenterOnNext() { CenterOn(iTargetNo + 1); }
    void CenterOnBack() { CenterOn(iTargetNo - 1); }

    Engine::SceneObject* GetCenterObj() const { return objCenterTarget.Get(); }
    int GetCenterNo() const { return iTargetNo; }
    bool GetIsCentering() const { return isTouching || isCenter || isCheckCenter; }
    bool IsInit() const { return isInit; }
    int StopCount() const { return static_cast<int>(listFStopPos.size()); }
    void SetUIDuration(float seconds) { fCenterDuration = seconds; }

    void mouseDownStart();
    void mouseDownEnd();
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    Engine::Ref<Engine::ScrollArea> scrollRect;
    float fStopScrollVelocity = 100.0f;
    float fCenterDuration = 0.2f;
    OnFinished onFinished;

protected:
    void OnUpdate() override;

private:
    void computeStops();
    float axisOffset() const;
    void setAxisOffset(float offset);
    float axisVelocity() const;
    void stopVelocity();
    // Positive toward the previous child, negative toward the next.
    float dragDistance() const;
    void checkCenter();
    void advanceMove();
    void keepWithinStops();
    void centerOnNearest();
    void startMove(float stop);
    int clampIndex(int index) const;
    int childIndex(const Engine::Transform* child) const;
    void target(int index);
    void raiseFinished();

    Engine::Ref<Engine::LayoutRect> rectContent;
    std::vector<float> listFStopPos;
    bool isInit = false;
    bool isCenter = false;
    bool isTouching = false;
    bool isCheckCenter = false;
    Engine::Ref<Engine::SceneObject> objCenterTarget;
    int iTargetNo = 0;
    float fItemWidth = 0.0f;
    EnumGridType enumGridType = EnumGridType::Horizon;
    double fStartTime = 0.0;
    Engine::Vec2 v2StartPos;
    // Only the axis coordinate is written, so a move also brings the other one back to 0.
    Engine::Vec2 v2EndPos;
    Engine::Vec2 v2TouchStartPos;
};

}  // namespace Brevant::UI
