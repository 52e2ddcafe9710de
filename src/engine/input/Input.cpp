/*
 * Collects injected input and publishes it one frame at a time. The inject calls queue events or
 * store pending values; beginFrame, hooked into the loop's Input phase on first use, polls the
 * source, ages the last frame's touches and keys, applies the queue and updates what the getters
 * read. Opposite events of one finger or key, such as a press and its release, are spread over
 * frames so that code looking once a frame sees both.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessInputSource.h"
#include "engine/core/Session.h"
#include "engine/loop/Loop.h"

namespace Engine {
namespace {

// Must cover every value of Key, since keyState indexes the array without a check.
constexpr size_t kKeyCount = 3;

enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp };

struct Event {
    EventKind kind;
    int fingerId = 0;
    float x = 0.0f;
    float y = 0.0f;
    Key key = Key::Escape;

    bool IsKeyEvent() const { return kind == EventKind::KeyDown || kind == EventKind::KeyUp; }
};

// A finger stays listed, hidden ones included, until the frame after it ended, so that its later
// events find it.
struct TrackedTouch {
    Touch touch;
    // Put down while another finger was reported with multi-touch off: never reported.
    bool hidden = false;
};

// Held lasts until the opposite event; the other two flags last one frame.
struct KeyState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

// A dropped event is forgotten; a deferred one goes back to the queue for the next frame.
enum class Outcome { Applied, Dropped, Deferred };

struct InputState {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::vector<TrackedTouch> touches;
    // The touches callers see: a copy of the tracked ones without the hidden, and at most one with
    // multi-touch off.
    std::vector<Touch> reported;
    std::array<KeyState, kKeyCount> keys{};
    std::deque<Event> pending;
    std::string pendingText;
    std::string frameText;
    bool mousePresent = false;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    bool pendingMousePresent = false;
    float pendingMouseX = 0.0f;
    float pendingMouseY = 0.0f;
    float pendingScrollX = 0.0f;
    float pendingScrollY = 0.0f;
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    bool multiTouch = true;
    std::shared_ptr<InputSource> source = std::make_shared<HeadlessInputSource>();
    bool hooked = false;
};

void beginFrame();

InputState& inputState() {
    InputState& s = Session::Current().Get<InputState>();
    if (!s.hooked) {
        // Set before the hook is added, so it is added once for this state.
        s.hooked = true;
        Loop::AddHook(FramePhase::Input, beginFrame);
    }
    return s;
}

KeyState& keyState(InputState& s, Key key) {
    return s.keys[static_cast<size_t>(key)];
}

bool isOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

TrackedTouch* findTouch(InputState& s, int fingerId) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                           [fingerId](const TrackedTouch& t) { return t.touch.fingerId == fingerId; });
    return it == s.touches.end() ? nullptr : &*it;
}

// What the previous frame reported as starting or ending is over now.
void ageTouchesAndKeys(InputState& s) {
    // Finished touches go first, which frees their finger ids for presses in this frame; what
    // remains counts as stationary until an event says otherwise.
    std::erase_if(s.touches, [](const TrackedTouch& t) { return isOver(t.touch); });
    for (TrackedTouch& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
    }
    for (KeyState& key : s.keys) {
        key.wentDown = false;
        key.wentUp = false;
    }
}

Outcome applyTouchDown(InputState& s, const Event& e) {
    if (TrackedTouch* existing = findTouch(s, e.fingerId)) {
        // The same finger lifted earlier in this batch: its new press belongs to the next frame.
        return isOver(existing->touch) ? Outcome::Deferred : Outcome::Dropped;
    }
    // A finger that ended earlier in this batch still counts, as it is reported in this frame.
    // With multi-touch off, a finger put down then is hidden for its whole touch.
    bool anotherReported =
        std::any_of(s.touches.begin(), s.touches.end(), [](const TrackedTouch& t) { return !t.hidden; });
    s.touches.push_back({Touch{e.fingerId, e.x, e.y, TouchPhase::Began}, !s.multiTouch && anotherReported});
    return Outcome::Applied;
}

Outcome applyTouchMove(InputState& s, const Event& e) {
    TrackedTouch* t = findTouch(s, e.fingerId);
    if (!t || isOver(t->touch)) {
        return Outcome::Dropped;
    }
    t->touch.x = e.x;
    t->touch.y = e.y;
    // A finger that goes down and moves in one frame stays Began at the new position; otherwise
    // the press would never be reported.
    if (t->touch.phase != TouchPhase::Began) {
        t->touch.phase = TouchPhase::Moved;
    }
    return Outcome::Applied;
}

Outcome applyTouchEnd(InputState& s, const Event& e) {
    TrackedTouch* t = findTouch(s, e.fingerId);
    if (!t || isOver(t->touch)) {
        return Outcome::Dropped;
    }
    // The press has not been reported yet, so the end waits a frame.
    if (t->touch.phase == TouchPhase::Began) {
        return Outcome::Deferred;
    }
    // A cancel carries no position, so the last known one is kept.
    if (e.kind == EventKind::TouchUp) {
        t->touch.x = e.x;
        t->touch.y = e.y;
    }
    t->touch.phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    return Outcome::Applied;
}

Outcome applyKey(InputState& s, const Event& e) {
    KeyState& key = keyState(s, e.key);
    bool down = e.kind == EventKind::KeyDown;
    // Repeated downs of a held key, and ups of one that is not held, change nothing.
    if (key.held == down) {
        return Outcome::Dropped;
    }
    // Down, up, down queued together come out as down in the first frame, up in the second and
    // down in the third.
    if (down ? key.wentUp : key.wentDown) {
        return Outcome::Deferred;
    }
    key.held = down;
    (down ? key.wentDown : key.wentUp) = true;
    return Outcome::Applied;
}

Outcome apply(InputState& s, const Event& e) {
    switch (e.kind) {
        case EventKind::TouchDown:
            return applyTouchDown(s, e);
        case EventKind::TouchMove:
            return applyTouchMove(s, e);
        case EventKind::TouchUp:
        case EventKind::TouchCancel:
            return applyTouchEnd(s, e);
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            return applyKey(s, e);
    }
    return Outcome::Dropped;
}

// Applies the queued events in order. Once an event of a finger or key is held back for the next
// frame, every later event of that finger or key waits behind it, so their order is kept.
void applyPending(InputState& s) {
    // A frame with nothing queued makes nothing, so a steady frame allocates nothing.
    if (s.pending.empty()) {
        return;
    }
    std::deque<Event> events;
    events.swap(s.pending);
    std::set<int> waitingFingers;
    std::set<Key> waitingKeys;
    std::deque<Event> deferred;
    for (const Event& e : events) {
        // For down, up, down of one finger, the up is deferred. Applied now, the second down would
        // find the finger still pressed and be dropped, so it must wait as well. Other fingers and
        // keys go on.
        bool waiting = e.IsKeyEvent() ? waitingKeys.contains(e.key) : waitingFingers.contains(e.fingerId);
        if (waiting || apply(s, e) == Outcome::Deferred) {
            if (e.IsKeyEvent()) {
                waitingKeys.insert(e.key);
            } else {
                waitingFingers.insert(e.fingerId);
            }
            deferred.push_back(e);
        }
    }
    s.pending = std::move(deferred);
}

void rebuildReported(InputState& s) {
    s.reported.clear();
    for (const TrackedTouch& t : s.touches) {
        if (t.hidden) {
            continue;
        }
        s.reported.push_back(t.touch);
        // The list is in order of pressing, so the one touch reported is the oldest that is not
        // hidden.
        if (!s.multiTouch) {
            break;
        }
    }
}

void beginFrame() {
    InputState& s = inputState();
    // Comes before the queue is applied, so that events injected during the poll count in this
    // frame.
    s.source->Poll();
    // Has to run before the new events, or a fresh Began would be turned into Stationary at once.
    ageTouchesAndKeys(s);
    applyPending(s);
    rebuildReported(s);
    // The swap hands over the new text, and the clear then discards the previous frame's while its
    // buffer can be reused.
    s.frameText.swap(s.pendingText);
    s.pendingText.clear();
    s.mousePresent = s.pendingMousePresent;
    s.mouseX = s.pendingMouseX;
    s.mouseY = s.pendingMouseY;
    // Scrolling is an amount, so it is used up each frame; the mouse position above carries over.
    s.scrollX = std::exchange(s.pendingScrollX, 0.0f);
    s.scrollY = std::exchange(s.pendingScrollY, 0.0f);
}

void inject(const Event& e) {
    inputState().pending.push_back(e);
}

}  // namespace

int Input::TouchCount() {
    return static_cast<int>(inputState().reported.size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& reported = inputState().reported;
    // Turning multi-touch off can shorten the list in mid-frame, so an index that was valid before
    // may throw here.
    if (index < 0 || static_cast<size_t>(index) >= reported.size()) {
        throw std::out_of_range("no touch at index " + std::to_string(index));
    }
    return reported[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled() {
    return inputState().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    InputState& s = inputState();
    s.multiTouch = enabled;
    // Applies at once rather than at the next frame.
    rebuildReported(s);
}

bool Input::KeyWentDown(Key key) {
    return keyState(inputState(), key).wentDown;
}
bool Input::KeyHeld(Key key) {
    return keyState(inputState(), key).held;
}
bool Input::KeyWentUp(Key key) {
    return keyState(inputState(), key).wentUp;
}

void Input::InjectTouchDown(int fingerId, float x, float y) {
    inject({EventKind::TouchDown, fingerId, x, y});
}
void Input::InjectTouchMove(int fingerId, float x, float y) {
    inject({EventKind::TouchMove, fingerId, x, y});
}
void Input::InjectTouchUp(int fingerId, float x, float y) {
    inject({EventKind::TouchUp, fingerId, x, y});
}
void Input::InjectTouchCancel(int fingerId) {
    inject({EventKind::TouchCancel, fingerId});
}
void Input::InjectKeyDown(Key key) {
    inject({EventKind::KeyDown, 0, 0.0f, 0.0f, key});
}
void Input::InjectKeyUp(Key key) {
    inject({EventKind::KeyUp, 0, 0.0f, 0.0f, key});
}

const std::string& Input::InputString() {
    // The text behind this reference changes with the next frame; copy it to keep it.
    return inputState().frameText;
}

void Input::InjectText(std::string_view utf8) {
    // Calls between two frames are joined in order.
    inputState().pendingText.append(utf8);
}

bool Input::MousePresent() {
    return inputState().mousePresent;
}
float Input::MouseX() {
    return inputState().mouseX;
}
float Input::MouseY() {
    return inputState().mouseY;
}
float Input::ScrollX() {
    return inputState().scrollX;
}
float Input::ScrollY() {
    return inputState().scrollY;
}

void Input::InjectMouseMove(float x, float y) {
    // The last move before the frame wins.
    InputState& s = inputState();
    s.pendingMousePresent = true;
    s.pendingMouseX = x;
    s.pendingMouseY = y;
}

void Input::InjectMouseLeave() {
    // The last position stays readable after the mouse has left.
    inputState().pendingMousePresent = false;
}

void Input::InjectScroll(float x, float y) {
    InputState& s = inputState();
    // Adds up until the next frame: two steps of 1 are read as 2.
    s.pendingScrollX += x;
    s.pendingScrollY += y;
}

void Input::SetSource(std::shared_ptr<InputSource> source) {
    // Null goes back to a new headless source; events already queued stay queued.
    inputState().source = source ? std::move(source) : std::make_shared<HeadlessInputSource>();
}

}  // namespace Engine
