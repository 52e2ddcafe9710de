#pragma once

#include <msgpack.hpp>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/records/EnumNames.h"
#include "foundation/records/MsgPackFormatError.h"
#include "foundation/records/MsgPackWriter.h"
#include "foundation/records/Record.h"
#include "foundation/records/RecordInterface.h"
#include "foundation/time/DateTime.h"

namespace Solvane::Http {

// The MessagePack form of every record of the game server's API.
//
// Writing: a record is a map keyed by field name in declaration order; a missing value (empty optional,
// null interface pointer) is nil; integers take their compact forms; float and double keep their
// precision; text goes under the legacy raw headers; an enumeration is its integer value; a date is the
// signed count of whole seconds from 1970-01-01 00:00 UTC; a field of an interface type is the array
// [full type name, map].
//
// Reading: the record's fields are first set to zero, false, empty or missing, whatever the record's
// own initialisers say; then each map entry whose key names a field fills it, and other entries are
// skipped. Nil leaves a field at zero. An enumeration must come as a member's name; a date as nil or a
// non-negative integer of at most 32 bits, read as seconds from 1970-01-01 00:00 UTC and turned into
// local time; an interface field as [name, map] with a name listed for the interface. Anything else is
// a MsgPackFormatError naming the field.
class MsgPackSerializer {
public:
    using Bytes = std::vector<std::uint8_t>;

    template <class T>
    static Bytes Pack(const T& value) {
        Bytes out;
        PackInto(out, value);
        return out;
    }

    // Appends the packed value to out, which grows once.
    template <class T>
    static void PackInto(Bytes& out, const T& value) {
        const std::size_t start = out.size();
        out.resize(start + PackedSize(value));
        PackInto(std::span(out).subspan(start), value);
    }

    // Writes the packed value into room of exactly PackedSize(value) bytes, so that a caller can keep
    // room around it (for encryption, say) in the same buffer.
    template <class T>
    static void PackInto(std::span<std::uint8_t> room, const T& value) {
        MsgPackWriter writer(room);
        write(writer, value);
    }

    // How many bytes the value packs to: a walk that writes nothing, far cheaper than the regrowth of a
    // large body's buffer that it saves.
    template <class T>
    static std::size_t PackedSize(const T& value) {
        MsgPackWriter counter;
        write(counter, value);
        return counter.Size();
    }

    // Reads one value from the start of bytes; bytes after it are ignored, as a stream reader leaves
    // them. A record must come as a map.
    template <class T>
    static T Unpack(std::span<const std::uint8_t> bytes) {
        msgpack::object_handle handle = Parse(bytes);
        const msgpack::object& root = handle.get();
        if constexpr (Record<T>) {
            if (root.type != msgpack::type::MAP) {
                throw MsgPackFormatError(Engine::TypeName(typeid(T)) + ": expected a map, got " +
                                         TypeText(root));
            }
        }
        T value{};
        try {
            read(root, value);
        } catch (const MsgPackFormatError& error) {
            throw MsgPackFormatError(Engine::TypeName(typeid(T)) + nested(error));
        }
        return value;
    }

    // The bytes as a MessagePack object tree, within limits that the length of the input sets, so that
    // a small hostile input cannot claim a huge allocation. Text and binary values in the tree point into
    // bytes rather than into copies, so bytes must outlive the tree. Throws MsgPackFormatError.
    static msgpack::object_handle Parse(std::span<const std::uint8_t> bytes);
    static std::string TypeText(const msgpack::object& object);

    // Sets every field of a record (recursively) or the value itself to zero, false, empty or missing.
    template <class T>
    static void Zero(T& value) {
        if constexpr (Record<T>) {
            ForEachField<T>([&](const auto& field) { Zero(value.*field.pointer); });
        } else {
            value = T{};
        }
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsInterfacePointer : std::false_type {};
    template <RegisteredInterface I>
    struct IsInterfacePointer<std::shared_ptr<I>> : std::true_type {};

    template <class T>
    static void write(MsgPackWriter& writer, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            writer.WriteBool(value);
        } else if constexpr (std::is_enum_v<T>) {
            writer.WriteInt(static_cast<std::int32_t>(value));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            writer.WriteInt(value);
        } else if constexpr (std::is_integral_v<T>) {
            writer.WriteUInt(value);
        } else if constexpr (std::is_same_v<T, float>) {
            writer.WriteFloat(value);
        } else if constexpr (std::is_same_v<T, double>) {
            writer.WriteDouble(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            writer.WriteString(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            writer.WriteInt(UnixSeconds(value));
        } else if constexpr (IsOptional<T>::value) {
            if (value) {
                write(writer, *value);
            } else {
                writer.WriteNil();
            }
        } else if constexpr (IsVector<T>::value) {
            writer.WriteArrayHeader(value.size());
            for (const auto& element : value) {
                write(writer, element);
            }
        } else if constexpr (IsInterfacePointer<T>::value) {
            writeInterface(writer, value);
        } else if constexpr (Record<T>) {
            writer.WriteMapHeader(FieldCount<T>());
            ForEachField<T>([&](const auto& field) {
                writer.WriteString(field.name);
                write(writer, value.*field.pointer);
            });
        } else {
            static_assert(sizeof(T) == 0, "no MessagePack form for this type");
        }
    }

    template <class I>
    static void writeInterface(MsgPackWriter& writer, const std::shared_ptr<I>& value) {
        if (!value) {
            writer.WriteNil();
            return;
        }
        const I& object = *value;
        bool written = false;
        const auto tryType = [&](const auto& known) {
            if (!written && typeid(object) == typeid(typename std::decay_t<decltype(known)>::Type)) {
                writeKnown(writer, known, object);
                written = true;
            }
        };
        std::apply([&](const auto&... known) { (tryType(known), ...); }, RecordInterface<I>::Types());
        if (!written) {
            throw MsgPackFormatError(Engine::TypeName(typeid(object)) + " is not a listed type of " +
                                     Engine::TypeName(typeid(I)));
        }
    }

    template <class Known, class I>
    static void writeKnown(MsgPackWriter& writer, const Known& known, const I& value) {
        writer.WriteArrayHeader(2);
        writer.WriteString(known.name);
        write(writer, static_cast<const typename Known::Type&>(value));
    }

    template <class T>
    static void read(const msgpack::object& object, T& value) {
        if (object.type == msgpack::type::NIL) {
            Zero(value);
            return;
        }
        if constexpr (std::is_same_v<T, bool>) {
            expect(object, msgpack::type::BOOLEAN, "a boolean");
            value = object.via.boolean;
        } else if constexpr (std::is_enum_v<T>) {
            value = readEnum<T>(object);
        } else if constexpr (std::is_integral_v<T>) {
            value = readInteger<T>(object);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(readNumber(object));
        } else if constexpr (std::is_same_v<T, std::string>) {
            expect(object, msgpack::type::STR, "text");
            value.assign(object.via.str.ptr, object.via.str.size);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            value = readDate(object);
        } else if constexpr (IsOptional<T>::value) {
            // Moved in rather than made in place: clang takes a record nested in the class that holds it
            // as an optional for one it cannot make in place.
            value.emplace(typename T::value_type{});
            read(object, *value);
        } else if constexpr (IsVector<T>::value) {
            expect(object, msgpack::type::ARRAY, "an array");
            value.clear();
            value.resize(object.via.array.size);
            for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
                try {
                    read(object.via.array.ptr[i], value[i]);
                } catch (const MsgPackFormatError& error) {
                    throw MsgPackFormatError("[" + std::to_string(i) + "]" + nested(error));
                }
            }
        } else if constexpr (IsInterfacePointer<T>::value) {
            readInterface(object, value);
        } else if constexpr (Record<T>) {
            readRecord(object, value);
        } else {
            static_assert(sizeof(T) == 0, "no MessagePack form for this type");
        }
    }

    template <Record T>
    static void readRecord(const msgpack::object& object, T& value) {
        expect(object, msgpack::type::MAP, "a map");
        Zero(value);
        constexpr std::size_t count = FieldCount<T>();
        if constexpr (count > 0) {
            // Not constant for every record: a few name their fields at run time.
            static const std::array<std::string_view, count> names = fieldNames<T>();
            constexpr std::array<FieldReader<T>, count> readers =
                fieldReaders<T>(std::make_index_sequence<count>{});
            // Keys mostly come in the order the fields are declared, so the search for a key starts at the
            // field after the one matched last and goes round once: a large table's rows then cost one
            // comparison a key instead of one for each field before it.
            std::size_t next = 0;
            const msgpack::object_map& map = object.via.map;
            for (std::uint32_t i = 0; i < map.size; ++i) {
                const msgpack::object& key = map.ptr[i].key;
                if (key.type != msgpack::type::STR) {
                    continue;
                }
                const std::string_view name(key.via.str.ptr, key.via.str.size);
                for (std::size_t tried = 0; tried < count; ++tried) {
                    std::size_t at = next + tried;
                    if (at >= count) {
                        at -= count;
                    }
                    if (names[at] == name) {
                        readers[at](map.ptr[i].val, value);
                        next = at + 1;
                        break;
                    }
                }
            }
        }
    }

    template <Record T>
    using FieldReader = void (*)(const msgpack::object&, T&);

    template <Record T>
    static constexpr std::array<std::string_view, FieldCount<T>()> fieldNames() {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return std::array<std::string_view, FieldCount<T>()>{FieldAt<Index>(T::RecordFields()).name...};
        }(std::make_index_sequence<FieldCount<T>()>());
    }

    template <Record T, std::size_t... Index>
    static constexpr std::array<FieldReader<T>, sizeof...(Index)> fieldReaders(
        std::index_sequence<Index...>) {
        return {&readField<T, Index>...};
    }

    template <Record T, std::size_t Index>
    static void readField(const msgpack::object& object, T& value) {
        static const auto field = FieldAt<Index>(T::RecordFields());
        try {
            read(object, value.*field.pointer);
        } catch (const MsgPackFormatError& error) {
            throw MsgPackFormatError(std::string(field.name) + nested(error));
        }
    }

    template <class I>
    static void readInterface(const msgpack::object& object, std::shared_ptr<I>& value) {
        expect(object, msgpack::type::ARRAY, "[type name, map]");
        if (object.via.array.size != 2 || object.via.array.ptr[0].type != msgpack::type::STR) {
            throw MsgPackFormatError(": expected [type name, map]");
        }
        const msgpack::object& nameObject = object.via.array.ptr[0];
        const std::string_view name(nameObject.via.str.ptr, nameObject.via.str.size);
        value.reset();
        const auto tryType = [&](const auto& known) {
            if (!value && known.name == name) {
                value = readKnown(known, object.via.array.ptr[1]);
            }
        };
        std::apply([&](const auto&... known) { (tryType(known), ...); }, RecordInterface<I>::Types());
        if (!value) {
            throw MsgPackFormatError(": type \"" + std::string(name) + "\" is not allowed here");
        }
    }

    template <class Known>
    static std::shared_ptr<typename Known::Type> readKnown(const Known&, const msgpack::object& object) {
        auto made = std::make_shared<typename Known::Type>();
        readRecord(object, *made);
        return made;
    }

    template <class E>
    static E readEnum(const msgpack::object& object) {
        expect(object, msgpack::type::STR, "a member name");
        const std::string_view name(object.via.str.ptr, object.via.str.size);
        if constexpr (NamedEnum<E>) {
            if (auto member = ParseEnum<E>(name)) {
                return *member;
            }
        }
        throw MsgPackFormatError(": \"" + std::string(name) + "\" is not a member of " +
                                 Engine::TypeName(typeid(E)));
    }

    template <std::integral T>
    static T readInteger(const msgpack::object& object) {
        if (object.type == msgpack::type::POSITIVE_INTEGER) {
            if (object.via.u64 <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return static_cast<T>(object.via.u64);
            }
        } else if (object.type == msgpack::type::NEGATIVE_INTEGER) {
            if constexpr (std::is_signed_v<T>) {
                if (object.via.i64 >= static_cast<std::int64_t>(std::numeric_limits<T>::min())) {
                    return static_cast<T>(object.via.i64);
                }
            }
        } else {
            throw MsgPackFormatError(": expected an integer, got " + TypeText(object));
        }
        throw MsgPackFormatError(": integer out of the range of " + Engine::TypeName(typeid(T)));
    }

    static void expect(const msgpack::object& object, msgpack::type::object_type type, const char* what);
    static std::string nested(const MsgPackFormatError& error);
    static double readNumber(const msgpack::object& object);
    static DateTime readDate(const msgpack::object& object);
    static std::int64_t UnixSeconds(DateTime value);
};

}  // namespace Solvane::Http
