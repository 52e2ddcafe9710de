#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>

namespace AnimationTestSupport {

// One place of a valid file set to a faulty value, and what the error must name.
struct JsonFault {
    const char* pointer;
    nlohmann::json value;
    const char* named;
};

// Each fault, made in a copy of `valid`, must make `read` refuse the file with an error naming it.
inline void ExpectEachFaultRefused(const nlohmann::json& valid, std::span<const JsonFault> faults,
                                   const std::function<void(const nlohmann::json&)>& read) {
    for (const JsonFault& fault : faults) {
        nlohmann::json file = valid;
        file[nlohmann::json::json_pointer(fault.pointer)] = fault.value;
        try {
            read(file);
            ADD_FAILURE() << fault.pointer << " = " << fault.value.dump() << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(fault.named), std::string::npos) << e.what();
        }
    }
}

}  // namespace AnimationTestSupport
