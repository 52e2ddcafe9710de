/*
 * Puts the link popups on top of the logged-in account and noting browser of SNSLinkFixture. SetUp
 * replaces the running asset manager with one whose picture loader answers from memory, then adds
 * the popup templates to a scene object. The helpers open a popup, wait for its frame, play the
 * player's answer in the browser and close the dialogs that follow. What a popup tells its opener
 * lands in a shared Report, which the tests read afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/AboutTwitterTexture.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/social/link/SNSLinkFixture.h"
#include "scenes/social/link/SNSLinkTemplates.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "scenes/social/link/TwitterPublicController.h"
#include "scenes/social/link/TwitterRelinkController.h"
#include "scenes/social/link/UIPopupAboutTweetConfirmController.h"
#include "services/calls/profile/ProfileService.h"
#include "services/calls/twitter/TwitterService.h"

namespace SNSLinkTests {

using Brevant::Core::Manager::AboutTwitterTexture;
using Brevant::Data::Service::Profile::ProfileService;
using Brevant::Data::Service::Twitter::TwitterService;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Social::SNSLinkTemplates;
using Brevant::Scenes::Social::TwitterLinkController;
using Brevant::Scenes::Social::TwitterLinkModel;
using Brevant::Scenes::Social::TwitterPublicController;
using Brevant::Scenes::Social::TwitterRelinkController;
using Brevant::Scenes::Social::UIPopupAboutTweetConfirmController;
using Frame = Brevant::UI::UIPopupFramePrefab;

// What a link or relink popup told its opener, and how often.
struct Report {
    // Counts calls rather than noting that one came: 0 means the opener has heard nothing yet, 2
    // would betray a second report.
    int count = 0;
    bool linked = false;
    bool isPublic = false;
    std::optional<std::string> name;
    std::optional<std::string> iconUrl;
};

// The popups over the templates of the screens that open them, the four explanation pictures each of
// its own colour.
class LinkPopupsFixture : public SNSLinkFixture {
protected:
    void SetUp() override {
        SNSLinkFixture::SetUp();
        using namespace Brevant::Core::Manager;
        if (const auto started = AssetManager::SharedInstance()) {
            Engine::Destroy(started.Get());
        }
        // Destroying the old manager need not take effect at once, so the new one is built only
        // when the shared instance is really gone.
        ASSERT_TRUE(until([] { return !AssetManager::SharedInstance(); }));
        auto* holder = Engine::SceneObject::Create("assets");
        holder->MarkPersistent();
        pictures = holder->AddComponent<PreGameTests::AnsweringLoader<AboutTwitterTexture>>();
        pictures->Init(std::make_shared<AssetPackageCache>(16, 0));
        // Reads the member when a picture is asked for, not now, so the sprites pushed below are
        // included in the answer.
        pictures->make = [this](const std::string&) { return shown; };
        // Their order is the index the tests use: shown[0] is the first colour, shown[3] the last.
        const Engine::Color32 colours[] = {{224, 90, 120, 255}, {244, 163, 0, 255}, {29, 155, 240, 255},
                                           {122, 90, 248, 255}};
        for (const Engine::Color32 colour : colours) {
            auto texture = std::make_shared<Engine::Texture>(64, 64, colour);
            shown.push_back(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 64, 64}));
        }
        holder->AddComponent<AssetManager>()->Init();
        SNSLinkTemplates::AddTo(*Engine::SceneObject::Create("SceneWithLinks"));
        Frames(2);
    }

    // The handler shares ownership of the report, so a late call still has somewhere to write even
    // after the test's own pointer is gone. Each call overwrites the values and adds to the count.
    static Brevant::Scenes::Social::TwitterLinkOutcome::OnQuit noting(std::shared_ptr<Report> report) {
        return [report](bool linked, bool isPublic, const std::optional<std::string>& name,
                        const std::optional<std::string>& iconUrl) {
            ++report->count;
            report->linked = linked;
            report->isPublic = isPublic;
            report->name = name;
            report->iconUrl = iconUrl;
        };
    }

    // The open frame that shows these contents; none when no such frame is open.
    static Frame* frameOf(const Engine::Component* contents) {
        for (Frame* frame : Dialogs()) {
            // Matches by scene object, because the frame holds its contents as an object and not
            // as a component. Null contents match no frame.
            if (contents && frame->GetData().objPopupContents.Get() == contents->GetSceneObject()) {
                return frame;
            }
        }
        return nullptr;
    }
    // Waits for the dialog with the catalog text and closes it.
    static void closeDialog(const std::string& text) {
        // A failed assertion here leaves only this helper; the calling test records the failure
        // and runs on.
        ASSERT_TRUE(Shown(text)) << text;
        for (Frame* frame : Dialogs()) {
            // Presses the last open frame without comparing its text, so the dialog waited for
            // must be the topmost one.
            if (!DialogTexts().empty() && frame == Dialogs().back()) {
                frame->BottomClose().Press();
            }
        }
        // Returns only once the text is gone, so a following closeDialog cannot find the same
        // dialog again.
        ASSERT_TRUE(until([&] {
            for (const std::string& open : DialogTexts()) {
                if (open == text) {
                    return false;
                }
            }
            return true;
        }));
    }
    // The link offer of the Normal kind, once its frame is open.
    static TwitterLinkController* shownOffer(const std::shared_ptr<Report>& report = nullptr) {
        // The report is attached straight after opening, before any waiting, so a quit during
        // those frames would be counted too.
        TwitterLinkController* offer = TwitterLinkController::Open(TwitterLinkModel::LinkType::Normal);
        if (offer && report) {
            offer->OnQuit = noting(report);
        }
        EXPECT_TRUE(until([&] { return frameOf(offer) != nullptr; }));
        return offer;
    }
    // The link button, and the player in the browser granting the link or not.
    void pressLink(TwitterLinkController& offer, bool grant) {
        // Taken before the click: pages of earlier links stay in the list. With one page already
        // opened, seen is 1 and Grant or Deny waits for a second instead of answering the old one.
        const std::size_t seen = browser->Opened().size();
        offer.OnClickLinkButton();
        EXPECT_FALSE(offer.context().TouchEnable()) << "no touch while the link runs";
        if (grant) {
            Grant(seen);
        } else {
            Deny(seen);
        }
    }
    static TwitterPublicController* publicPopup() {
        TwitterPublicController* found = nullptr;
        until([&] {
            auto all = Engine::SceneObject::FindComponentsOfType<TwitterPublicController>();
            found = all.empty() ? nullptr : all.front();
            // An existing component is not enough: its frame must be open and touch given back
            // before a button press means anything.
            return found && frameOf(found) && found->context().TouchEnable();
        });
        return found;
    }

    PreGameTests::AnsweringLoader<AboutTwitterTexture>* pictures = nullptr;
    AboutTwitterTexture::Sprites shown;
};

}  // namespace SNSLinkTests
