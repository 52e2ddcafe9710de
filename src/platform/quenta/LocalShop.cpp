/*
 * Runs an in-memory shop that sells the products of a catalogue to buyers known by uuid.
 * QueryOrder opens an order and Submit completes it, while LeaveUnfinished plants one that is
 * already paid, for QueryUnfinishedOrder to report and RestoreOrders to complete. Both ways end in
 * complete, which credits the gems, adds to the buyer's spending, history and tickets and marks
 * the order Done, so that it is credited once. Spending feeds back into the limit for minors and
 * the purchase alert. Read-only queries answer for an unknown uuid with default values and do not
 * add a buyer.
 */
#include "platform/quenta/LocalShop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/WholeNumber.h"
#include "engine/device/DeviceClock.h"
#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {
namespace {

using Days = std::chrono::days;

// Exactly "yyyy-MM-dd", digits and dashes in their places, naming a day of the calendar.
std::optional<std::chrono::year_month_day> parseBirthday(const std::string& text) {
    // The fixed length keeps the substr calls below in range and refuses short forms: "2008-6-15"
    // has 9 characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t length) {
        return Engine::WholeNumber<unsigned>(std::string_view(text).substr(from, length));
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*year)),
                                           std::chrono::month(*month), std::chrono::day(*day)};
    // The date type accepts any numbers, so ok() does the calendar check: 2023-02-29 is refused,
    // 2024-02-29 passes.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::chrono::year_month_day shopToday() {
    return std::chrono::year_month_day(std::chrono::floor<Days>(Engine::DeviceClock::LocalNow()));
}

int yearsOld(const std::chrono::year_month_day& from, const std::chrono::year_month_day& to) {
    int years = static_cast<int>(to.year()) - static_cast<int>(from.year());
    // The year difference is one too high until the birthday comes round: from 2008-06-15 to
    // 2024-06-14 is 16 - 1 = 15 years, and a day later 16.
    if (std::chrono::month_day(to.month(), to.day()) < std::chrono::month_day(from.month(), from.day())) {
        --years;
    }
    return years;
}

// Local time with its offset from UTC, "yyyy-MM-ddTHH:mm:ss+hh:mm".
std::string historyDateText(std::chrono::system_clock::time_point local) {
    // The time passed in is already local; the offset is only printed, not added.
    const auto offset = Engine::DeviceClock::ZoneOffset();
    const auto day = std::chrono::floor<Days>(local);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(local - day));
    // Taken without its sign, which is printed on its own, so hours and minutes both come out
    // positive: -12600 seconds give 210 minutes and "-03:30".
    const long minutes = std::labs(static_cast<long>(offset.count() / 60));
    char text[40];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02ld:%02ld:%02ld%c%02ld:%02ld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()), static_cast<long>(time.seconds().count()),
                  offset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

// Meant for groups 1 and 2 only, as any group other than 1 gets the senior limit; callers ask
// isMinorGroup first.
std::int32_t minorLimit(std::int32_t ageGroup) {
    return ageGroup == 1 ? LocalShop::JuniorLimit : LocalShop::SeniorLimit;
}

bool isMinorGroup(std::int32_t ageGroup) {
    return ageGroup == 1 || ageGroup == 2;
}

}  // namespace

LocalShop::LocalShop() {
    const std::string catalogue = Engine::Settings::GetOr(CatalogueSetting, "");
    // Without a configured path the shop starts empty and logs nothing; a path that cannot be used
    // is logged by ReadCatalogue.
    products_ = catalogue.empty() ? nlohmann::json::array() : ReadCatalogue(catalogue);
}

nlohmann::json LocalShop::ReadCatalogue(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("payment catalogue not read, nothing on sale: " + path);
        return nlohmann::json::array();
    }
    // With exceptions off, malformed JSON gives a discarded value, which is no array, so the check
    // below covers both bad syntax and a wrong top-level type.
    nlohmann::json products = nlohmann::json::parse(file, nullptr, false);
    if (!products.is_array()) {
        Engine::Log::Error("payment catalogue is no list of products, nothing on sale: " + path);
        return nlohmann::json::array();
    }
    return products;
}

void LocalShop::SetProducts(nlohmann::json products) {
    // Orders hold only a product id, so those still open are completed with the prices and gems of
    // the new list.
    products_ = std::move(products);
}

void LocalShop::LeaveUnfinished(const std::string& uuid, const std::string& productId) {
    // Goes straight to Paid, past the product lookup and the spending limit of QueryOrder.
    openOrder(uuid, productId, OrderState::Paid);
}

LocalShop::Outcome LocalShop::RegisterAge(const std::string& uuid, bool minor, const std::string& birthday) {
    const std::optional<std::chrono::year_month_day> born = parseBirthday(birthday);
    const std::chrono::year_month_day today = shopToday();
    // A birthday of today is accepted, a later one is not.
    if (!born || std::chrono::sys_days(*born) > std::chrono::sys_days(today)) {
        return Outcome::Failure(MalformedBirthday, "the birthday is not a past yyyy-MM-dd date");
    }
    // The caller's flag decides before the age does: a non-minor is group 3 whatever the birthday.
    // A minor aged 15 is group 1, one aged 16 or more group 2.
    buyer(uuid).ageGroup = !minor ? 3 : yearsOld(*born, today) < 16 ? 1 : 2;
    return Outcome::Record();
}

LocalShop::Outcome LocalShop::VerifyAge(const std::string& uuid) const {
    const Buyer* found = findBuyer(uuid);
    // Group 0 is the answer for a uuid without a buyer entry.
    return Outcome::Record({{"age_group", std::to_string(found ? found->ageGroup : 0)}});
}

LocalShop::Outcome LocalShop::ProductList() const {
    return Outcome::Record({{"products", products_}});
}

LocalShop::Outcome LocalShop::QueryOrder(const std::string& uuid, const std::string& productId) {
    const nlohmann::json* item = product(productId);
    if (!item) {
        return Outcome::Failure(UnknownProduct, "no such product on sale");
    }
    const Buyer& who = buyer(uuid);
    // Groups other than 1 and 2 have no limit. An order that reaches the limit exactly still
    // passes, and spent grows only when an order is completed.
    if (isMinorGroup(who.ageGroup) &&
        who.spent + AnswerJson::Number(*item, "price") > minorLimit(who.ageGroup)) {
        return Outcome::Failure(ExceededMaxAmount, "the order passes the spending limit of a minor");
    }
    const std::string orderId = openOrder(uuid, productId, OrderState::Open);
    nlohmann::json record = orderRecord(orderId, orders_.at(orderId));
    record["need_caution"] = isMinorGroup(who.ageGroup);
    return Outcome::Record(std::move(record));
}

LocalShop::Outcome LocalShop::Submit(const std::string& uuid, const std::string& orderId, Account& account) {
    auto found = orders_.find(orderId);
    // An unknown id, another account's order and an order that is not open get the same answer. A
    // second submit fails here because the first left the order Done; Paid orders are left to
    // RestoreOrders.
    if (found == orders_.end() || found->second.uuid != uuid || found->second.state != OrderState::Open) {
        return Outcome::Failure(UnknownOrder, "no open order of this account");
    }
    complete(found->second, account);
    return Outcome::Record();
}

LocalShop::Outcome LocalShop::QueryUnfinishedOrder(const std::string& uuid) const {
    for (const auto& [orderId, order] : orders_) {
        if (order.uuid == uuid && order.state == OrderState::Paid) {
            return Outcome::Record(orderRecord(orderId, order));
        }
    }
    return Outcome::Failure(NoRemainOrder, "no unfinished order");
}

LocalShop::Outcome LocalShop::RestoreOrders(const std::string& uuid, Account& account) {
    bool restored = false;
    for (auto& [orderId, order] : orders_) {
        if (order.uuid == uuid && order.state == OrderState::Paid) {
            // Changes the order's state but not the map, so the loop can go on and complete every
            // paid order of the account. A repeated call then finds none.
            complete(order, account);
            restored = true;
        }
    }
    return restored ? Outcome::Record() : Outcome::Failure(NoRemainOrder, "no unfinished order");
}

LocalShop::Outcome LocalShop::History(const std::string& uuid, std::int32_t offset,
                                      std::int32_t limit) const {
    const Buyer* found = findBuyer(uuid);
    // Declared outside the expression below because lines may refer to it for the rest of the
    // method.
    const std::vector<nlohmann::json> none;
    const std::vector<nlohmann::json>& lines = found ? found->history : none;
    const std::size_t first = std::min(lines.size(), static_cast<std::size_t>(offset));
    const std::size_t last = std::min(lines.size(), first + static_cast<std::size_t>(limit));
    nlohmann::json page = nlohmann::json::array();
    // Newest first: the history keeps the oldest first.
    for (std::size_t i = first; i < last; ++i) {
        page.push_back(lines[lines.size() - 1 - i]);
    }
    return Outcome::Record({{"has_next", last < lines.size()}, {"transactions", std::move(page)}});
}

LocalShop::Outcome LocalShop::PurchaseAlert(const std::string& uuid, double price) const {
    const Buyer* found = findBuyer(uuid);
    const Buyer fresh;
    const Buyer& who = found ? *found : fresh;
    // Spending that only reaches the threshold raises no alert: with 900 spent and a threshold of
    // 1000, a price of 100 stays quiet and 101 does not.
    return Outcome::Record({{"displayAlert", who.alert && who.spent + price > who.threshold}});
}

LocalShop::Outcome LocalShop::AlertSetting(const std::string& uuid) const {
    const Buyer* found = findBuyer(uuid);
    const Buyer fresh;
    const Buyer& who = found ? *found : fresh;
    return Outcome::Record({{"purchaseAlert", who.alert}, {"thresholdAmount", who.threshold}});
}

LocalShop::Outcome LocalShop::UpdateAlertSetting(const std::string& uuid, bool alert,
                                                 double thresholdAmount) {
    Buyer& who = buyer(uuid);
    who.alert = alert;
    who.threshold = thresholdAmount;
    return Outcome::Record({{"purchaseAlert", who.alert}, {"thresholdAmount", who.threshold}});
}

LocalShop::Outcome LocalShop::TicketStatus(const std::string& uuid) const {
    const Buyer* found = findBuyer(uuid);
    return Outcome::Record({{"tickets", found ? nlohmann::json(found->tickets) : nlohmann::json::array()}});
}

const LocalShop::Buyer* LocalShop::findBuyer(const std::string& uuid) const {
    auto found = buyers_.find(uuid);
    return found == buyers_.end() ? nullptr : &found->second;
}

// The pointer leads into products_ and must not be kept across SetProducts. If an id occurs twice,
// the first entry wins.
const nlohmann::json* LocalShop::product(const std::string& productId) const {
    for (const nlohmann::json& item : products_) {
        if (item.value("product_id", "") == productId) {
            return &item;
        }
    }
    return nullptr;
}

std::string LocalShop::openOrder(const std::string& uuid, const std::string& productId, OrderState state) {
    // The counter only moves forward, so completed orders keep their ids and no id is given twice.
    const std::string orderId = "order-" + std::to_string(nextOrder_++);
    orders_[orderId] = OrderEntry{uuid, productId, state};
    return orderId;
}

void LocalShop::complete(OrderEntry& order, Account& account) {
    const nlohmann::json* item = product(order.productId);
    // A product that has left the list still lets its order complete; the history then names it by
    // its id.
    const nlohmann::json sold = item ? *item : nlohmann::json::object();
    const int charge = AnswerJson::Integer(sold, "charge_gem");
    const int free = AnswerJson::Integer(sold, "free_gem");
    account.chargeGem += charge;
    account.freeGem += free;
    Buyer& who = buyer(order.uuid);
    who.spent += AnswerJson::Number(sold, "price");
    const auto now = Engine::DeviceClock::LocalNow();
    // A fixed time from the settings replaces the date in the history line only; ticket ends
    // follow the clock.
    const std::string fixedTime = Engine::Settings::GetOr(MovementTimeSetting, "");
    who.history.push_back({{"date", fixedTime.empty() ? historyDateText(now) : fixedTime},
                           {"reason", sold.value("name", order.productId)},
                           {"balance_change_charge", std::to_string(charge)},
                           {"balance_change_free", std::to_string(free)}});
    // Products of type 1 also give a ticket, running TicketDays from now. Its label falls back
    // from amenity_label to the name and then to the product id.
    if (AnswerJson::Integer(sold, "product_type") == 1) {
        who.tickets.push_back({{"amenityLabel", sold.value("amenity_label", sold.value("name", order.productId))},
                               {"ticketEndDatetime", historyDateText(now + Days(TicketDays))}});
    }
    // This is what keeps Submit and RestoreOrders from crediting the order again.
    order.state = OrderState::Done;
}

nlohmann::json LocalShop::orderRecord(const std::string& orderId, const OrderEntry& order) {
    return {{"order_id", orderId}, {"product_id", order.productId}};
}

}  // namespace QuentaGameLib
