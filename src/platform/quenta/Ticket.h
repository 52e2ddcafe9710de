#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// A pass the player bought and until when it runs ("amenityLabel", "ticketEndDatetime").
struct Ticket {
    std::string AmenityLabel;
    std::string TicketEndDatetime;

    // The answer's "tickets", in the service's order.
    static std::vector<Ticket> ListFromJson(const nlohmann::json& answer) {
        std::vector<Ticket> tickets;
        if (auto list = answer.find("tickets"); list != answer.end() && list->is_array()) {
            for (const nlohmann::json& item : *list) {
                tickets.push_back(Ticket{AnswerJson::Text(item, "amenityLabel"),
                                         AnswerJson::Text(item, "ticketEndDatetime")});
            }
        }
        return tickets;
    }
};

}  // namespace QuentaGameLib
