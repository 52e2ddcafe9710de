/*
 * Turns a record of optional values into the string-keyed table a tween reads. A constant array
 * pairs each key with a pointer to the member of Options that holds its value, and Create walks it
 * once, passing on the members that are set. That array is the only link between the two, so an
 * option without a row in it would not reach the tween.
 */
#include "foundation/objects/iTweenHash.h"

#include <array>
#include <string>
#include <utility>

namespace Brevant::Tweening {
namespace {

using Field = std::any iTweenHash::Options::*;

// In the order of the options, which is the order the keys have always been listed in.
constexpr std::array<std::pair<std::string_view, Field>, 45> kFields{{
    {iTweenHash::ArgName_name, &iTweenHash::Options::name},
    {iTweenHash::ArgName_audioclip, &iTweenHash::Options::audioclip},
    {iTweenHash::ArgName_audiosource, &iTweenHash::Options::audiosource},
    {iTweenHash::ArgName_amount, &iTweenHash::Options::amount},
    {iTweenHash::ArgName_volume, &iTweenHash::Options::volume},
    {iTweenHash::ArgName_pitch, &iTweenHash::Options::pitch},
    {iTweenHash::ArgName_time, &iTweenHash::Options::time},
    {iTweenHash::ArgName_delay, &iTweenHash::Options::delay},
    {iTweenHash::ArgName_easetype, &iTweenHash::Options::easetype},
    {iTweenHash::ArgName_looptype, &iTweenHash::Options::looptype},
    {iTweenHash::ArgName_onstart, &iTweenHash::Options::onstart},
    {iTweenHash::ArgName_onstarttarget, &iTweenHash::Options::onstarttarget},
    {iTweenHash::ArgName_onstartparams, &iTweenHash::Options::onstartparams},
    {iTweenHash::ArgName_onupdate, &iTweenHash::Options::onupdate},
    {iTweenHash::ArgName_onupdatetarget, &iTweenHash::Options::onupdatetarget},
    {iTweenHash::ArgName_onupdateparams, &iTweenHash::Options::onupdateparams},
    {iTweenHash::ArgName_oncomplete, &iTweenHash::Options::oncomplete},
    {iTweenHash::ArgName_oncompletetarget, &iTweenHash::Options::oncompletetarget},
    {iTweenHash::ArgName_oncompleteparams, &iTweenHash::Options::oncompleteparams},
    {iTweenHash::ArgName_ignoretimescale, &iTweenHash::Options::ignoretimescale},
    {iTweenHash::ArgName_color, &iTweenHash::Options::color},
    {iTweenHash::ArgName_r, &iTweenHash::Options::r},
    {iTweenHash::ArgName_g, &iTweenHash::Options::g},
    {iTweenHash::ArgName_b, &iTweenHash::Options::b},
    {iTweenHash::ArgName_a, &iTweenHash::Options::a},
    {iTweenHash::ArgName_NamedColorValue, &iTweenHash::Options::NamedColorValue},
    {iTweenHash::ArgName_includechildren, &iTweenHash::Options::includechildren},
    {iTweenHash::ArgName_alpha, &iTweenHash::Options::alpha},
    {iTweenHash::ArgName_looktarget, &iTweenHash::Options::looktarget},
    {iTweenHash::ArgName_axis, &iTweenHash::Options::axis},
    {iTweenHash::ArgName_speed, &iTweenHash::Options::speed},
    {iTweenHash::ArgName_x, &iTweenHash::Options::x},
    {iTweenHash::ArgName_y, &iTweenHash::Options::y},
    {iTweenHash::ArgName_z, &iTweenHash::Options::z},
    {iTweenHash::ArgName_orienttopath, &iTweenHash::Options::orienttopath},
    {iTweenHash::ArgName_looktime, &iTweenHash::Options::looktime},
    {iTweenHash::ArgName_space, &iTweenHash::Options::space},
    {iTweenHash::ArgName_lookahead, &iTweenHash::Options::lookahead},
    {iTweenHash::ArgName_islocal, &iTweenHash::Options::islocal},
    {iTweenHash::ArgName_position, &iTweenHash::Options::position},
    {iTweenHash::ArgName_movetopath, &iTweenHash::Options::movetopath},
    {"path", &iTweenHash::Options::path},
    {iTweenHash::ArgName_scale, &iTweenHash::Options::scale},
    {iTweenHash::ArgName_to, &iTweenHash::Options::to},
    {iTweenHash::ArgName_from, &iTweenHash::Options::from},
}};

}  // namespace

// A new option needs a member in Options, a row in kFields and a larger count in the array's type.
// More rows than the count do not compile; with fewer, the tail is filled with empty keys and null
// member pointers, and reading through one of those is undefined behaviour.
Engine::TweenTable iTweenHash::Create(const Options& options) {
    Engine::TweenTable table;
    // Each key occurs once, so no value replaces another. With {.time = 0.3f, .delay = 0.1f} the
    // loop sets "time", then "delay", and skips the other 43 rows.
    for (const auto& [key, field] : kFields) {
        // The test is whether something is held, not what: false, 0.0f or a null pointer still
        // makes a key.
        if ((options.*field).has_value()) {
            // A string_view does not convert to std::string by itself, hence the explicit key. The
            // options are const, so the caller's record keeps its values and can be used again.
            table.Set(std::string(key), options.*field);
        }
    }
    return table;
}

}  // namespace Brevant::Tweening
