/*
 * Drives the social link visit as a state machine. Step first lets HeadlessVisit lift the finger
 * of the last tap, sit out scene switches and count the frame; then the current stage looks up its
 * button and hands it to TapWhenTaken with a test of what the tap should bring about. The stage
 * changes when that test holds, so the popups' own state carries the visit forward. The offer
 * stage also runs against a clock, kept in signInLate.
 */
#include "devtools/HeadlessSocialLink.h"

#include "devtools/HeadlessButtons.h"
#include "devtools/HeadlessPopupButtons.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "scenes/friends/profile/ProfileTwitterSettingController.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "scenes/social/link/TwitterPublicController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// Touches are injected under this id; the team edit visit uses 6, so the two do not share a
// finger.
constexpr int kSocialLinkFinger = 8;
// The names put to tourHolds before a tap, which waits while the answer is true. One name may
// serve several stages: "home social link" is asked for the link button, the offer's link and the
// choice's yes.
constexpr const char* kSocialLinkScreen = "home social link";
constexpr const char* kSocialLinkChosenScreen = "home social link chosen";
constexpr const char* kSocialLinkDoneScreen = "home social link done";
constexpr const char* kSocialLinkedScreen = "home social linked";
constexpr const char* kSocialPrivateScreen = "home social private";

using Scenes::Profile::ProfileSelf::ProfileSelfController;
using Scenes::Profile::ProfileTwitterSetting::ProfileTwitterSettingController;
using Scenes::Social::TwitterLinkController;
using Scenes::Social::TwitterPublicController;

// Looks the popup up at every call rather than keeping a pointer, since popups come and go between
// frames; a null result is how the closing stages see that one is gone.
template <class T>
T* socialLinkShown() {
    return HeadlessButtons::InOpenPopup<T>();
}

// The offer's link button, once its frame has opened over its pictures.
std::optional<Engine::Vec2> socialLinkOfferButton() {
    const TwitterLinkController* offer = socialLinkShown<TwitterLinkController>();
    return offer && offer->IsShown() ? HeadlessPopupButtons::ButtonIn(offer, "LinkButton") : std::nullopt;
}

// The choice's yes, once the linked profile has been read into it.
std::optional<Engine::Vec2> socialLinkChoiceYes() {
    // PopupClose searches all popup frames, not just the choice's, so the name check is what ties
    // this tap to a choice that has been filled in.
    const TwitterPublicController* choice = socialLinkShown<TwitterPublicController>();
    return choice && !choice->twitterName.empty() ? HeadlessVisit::PopupClose() : std::nullopt;
}

// Whether a frame on its way in or up, not out, says the text.
bool socialLinkDialogSays(const std::string& text) {
    for (const UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        // A closing frame is passed over, so the dialog just dismissed does not count as the next
        // one. The whole text must match, not a part of it.
        if (frame->IsActiveAndEnabled() && !frame->IsClosing() && frame->GetData().strInnerText == text) {
            return true;
        }
    }
    return false;
}

// Whether any text-only dialog is up.
bool socialLinkDialogShown() {
    for (const UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        if (frame->IsActiveAndEnabled() && !frame->IsClosing() && !frame->GetData().strInnerText.empty()) {
            return true;
        }
    }
    return false;
}

// None until the settings popup, its view and the toggle all exist.
std::optional<Engine::Vec2> socialLinkPrivateToggle() {
    const ProfileTwitterSettingController* settings = socialLinkShown<ProfileTwitterSettingController>();
    return settings && settings->view && settings->view->privateToggle
               ? HeadlessButtons::Touchable(*settings->view->privateToggle)
               : std::nullopt;
}

// The linked profile's settings button, once nothing is over it.
std::optional<Engine::Vec2> socialLinkSettingButton() {
    return HeadlessPopupButtons::ButtonIn(socialLinkShown<ProfileSelfController>(), "TwitterSettingButton");
}

// The profile's close button having a point to tap is taken as the sign that the profile can be
// used again.
bool socialLinkProfileFree() {
    return HeadlessPopupButtons::FrameClose(socialLinkShown<ProfileSelfController>()).has_value();
}

}  // namespace

// The text ends up in the log, as in "taps the link button in the social link".
HeadlessSocialLink::HeadlessSocialLink() : visit(kSocialLinkFinger, "the social link") {}

bool HeadlessSocialLink::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // A frame that waits out a load has no length: counted, it would move the taps, and so the pictures,
    // by how long the load took.
    if (stage != Stage::done && Scenes::Puzzle::PlayDriver::IsWaitFrame()) {
        // Leaving before Resume keeps a finger that is down where it is and the settle count
        // unchanged: a stage at 30 frames is still at 30 after the load. A finished visit skips
        // this check, so a load cannot make it hold the player's taps again.
        return true;
    }
    if (const std::optional<bool> spent = visit.Resume(stage)) {
        return *spent;
    }
    switch (stage) {
        case Stage::home:
            // The menu opened by the tap may itself cover Home, so its presence skips this wait
            // and lets the landing be seen. With neither, the count starts again, and the 45th
            // free frame in a row is the earliest for the tap.
            if (!socialLinkShown<UI::MenuController>() && !HeadlessPopupButtons::HomeStandsFree()) {
                visit.Restart();
                return true;
            }
            return visit.TapWhenTaken(
                HeadlessPopupButtons::HeaderMenu(), "the header's menu", nullptr, tourHolds,
                [] { return socialLinkShown<UI::MenuController>() != nullptr; }, stage, Stage::menu);
        case Stage::menu:
            return visit.TapWhenTaken(
                HeadlessPopupButtons::ButtonIn(socialLinkShown<UI::MenuController>(), "Profile"), "the menu's profile", nullptr,
                tourHolds, [] { return socialLinkShown<ProfileSelfController>() != nullptr; }, stage, Stage::profile);
        case Stage::profile:
            return visit.TapWhenTaken(
                HeadlessPopupButtons::ButtonIn(socialLinkShown<ProfileSelfController>(), "TwitterLinkButton"), "the link button",
                kSocialLinkScreen, tourHolds,
                [] {
                    const TwitterLinkController* offer = socialLinkShown<TwitterLinkController>();
                    return offer && offer->IsShown();
                },
                stage, Stage::offer);
        case Stage::offer:
            // Asked on each frame the stage acts, before the tap, since a sign-in that hangs would
            // otherwise have the link tapped again and again without end. Giving up answers false,
            // which releases the player's taps in the same frame.
            if (signInLate()) {
                return false;
            }
            return visit.TapWhenTaken(
                socialLinkOfferButton(), "the offer's link", kSocialLinkScreen, tourHolds,
                [] { return socialLinkShown<TwitterPublicController>() != nullptr; }, stage, Stage::choice);
        case Stage::choice:
            return visit.TapWhenTaken(
                socialLinkChoiceYes(), "the choice's yes", kSocialLinkScreen, tourHolds,
                [] {
                    using Localizer::LocalizeUtil;
                    // The localized word for open is filled into the base text, so a dialog with
                    // another word in that place does not count as the landing.
                    return socialLinkDialogSays(
                        LocalizeUtil::GetString(TwitterLinkController::baseText, LocalizeUtil::GetString("Common_Open")));
                },
                stage, Stage::chosen);
        case Stage::chosen:
            return visit.TapWhenTaken(
                HeadlessVisit::PopupClose(), "the visibility's dialog", kSocialLinkChosenScreen, tourHolds,
                [] {
                    // It is not enough that the first dialog has gone: the tap has landed only
                    // when the success message is up.
                    return socialLinkDialogSays(
                        Localizer::LocalizeUtil::GetString(TwitterLinkController::authorizeSuccessText));
                }, stage, Stage::told);
        case Stage::told:
            // Landing on the settings button shows two things at once: the dialog is out of the
            // way and the profile now offers the button of a linked account.
            return visit.TapWhenTaken(
                HeadlessVisit::PopupClose(), "the link's dialog", kSocialLinkDoneScreen, tourHolds,
                [] { return socialLinkSettingButton().has_value(); }, stage, Stage::linked);
        case Stage::linked:
            return visit.TapWhenTaken(
                socialLinkSettingButton(), "the link's settings",
                kSocialLinkedScreen, tourHolds,
                [] { return socialLinkShown<ProfileTwitterSettingController>() != nullptr; }, stage, Stage::settings);
        case Stage::settings:
            return visit.TapWhenTaken(
                socialLinkPrivateToggle(), "the settings' private", kSocialLinkedScreen, tourHolds,
                [] {
                    const ProfileTwitterSettingController* settings = socialLinkShown<ProfileTwitterSettingController>();
                    // Read from the model, not from the toggle's look. TapWhenTaken runs this test
                    // before it taps again, so a setting that has turned private is not switched
                    // back.
                    return settings && !settings->Model().IsPublic;
                },
                stage, Stage::privately);
        case Stage::privately:
            // Landing needs the settings gone and the profile's close within reach, so the next
            // stage finds its target when it begins.
            return visit.TapWhenTaken(
                HeadlessPopupButtons::FrameClose(socialLinkShown<ProfileTwitterSettingController>()), "the settings' close",
                kSocialPrivateScreen, tourHolds,
                [] { return !socialLinkShown<ProfileTwitterSettingController>() && socialLinkProfileFree(); }, stage,
                Stage::closing);
        case Stage::closing:
            return visit.TapWhenTaken(
                HeadlessPopupButtons::FrameClose(socialLinkShown<ProfileSelfController>()), "the own profile's close",
                kSocialPrivateScreen, tourHolds, [] { return socialLinkShown<ProfileSelfController>() == nullptr; }, stage,
                Stage::menuClose);
        case Stage::menuClose:
            return visit.TapWhenTaken(
                HeadlessPopupButtons::FrameClose(socialLinkShown<UI::MenuController>()), "the menu's close", nullptr, tourHolds,
                [] { return socialLinkShown<UI::MenuController>() == nullptr; }, stage, Stage::back);
        case Stage::back:
            // Nothing is tapped here: the visit is done on the first frame that finds Home's scene
            // controller, and holds the player's taps until then.
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

// The sign-in's time runs from the first frame the offer's link could be pressed.
bool HeadlessSocialLink::signInLate() {
    // Once started, the clock keeps running even if the sign-in covers the button: first seen at
    // second 10, the link is given up from second 70 on.
    if (!socialLinkOfferButton() && !signInSince) {
        return false;
    }
    // Real time, because the frame count goes back to zero with every tap and could not measure
    // the whole wait. A steady clock is not moved by changes to the system time.
    const auto now = std::chrono::steady_clock::now();
    if (!signInSince) {
        signInSince = now;
    }
    if (now - *signInSince < SignInPatience) {
        return false;
    }
    // The two flags print as 1 or 0 and tell whether the offer is still open and whether a dialog
    // with text is up.
    Engine::Log::Info(std::string("The sign-in of the social link has not ended in ") +
                      std::to_string(SignInPatience.count()) + " seconds (the offer " +
                      std::to_string(socialLinkShown<TwitterLinkController>() != nullptr) + ", a dialog " +
                      std::to_string(socialLinkDialogShown()) +
                      "): the headless player gives the link up");
    // Skips the closing stages and the check for Home: Done answers true from here on, and the
    // popups are left as they are.
    stage = Stage::done;
    return true;
}

}  // namespace Brevant::Support
