#pragma once

namespace Brevant::Scenes::Cards {

// Press and hold on the ticket plus or minus button: one step once the hold reaches longPressTime, then
// one each 0.1 s; a release before that is a single tap.
class TicketLongPress {
public:
    static constexpr float RepeatSeconds = 0.1f;

    explicit TicketLongPress(float holdSeconds) : longPressTime(holdSeconds > 0.0f ? holdSeconds : 0.0f) {}

    // Starts a press unless one is running.
    void PointerDown(bool plus);
    // The steps this frame's time brings while the button is held.
    int Step(float deltaTime);
    // Ends the press; true when it was a tap (released before the hold began repeating).
    bool PointerUp();

    bool IsLongPress() const { return isLongPress; }
    bool IsPlus() const { return isLongPressPlus; }

private:
    float longPressTime;
    float longPressCounter = 0.0f;
    bool isLongPress = false;
    bool isLongPressPlus = true;
    bool repeated = false;
};

}  // namespace Brevant::Scenes::Cards
