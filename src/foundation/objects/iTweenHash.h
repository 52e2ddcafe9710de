/*
 * Declares the options a tween can be given and the keys they go under. A caller fills an Options
 * record and hands it to Create, which returns the table with the members that were set. Members
 * start empty, and emptiness alone marks an option as not given.
 */
#pragma once

#include <any>
#include <string_view>

#include "engine/tween/TweenTable.h"

namespace Brevant::Tweening {

// Builds the named argument table of a tween from the options given: a key for each value that is set,
// none for the rest, so the tween applies its own default. Values pass untouched; their meaning (seconds
// for "time", a callback for "oncomplete", ...) is the tween's.
//     iTweenHash::Create({.time = 0.3f, .delay = 0.1f})
class iTweenHash {
public:
    // An aggregate without constructors, which is what permits the designated initialisers shown
    // above. C++20 requires those in declaration order, .time before .delay, so moving a member
    // can break callers. A std::any is read back by its exact type, and nothing here converts:
    // 0.3f is held as a float, 0.3 as a double and 1 as an int.
    struct Options {
        // A literal such as "fade" is held as a const char*; pass std::string("fade") to hold a
        // string.
        std::any name;
        std::any audioclip;
        std::any audiosource;
        std::any amount;
        std::any volume;
        std::any pitch;
        std::any time;
        std::any delay;
        std::any easetype;
        std::any looptype;
        // The callback, its target and its params are separate options: Create adds whichever are
        // set and does not check that they belong together. The same goes for onupdate and
        // oncomplete.
        std::any onstart;
        std::any onstarttarget;
        std::any onstartparams;
        std::any onupdate;
        std::any onupdatetarget;
        std::any onupdateparams;
        std::any oncomplete;
        std::any oncompletetarget;
        std::any oncompleteparams;
        std::any ignoretimescale;
        std::any color;
        std::any r;
        std::any g;
        std::any b;
        std::any a;
        std::any NamedColorValue;
        std::any includechildren;
        std::any alpha;
        std::any looktarget;
        std::any axis;
        std::any speed;
        std::any x;
        std::any y;
        std::any z;
        std::any orienttopath;
        std::any looktime;
        std::any space;
        std::any lookahead;
        std::any islocal;
        // No option excludes another here: position and path given together both go into the
        // table.
        std::any position;
        std::any movetopath;
        // The one option without an ArgName constant below; the field array spells its key out as
        // a literal.
        std::any path;
        std::any scale;
        std::any to;
        std::any from;
    };

    // Each constant spells its member's name exactly, case included. Being constexpr, they can
    // fill the constant field array, and they view literals, so they stay valid for the whole run.
    // Changing a text changes the key the tween is given.
    static constexpr std::string_view ArgName_name = "name";
    static constexpr std::string_view ArgName_audioclip = "audioclip";
    static constexpr std::string_view ArgName_audiosource = "audiosource";
    static constexpr std::string_view ArgName_amount = "amount";
    static constexpr std::string_view ArgName_volume = "volume";
    static constexpr std::string_view ArgName_pitch = "pitch";
    static constexpr std::string_view ArgName_time = "time";
    static constexpr std::string_view ArgName_delay = "delay";
    static constexpr std::string_view ArgName_easetype = "easetype";
    static constexpr std::string_view ArgName_looptype = "looptype";
    static constexpr std::string_view ArgName_onstart = "onstart";
    static constexpr std::string_view ArgName_onstarttarget = "onstarttarget";
    static constexpr std::string_view ArgName_onstartparams = "onstartparams";
    static constexpr std::string_view ArgName_onupdate = "onupdate";
    static constexpr std::string_view ArgName_onupdatetarget = "onupdatetarget";
    static constexpr std::string_view ArgName_onupdateparams = "onupdateparams";
    static constexpr std::string_view ArgName_oncomplete = "oncomplete";
    static constexpr std::string_view ArgName_oncompletetarget = "oncompletetarget";
    static constexpr std::string_view ArgName_oncompleteparams = "oncompleteparams";
    static constexpr std::string_view ArgName_ignoretimescale = "ignoretimescale";
    static constexpr std::string_view ArgName_color = "color";
    static constexpr std::string_view ArgName_r = "r";
    static constexpr std::string_view ArgName_g = "g";
    static constexpr std::string_view ArgName_b = "b";
    static constexpr std::string_view ArgName_a = "a";
    // The one key with capital letters, so code that compares keys as text has to keep them.
    static constexpr std::string_view ArgName_NamedColorValue = "NamedColorValue";
    static constexpr std::string_view ArgName_includechildren = "includechildren";
    static constexpr std::string_view ArgName_alpha = "alpha";
    static constexpr std::string_view ArgName_looktarget = "looktarget";
    static constexpr std::string_view ArgName_axis = "axis";
    static constexpr std::string_view ArgName_speed = "speed";
    static constexpr std::string_view ArgName_x = "x";
    static constexpr std::string_view ArgName_y = "y";
    static constexpr std::string_view ArgName_z = "z";
    static constexpr std::string_view ArgName_orienttopath = "orienttopath";
    static constexpr std::string_view ArgName_looktime = "looktime";
    static constexpr std::string_view ArgName_space = "space";
    static constexpr std::string_view ArgName_lookahead = "lookahead";
    static constexpr std::string_view ArgName_islocal = "islocal";
    static constexpr std::string_view ArgName_position = "position";
    static constexpr std::string_view ArgName_movetopath = "movetopath";
    static constexpr std::string_view ArgName_scale = "scale";
    static constexpr std::string_view ArgName_to = "to";
    static constexpr std::string_view ArgName_from = "from";

    // The record is only read during the call, so a temporary written in the argument list will
    // do. With nothing set, no key is added.
    static Engine::TweenTable Create(const Options& options);
};

}  // namespace Brevant::Tweening
