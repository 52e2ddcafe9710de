/*
 * Keeps the pulse count in a record of the current session, placed in the Device stage, so Pulse
 * and PulseCount share it.
 */
#include "engine/device/Vibration.h"

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct VibrationRecord {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    int pulses = 0;
};

}  // namespace

void Vibration::Pulse() {
    ++Session::Current().Get<VibrationRecord>().pulses;
}

int Vibration::PulseCount() {
    return Session::Current().Get<VibrationRecord>().pulses;
}

}  // namespace Engine
