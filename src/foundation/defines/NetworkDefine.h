/*
 * Splits result codes into bands by threshold, so a code is placed by comparison: 15500 is past
 * LogicNoBlock but short of LogicBlock.
 */
#pragma once

#include <cstdint>

namespace Brevant::Define {

class NetworkDefine {
public:
    // Lower bounds of the server's result-code ranges.
    enum class ErrorCode : int32_t {
        Mentenance = 2000,
        Logic = 10000,
        LogicNoBlock = 15000,
        LogicBlock = 16000,
        LogicNoNotification = 19000,
        Polling = 20000,
        DuplexTransmission = 21000,
        // Equal to DuplexTransmission, so one switch can't have a case for both.
        EternalServiceTimeOut = 21000,
        EternalServiceNoConnection = 22000,
        ClientAbnormalParameter = 40000,
        ClientCheatParameter = 41000,
        ServerBugCode = 50000,
        ServerConfigBug = 51000,
        ServerBugEternalService = 52000,
    };
};

}  // namespace Brevant::Define
