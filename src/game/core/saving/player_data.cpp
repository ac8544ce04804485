// The saved file in MS-NRBF: a header, the library, the record's class with its values, the list
// that it refers to, that list's array, and the end mark. One walk over this layout both writes the
// file and checks one that is read, so nothing that a file names is ever looked up or built.
#include "game/core/saving/player_data.h"

#include <bit>

namespace game {
namespace {

// These values go into the file as single bytes, so the format fixes them and they cannot be
// renumbered.
enum class RecordType : std::uint8_t {
    Header = 0,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    MessageEnd = 11,
    Library = 12,
    ArraySinglePrimitive = 15,
};
enum class MemberType : std::uint8_t { Primitive = 0, SystemClass = 3, PrimitiveArray = 7 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

constexpr std::string_view LibraryName = "Norvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view ListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

// Has the same members as Reader, so that Transfer can be instantiated with either.
class Writer {
public:
    template <class Number>
    void Field(Number& number) {
        // The argument's type sets the width in the file: an int takes four bytes, the enums above
        // take one.
        bytes.append(reinterpret_cast<const char*>(&number), sizeof(number));
    }

    void Text(std::string_view text) {
        std::size_t length = text.size();
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow: 200 becomes 0xC8, 0x01.
        for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    void VersionedName(std::string_view name) { Text(name); }

    void Items(std::vector<int>& items, int /*capacity*/, int /*size*/) {
        for (int& item : items) Field(item);
    }

    std::string bytes;
};

// Works on views into the caller's bytes and must not outlive them. Each read goes through Cut,
// which throws when too few bytes are left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    static void Require(bool condition) {
        if (!condition) throw std::runtime_error("it is not a PlayerData record");
    }

    template <class Number>
    void Field(Number& number) {
        std::memcpy(&number, Cut(sizeof(number)).data(), sizeof(number));
    }

    void Text(std::string_view text) { Require(ReadText() == text); }

    /// The version that follows the first comma may be any.
    void VersionedName(std::string_view name) {
        // The comma is part of the compared prefix, so a longer name that merely starts alike does
        // not match.
        Require(ReadText().starts_with(name.substr(0, name.find(',') + 1)));
    }

    void Items(std::vector<int>& items, int capacity, int size) {
        Require(size >= 0 && size <= capacity);
        // The array may be longer than the list: with capacity 4 and size 3, 16 bytes are cut and
        // 12 read, which leaves the reader at the next record. Cutting before the resize also
        // means that a capacity beyond the input throws before memory is taken for it.
        Reader array(Cut(static_cast<std::size_t>(capacity) * sizeof(int)));
        items.resize(size);
        for (int& item : items) array.Field(item);
    }

private:
    std::string_view Cut(std::size_t count) {
        Require(count <= _rest.size());
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    std::string_view ReadText() {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28);
            const auto byte = static_cast<std::uint8_t>(Cut(1)[0]);
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return Cut(length);
        }
    }

    std::string_view _rest;
};

template <class Stream>
void Transfer(Stream& stream, PlayerData& data) {
    // Writes constants, or reads them and demands that they match. The stream gets a copy because
    // reading overwrites it; when writing, the copy is unchanged and the comparison holds.
    const auto fixed = [&](auto... values) {
        const auto one = [&](auto expected) {
            auto value = expected;
            stream.Field(value);
            Reader::Require(value == expected);
        };
        (one(values), ...);
    };
    const auto memberNames = [&](std::initializer_list<std::string_view> names) {
        fixed(static_cast<int>(names.size()));
        for (const std::string_view name : names) stream.Text(name);
    };
    // Another writer may number the objects otherwise, as long as its references agree.
    int recordId = 1, headerId = -1, libraryId = 2, listId = 3, arrayId = 4;
    int size = static_cast<int>(data.unlockedSkinItems.size()), capacity = size, listVersion = 0;
    // Passed as a byte, since a file may hold something other than 0 or 1, which must not be
    // copied into a bool.
    std::uint8_t soundSetting = data.soundSetting;
    using enum MemberType;

    fixed(RecordType::Header);
    stream.Field(recordId);
    stream.Field(headerId);
    fixed(1, 0);  // The format's version.

    fixed(RecordType::Library);
    stream.Field(libraryId);
    stream.VersionedName(LibraryName);

    // When reading, recordId now holds what the header gave, so a header with 7 needs a record
    // with 7.
    fixed(RecordType::ClassWithMembersAndTypes, recordId);
    stream.Text("PlayerData");
    memberNames({"score", "cash", "unlockedSkinItems", "selectedSkinID", "soundSetting"});
    // One kind per member, followed by the details in the same order: Int32, Single, the list's
    // class name, Int32, Boolean. The library id closes the class description.
    fixed(Primitive, Primitive, SystemClass, Primitive, Primitive);
    fixed(PrimitiveType::Int32, PrimitiveType::Single);
    stream.VersionedName(ListName);
    fixed(PrimitiveType::Int32, PrimitiveType::Boolean, libraryId);
    stream.Field(data.score);
    stream.Field(data.cash);
    // The list is only referred to here; its own record follows and must carry the same id.
    fixed(RecordType::MemberReference);
    stream.Field(listId);
    stream.Field(data.selectedSkinID);
    stream.Field(soundSetting);
    data.soundSetting = soundSetting != 0;

    fixed(RecordType::SystemClassWithMembersAndTypes, listId);
    stream.VersionedName(ListName);
    memberNames({"_items", "_size", "_version"});
    fixed(PrimitiveArray, Primitive, Primitive);
    fixed(PrimitiveType::Int32, PrimitiveType::Int32, PrimitiveType::Int32);
    fixed(RecordType::MemberReference);
    stream.Field(arrayId);
    stream.Field(size);
    stream.Field(listVersion);

    fixed(RecordType::ArraySinglePrimitive, arrayId);
    stream.Field(capacity);
    fixed(PrimitiveType::Int32);
    stream.Items(data.unlockedSkinItems, capacity, size);

    fixed(RecordType::MessageEnd);
}

}  // namespace

std::string PlayerData::Encode() const {
    Writer writer;
    // Transfer takes a mutable record because the same walk also fills one.
    PlayerData copy = *this;
    Transfer(writer, copy);
    return writer.bytes;
}

PlayerData PlayerData::Decode(std::string_view bytes) {
    Reader reader(bytes);
    PlayerData data;
    // Throws at the first mismatch, so the caller gets a whole record or none.
    Transfer(reader, data);
    return data;
}

}  // namespace game
