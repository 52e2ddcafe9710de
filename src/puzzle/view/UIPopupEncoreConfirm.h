#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/stage/ScenePuzzleModel.h"

namespace Brevant::Scenes::Puzzle {

// The encore offer at time-up: a yes/no popup that checks the player can pay before it says yes. Until
// it is drawn it keeps the offer it shows and the notice it raised; its two buttons are its presses.
class UIPopupEncoreConfirm {
public:
    using EDispPattern = ScenePuzzleModel::EDispPattern;
    using Answer = std::function<void()>;

    static constexpr const char* TemplatePath = "Puzzle/Popup/UIPopupEncore";
    static constexpr const char* TitleKey = "Puzzle_0008";
    static constexpr const char* YesKey = "Common_Yes";
    static constexpr const char* NoKey = "Common_No";
    static constexpr const char* LackNoticeKey = "AppClose_0001";

    struct Offer {
        EDispPattern pattern = EDispPattern::eNon;
        bool useJewels = false;
        uint64_t score = 0;
        uint64_t weeklyHighScore = 0;
        int32_t price = 0;
        uint64_t freeJewels = 0;
        uint64_t paidJewels = 0;
        int32_t tickets = 0;
    };

    // Opens the popup; the one shown until then is replaced.
    static UIPopupEncoreConfirm& Create(const Offer& offer, Answer yes, Answer no);
    static bool IsOpened();
    // The popup shown, or none.
    static UIPopupEncoreConfirm* Current();

    // Without tickets and with too few jewels the popup raises the notice and stays; otherwise it
    // closes and answers yes (the jewel use confirmed at once until its own dialog is drawn).
    void OnYes();
    void OnNo();

    bool IsLackOfJewels() const;
    const Offer& Shown() const { return offer_; }
    // The notices raised, by catalog key.
    const std::vector<std::string>& Notices() const { return notices_; }

private:
    void close();

    Offer offer_;
    Answer yes_;
    Answer no_;
    std::vector<std::string> notices_;
};

}  // namespace Brevant::Scenes::Puzzle
