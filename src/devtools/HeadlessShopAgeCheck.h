#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "devtools/HeadlessShopPages.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Support {

// A tour's visit of the shop, once a run, from Home: the header's jewel button opens the shop on its
// product page, whose age-check button opens the birth-date popup of a player with no registered age; it
// types a birth date, says Yes to it and to its confirmation, closes the registration's notice, asks the
// group again with the same button and closes the group's display. Then, an adult, it buys a jewel pack:
// the pack's purchase button, Buy on the order dialog, the result dialog closed; and it walks the shop's
// pages (HeadlessShopPages) and closes the shop.
// Every popup is held for the tour before its tap.
class HeadlessShopAgeCheck {
public:
    // Frames one stage may wait for its popup before the visit gives up, with an error.
    static constexpr std::int64_t StageFrames = 900;
    static constexpr const char* Year = "2001";
    static constexpr const char* Month = "2";
    static constexpr const char* Day = "3";
    // The pack bought: one with no extra item, which an adult orders straight from the order dialog.
    static constexpr const char* PackName = "ジュエル1200個";

    // Whether the visit tapped, typed or holds the player's taps this frame; false once it is done and
    // while something else is over Home before it began.
    bool Step(const std::function<bool(const std::string&)>& holds);
    bool Done() const { return stage == Stage::Done; }

private:
    enum class Stage { OpenShop, OpenAgeCheck, TypeDate, Confirm, Register, CloseNotice, ShowGroup, CloseGroup, BuyPack, Order, CloseResult, Pages, Done };

    bool openShop();
    bool typeDate();
    bool buyPack(const std::function<bool(const std::string&)>& holds);
    // The shop's pages after the purchase, and its close.
    bool walkPages(const std::function<bool(const std::string&)>& holds);
    // The header's jewel total as it shows it.
    static std::string headerJewels();
    // Taps the button when a finger can reach it, and goes on to `next`.
    bool tap(const UI::UIButton& button, const std::string& what, Stage next);
    // A stage that waits: true, until it has waited too long.
    bool wait();

    Stage stage = Stage::OpenShop;
    int typedFields = 0;
    // The field's text has been typed and has not shown yet.
    bool typing = false;
    std::int64_t waited = 0;
    std::string jewelsBefore;
    HeadlessShopPages pages;
};

}  // namespace Brevant::Support
