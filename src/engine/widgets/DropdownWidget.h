#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/events/PointerHandlers.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Selectable.h"

namespace Engine {

class ImageWidget;
class SceneObject;
class Sprite;
class TextWidget;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> picture;
};

// One of several options, chosen from a list that a click opens below it. While the list is open a
// clear blocker covers the rest of the screen: a tap there closes the list and reaches nothing else.
// The caption shows the chosen option's text and picture. ValueChanged tells each change made from the
// list or by SetValue, once.
class DropdownWidget : public Selectable, public IPointerClick {
public:
    static constexpr int kListSortingOrder = 30000;

    Signal<int> ValueChanged;

    const std::vector<DropdownOption>& Options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<DropdownOption>& options);
    int Value() const { return value_; }
    // Clamped to the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void SetCaption(TextWidget* text, ImageWidget* picture = nullptr);
    // How the list's items are drawn.
    void SetItemStyle(const TextStyle& style, float itemHeight);

    bool IsShown() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    SceneObject* List() const { return list_.Get(); }
    SceneObject* Blocker() const { return blocker_.Get(); }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void set(int value, bool notify);
    void showCaption();
    SceneObject* makeBlocker(SceneObject* canvasObject);
    SceneObject* makeList(SceneObject* canvasObject);
    void makeItem(SceneObject* list, int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<TextWidget> captionText_;
    Ref<ImageWidget> captionPicture_;
    TextStyle itemStyle_;
    float itemHeight_ = 40.0f;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace Engine
