/*
 * Turns a stored class into text and back, with the code for each field type chosen at compile
 * time. Writing, reading and fingerprinting are three recursive walks over the same types, done by
 * write, read and describe. They have to stay in step: a newly supported field type needs a branch
 * in all three, and a changed binary form under an unchanged description would let old bytes pass
 * the layout check. Reading works from the outside in, first the text, then the key and the
 * fingerprint, then the fields, and a mismatch throws instead of returning a half-read object.
 */
#pragma once

#include <msgpack.hpp>

#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "foundation/data/Base64.h"
#include "foundation/records/MsgPackFormatError.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Core::Manager {

// The text a stored object is kept as: Base64 of a MessagePack array [the class's key, the layout
// fingerprint, the object], the object being the array of every field the class lists, private ones
// included, in order (nested records likewise; lists as arrays; a missing value as nil; a date exact
// to the tick, with its kind). The fingerprint covers the names and types of the fields, so bytes
// written for another layout of the class, or for another class, never read as this one: they are an
// error, which the store's safe read turns into defaults.
class SerializeUtil {
public:
    template <StoredClass T>
    static std::string SerializeObject(const T& value) {
        msgpack::sbuffer buffer;
        Packer packer(buffer);
        // DeserializeObject checks these three elements by position, so their number and order
        // must change in both places together.
        packer.pack_array(3);
        write(packer, T::StoredKey);
        packer.pack_uint64(Layout<T>());
        write(packer, value);
        return Solvane::Base64::Encode(
            std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()));
    }

    // Throws std::invalid_argument for text that is not Base64, std::bad_cast for another class's
    // object and Solvane::Http::MsgPackFormatError for bytes cut short or of another layout.
    template <StoredClass T>
    static T DeserializeObject(std::string_view text) {
        const std::vector<std::uint8_t> bytes = Solvane::Base64::Decode(text);
        const msgpack::object_handle handle = Solvane::Http::MsgPackSerializer::Parse(bytes);
        // The parsed tree belongs to the handle, which therefore has to live until read has copied
        // the last text out of it.
        const msgpack::object& root = handle.get();
        // The members of via share one storage, so each type is tested before its member is read;
        // the order of these conditions matters.
        if (root.type != msgpack::type::ARRAY || root.via.array.size != 3 ||
            root.via.array.ptr[0].type != msgpack::type::STR) {
            throw Solvane::Http::MsgPackFormatError("not a stored object");
        }
        const msgpack::object& key = root.via.array.ptr[0];
        // The key is compared before the fingerprint, so an object of another class ends in
        // std::bad_cast whatever its layout.
        if (std::string_view(key.via.str.ptr, key.via.str.size) != T::StoredKey) {
            throw std::bad_cast();
        }
        const msgpack::object& layout = root.via.array.ptr[1];
        if (layout.type != msgpack::type::POSITIVE_INTEGER || layout.via.u64 != Layout<T>()) {
            throw Solvane::Http::MsgPackFormatError(std::string(T::StoredKey) +
                                                    " was stored in another layout");
        }
        // T needs a default constructor; read then overwrites each listed field, while unlisted
        // ones keep their initial values.
        T value;
        read(root.via.array.ptr[2], value);
        return value;
    }

    // The fingerprint of T's layout.
    template <class T>
    static constexpr std::uint64_t Layout() {
        // Depends on the type alone and starts from the fields, not from T's own name: two classes
        // with the same fields share a fingerprint, and only the stored key tells them apart.
        Hash hash;
        describe<T>(hash);
        return hash.value;
    }

private:
    // Only std::vector and std::list count as lists. The tag goes into the fingerprint, so
    // changing a field from one to the other makes older entries unreadable although both are
    // written as the same kind of array.
    template <class V>
    struct Listed {
        static constexpr bool Value = false;
    };
    template <class E, class A>
    struct Listed<std::vector<E, A>> {
        static constexpr bool Value = true;
        static constexpr std::string_view Tag = "vector";
        using Element = E;
    };
    template <class E, class A>
    struct Listed<std::list<E, A>> {
        static constexpr bool Value = true;
        static constexpr std::string_view Tag = "list";
        using Element = E;
    };
    template <class V>
    struct IsOptional : std::false_type {};
    template <class V>
    struct IsOptional<std::optional<V>> : std::true_type {};

    // A date is its ticks with its kind in the two top bits, as the platform's own date keeps it.
    static constexpr int kKindShift = 62;

    // The stored form is the store's own, read back by msgpack-cxx, so it is written with msgpack-cxx's
    // packer as well: the server's legacy text headers play no part in it.
    using Packer = msgpack::packer<msgpack::sbuffer>;

    template <class V>
    static void write(Packer& packer, const V& value) {
        // bool is an integral type too, so it has to be tested before the integer branches.
        if constexpr (std::is_same_v<V, bool>) {
            value ? packer.pack_true() : packer.pack_false();
        } else if constexpr (std::is_enum_v<V>) {
            write(packer, static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
            // The width picks only the packer call; msgpack-cxx still writes the shortest form
            // that holds the value, so a 5 takes one byte from either call.
            if constexpr (sizeof(V) <= 4) {
                packer.pack_int32(value);
            } else {
                packer.pack_int64(value);
            }
        } else if constexpr (std::is_integral_v<V>) {
            if constexpr (sizeof(V) <= 4) {
                packer.pack_uint32(value);
            } else {
                packer.pack_uint64(value);
            }
        } else if constexpr (std::is_same_v<V, float>) {
            packer.pack_float(value);
        } else if constexpr (std::is_same_v<V, double>) {
            packer.pack_double(value);
        } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
            packer.pack_str(static_cast<std::uint32_t>(value.size()));
            packer.pack_str_body(value.data(), static_cast<std::uint32_t>(value.size()));
        } else if constexpr (std::is_same_v<V, Solvane::DateTime>) {
            // The ticks must leave the two top bits clear, or they would run into the kind.
            packer.pack_uint64(static_cast<std::uint64_t>(value.Ticks()) |
                               (static_cast<std::uint64_t>(value.Kind()) << kKindShift));
        } else if constexpr (std::is_same_v<V, Solvane::TimeSpan>) {
            packer.pack_int64(value.Ticks());
        } else if constexpr (IsOptional<V>::value) {
            // A present value is written bare, with no marker of its own; only nil stands for a
            // missing one.
            if (value) {
                write(packer, *value);
            } else {
                packer.pack_nil();
            }
        } else if constexpr (Listed<V>::Value) {
            using E = typename Listed<V>::Element;
            packer.pack_array(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value) {
                // The cast makes the call deduce E itself even where iteration yields a proxy, as
                // std::vector<bool> may do.
                write(packer, static_cast<const E&>(element));
            }
        } else if constexpr (Solvane::Record<V>) {
            packer.pack_array(static_cast<std::uint32_t>(Solvane::FieldCount<V>()));
            // Fields carry no names in the bytes; their place in the class's list is all that
            // links a value to its field, and read walks the same list.
            Solvane::ForEachField<V>([&](const auto& field) { write(packer, value.*field.pointer); });
        } else {
            // The condition depends on V, so it fails only when a type reaches this branch, not
            // whenever the header is included.
            static_assert(sizeof(V) == 0, "no stored form for this type");
        }
    }

    // The inverse of write. A throw can leave value partly filled, which does no harm in
    // DeserializeObject because its local object is dropped with the exception.
    template <class V>
    static void read(const msgpack::object& object, V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            expect(object, msgpack::type::BOOLEAN);
            value = object.via.boolean;
        } else if constexpr (std::is_enum_v<V>) {
            // Only the range of the underlying type is checked; a number that matches no
            // enumerator is still accepted.
            std::underlying_type_t<V> raw{};
            read(object, raw);
            value = static_cast<V>(raw);
        } else if constexpr (std::is_integral_v<V>) {
            value = integer<V>(object);
        } else if constexpr (std::is_floating_point_v<V>) {
            value = static_cast<V>(number(object));
        } else if constexpr (std::is_same_v<V, std::string>) {
            expect(object, msgpack::type::STR);
            value.assign(object.via.str.ptr, object.via.str.size);
        } else if constexpr (std::is_same_v<V, Solvane::DateTime>) {
            value = date(integer<std::uint64_t>(object));
        } else if constexpr (std::is_same_v<V, Solvane::TimeSpan>) {
            value = Solvane::TimeSpan(integer<std::int64_t>(object));
        } else if constexpr (IsOptional<V>::value) {
            if (object.type == msgpack::type::NIL) {
                value.reset();
            } else {
                // emplace creates a default value inside the optional and returns a reference to
                // it, so it is filled in place.
                read(object, value.emplace());
            }
        } else if constexpr (Listed<V>::Value) {
            using E = typename Listed<V>::Element;
            expect(object, msgpack::type::ARRAY);
            const msgpack::object_array& array = object.via.array;
            // The elements of std::vector<bool> are proxies that cannot bind to a bool&, so that
            // vector, like std::list, is filled through a local element and push_back.
            if constexpr (std::is_same_v<V, std::vector<E>> && !std::is_same_v<E, bool>) {
                value.resize(array.size);
                for (std::uint32_t i = 0; i < array.size; ++i) {
                    read(array.ptr[i], value[i]);
                }
            } else {
                value.clear();
                for (std::uint32_t i = 0; i < array.size; ++i) {
                    E element{};
                    read(array.ptr[i], element);
                    value.push_back(std::move(element));
                }
            }
        } else if constexpr (Solvane::Record<V>) {
            expect(object, msgpack::type::ARRAY);
            // Without this check a shorter array would be read past its end below. The fingerprint
            // describes the class, not the bytes that follow it, so the count is tested for each
            // record, nested ones too.
            if (object.via.array.size != Solvane::FieldCount<V>()) {
                throw Solvane::Http::MsgPackFormatError("a stored record has another number of fields");
            }
            std::uint32_t index = 0;
            Solvane::ForEachField<V>(
                [&](const auto& field) { read(object.via.array.ptr[index++], value.*field.pointer); });
        } else {
            static_assert(sizeof(V) == 0, "no stored form for this type");
        }
    }

    // msgpack marks integers by sign, not by the type they were written from, so a signed field
    // holding 5 comes back as POSITIVE_INTEGER and -5 as NEGATIVE_INTEGER. Each is checked against
    // the range of I: for an 8-bit signed field 127 passes and 200 throws.
    template <class I>
    static I integer(const msgpack::object& object) {
        if (object.type == msgpack::type::POSITIVE_INTEGER &&
            object.via.u64 <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            return static_cast<I>(object.via.u64);
        }
        if constexpr (std::is_signed_v<I>) {
            if (object.type == msgpack::type::NEGATIVE_INTEGER &&
                object.via.i64 >= static_cast<std::int64_t>(std::numeric_limits<I>::min())) {
                return static_cast<I>(object.via.i64);
            }
        }
        throw Solvane::Http::MsgPackFormatError("a stored integer does not fit its field");
    }

    static void expect(const msgpack::object& object, msgpack::type::object_type type) {
        if (object.type != type) {
            wrongKind(object);
        }
    }
    // The noreturn mark is what lets number end in its default case without returning a value.
    [[noreturn]] static void wrongKind(const msgpack::object& object);
    // msgpack-cxx's packer writes a float or double that holds a whole number as an integer.
    static double number(const msgpack::object& object) {
        switch (object.type) {
            case msgpack::type::FLOAT32:
            case msgpack::type::FLOAT64:
                // msgpack-cxx unpacks both float widths into f64, so one member serves the two
                // cases.
                return object.via.f64;
            case msgpack::type::POSITIVE_INTEGER:
                return static_cast<double>(object.via.u64);
            case msgpack::type::NEGATIVE_INTEGER:
                return static_cast<double>(object.via.i64);
            default:
                wrongKind(object);
        }
    }
    static Solvane::DateTime date(std::uint64_t packed);

    // FNV-1a over the descriptions, each closed by a byte no description holds.
    struct Hash {
        // The usual 64-bit FNV starting value. Changing it, the multiplier below or any
        // description text changes the fingerprints, and entries already stored stop being
        // readable.
        std::uint64_t value = 14695981039346656037ull;
        constexpr void Mix(std::string_view text) {
            for (char c : text) {
                // Plain char is signed on some platforms; the cast gives the same bytes, and so
                // the same fingerprint, on all of them.
                step(static_cast<unsigned char>(c));
            }
            // The closing byte keeps neighbouring texts apart: "ab" then "c" hashes differently
            // from "a" then "bc".
            step(0xff);
        }
        constexpr void step(unsigned char byte) {
            value ^= byte;
            // The product wraps modulo 2^64, which is defined for unsigned arithmetic and allowed
            // in a constant expression.
            value *= 1099511628211ull;
        }
    };

    template <class V>
    static constexpr void sized(Hash& hash, std::string_view kind) {
        // The size becomes one digit, so a 4-byte signed integer is described as "int" and "4", an
        // 8-byte one as "int" and "8".
        const char size[] = {static_cast<char>('0' + sizeof(V)), '\0'};
        hash.Mix(kind);
        hash.Mix(std::string_view(size, 1));
    }

    template <class V>
    static constexpr void describe(Hash& hash) {
        if constexpr (std::is_same_v<V, bool>) {
            hash.Mix("bool");
        } else if constexpr (std::is_enum_v<V>) {
            // Only the size of an enum counts. Renumbering its enumerators leaves the fingerprint
            // as it was, and old entries then read with the new meanings.
            sized<V>(hash, "enum");
        } else if constexpr (std::is_integral_v<V>) {
            sized<V>(hash, std::is_signed_v<V> ? "int" : "uint");
        } else if constexpr (std::is_floating_point_v<V>) {
            sized<V>(hash, "float");
        } else if constexpr (std::is_same_v<V, std::string>) {
            hash.Mix("text");
        } else if constexpr (std::is_same_v<V, Solvane::DateTime>) {
            hash.Mix("date");
        } else if constexpr (std::is_same_v<V, Solvane::TimeSpan>) {
            hash.Mix("span");
        } else if constexpr (IsOptional<V>::value) {
            // The wrapper is mixed before its content: an optional 4-byte integer gives
            // "optional", "int", "4", so making a field optional changes the layout.
            hash.Mix("optional");
            describe<typename V::value_type>(hash);
        } else if constexpr (Listed<V>::Value) {
            hash.Mix(Listed<V>::Tag);
            describe<typename Listed<V>::Element>(hash);
        } else if constexpr (Solvane::Record<V>) {
            // The braces mark where a nested record begins and ends, so moving a field across that
            // border changes the fingerprint even if the sequence of fields stays the same.
            hash.Mix("{");
            Solvane::ForEachField<V>([&](const auto& field) {
                // The name counts as well as the type: renaming a field, or reordering the list,
                // turns existing entries into another layout.
                hash.Mix(field.name);
                describe<typename std::decay_t<decltype(field)>::MemberType>(hash);
            });
            hash.Mix("}");
        } else {
            static_assert(sizeof(V) == 0, "no stored form for this type");
        }
    }
};

}  // namespace Brevant::Core::Manager
