#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/draws/shared/banner/GachaBannerBase.h"

namespace Brevant::Scenes::Gacha {

// A draw list's banners: the records it is given, filtered by the list's kind of draw, one banner each
// under the grid in the given order; a banner's press hands its record on.
template <class T>
class GachaBannerManagerBase : public Engine::Component {
public:
    using OnBannerClicked = std::function<void(const T&)>;

    void Initialize(const std::vector<T>& list, OnBannerClicked clicked) {
        onBannerClicked = std::move(clicked);
        Reinitialize(list);
    }
    // The same list rebuilt from new records, pressed as before.
    void Reinitialize(const std::vector<T>& list) {
        recordList.clear();
        recordList = createValidGachaRecordList(list);
        resetList();
    }
    bool IsInitialized() const { return isInitialized; }
    const std::vector<T>& Records() const { return recordList; }
    // The banners on show, in the list's order.
    std::vector<GachaBannerBase*> Banners() const {
        std::vector<GachaBannerBase*> shown;
        if (!transGrid) {
            return shown;
        }
        for (int i = 0; i < transGrid->ChildCount(); ++i) {
            Engine::SceneObject* child = transGrid->GetChild(i)->GetSceneObject();
            auto* banner = child->GetComponent<GachaBannerBase>();
            if (banner && child->ActiveSelf()) {
                shown.push_back(banner);
            }
        }
        return shown;
    }

    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;

protected:
    virtual std::vector<T> createValidGachaRecordList(const std::vector<T>& list) const = 0;

    void OnDestroy() override {
        recordList.clear();
        onBannerClicked = nullptr;
    }

private:
    void resetList() {
        isInitialized = true;
        if (!transGrid || !objListPrefab) {
            return;
        }
        // Gone from the layout at once, destroyed at the frame's end.
        for (int i = transGrid->ChildCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = transGrid->GetChild(i)->GetSceneObject();
            child->SetActive(false);
            Engine::Destroy(child);
        }
        for (const T& record : recordList) {
            Engine::SceneObject* made = objListPrefab->Instantiate(transGrid.Get());
            auto* banner = made ? made->GetComponent<GachaBannerBase>() : nullptr;
            if (!banner) {
                continue;
            }
            banner->UpdateDisplay(record);
            const Engine::Ref<GachaBannerManagerBase> self(this);
            banner->SetView([self](const GachaBannerBase::Record& shown) {
                const auto* concrete = dynamic_cast<const T*>(&shown);
                if (self && concrete && self->onBannerClicked) {
                    self->onBannerClicked(*concrete);
                }
            });
        }
    }

    std::vector<T> recordList;
    OnBannerClicked onBannerClicked;
    bool isInitialized = false;
};

}  // namespace Brevant::Scenes::Gacha
