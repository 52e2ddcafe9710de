#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "foundation/presentation/HelpPageData.h"
#include "player/JewelCache.h"

namespace Brevant::App::ClientData {

// What the player's model asks of the services above it: the payment service's balance, the hearts-full
// notice, the server's per-user lists, the tutorial's progress report, help popup and attribution event,
// and the popup layer's mini message. The composition root hands them in; one left unset acts as a
// request that failed (a notice left unset is simply not scheduled).
struct PlayerRequests {
    using OnError = std::function<void()>;
    using OnIds = std::function<void(const std::vector<std::int32_t>&)>;
    using OnAdded = std::function<void(std::int32_t)>;
    using FetchIds = std::function<void(OnIds onIds, OnError onError)>;
    // onAdded gets the id the server registered.
    using AddId = std::function<void(std::int32_t id, OnAdded onAdded, OnError onError)>;

    // onGiveUp runs once the player has declined every retry the payment error handling offered.
    std::function<void(std::function<void(const JewelCache&)> onBalance, OnError onGiveUp)> getJewelBalance;
    std::function<void(std::int32_t seconds)> scheduleHeartsFull;
    std::function<void()> cancelHeartsFull;

    // A list that does not decode ends in onError, never in an empty list.
    FetchIds getPlayedStages;
    FetchIds getAnnouncedContents;
    AddId addPlayedStage;
    AddId addAnnouncedContent;

    // onAnswer gets whether the server stored the progress.
    std::function<void(std::int32_t process, bool isClear, std::function<void(bool stored)> onAnswer,
                       OnError onError)>
        updateTutorialData;
    // Opens the paged help in the tutorial frame; onQuit runs when it closes. Left unset, nothing opens
    // and onQuit never runs.
    std::function<void(bool forceLook, std::vector<Common::PopUp::HelpPageData> pages,
                       std::function<void()> onQuit)>
        openTutorialHelp;
    std::function<void()> completeTutorial;
    // The popup layer's short message line; left unset, nothing is shown.
    std::function<void(const std::string& text)> playMiniMessage;

    static PlayerRequests& Current() { return Engine::Session::Current().Get<PlayerRequests>(); }
};

}  // namespace Brevant::App::ClientData
