/*
 * Computes the keyed hash that spreads texts over the slots of KeyIndex. The key is drawn once per
 * process and mixed into four words of state; a text is then absorbed in words of eight bytes, the
 * last of which also carries the length, and the state is folded into one number.
 */
#include "game/core/json/key_index.h"

#include <array>
#include <bit>
#include <cstring>
#include <random>

namespace game {
namespace {

/// SipHash-1-3: a hash that someone who does not know its key cannot make collide.
class SipHash {
public:
    explicit SipHash(std::array<std::uint64_t, 2> key)
        : _v{key[0] ^ 0x736f6d6570736575ull, key[1] ^ 0x646f72616e646f6dull, key[0] ^ 0x6c7967656e657261ull,
             key[1] ^ 0x7465646279746573ull} {}

    std::uint64_t operator()(std::string_view text) const {
        std::array<std::uint64_t, 4> v = _v;
        const std::size_t whole = text.size() & ~std::size_t{7};
        for (std::size_t at = 0; at < whole; at += 8) Absorb(v, Load(text.data() + at, 8));
        // At most 7 bytes are left over, so the top byte is free for the length modulo 256: 11
        // bytes give 8 whole ones, 3 left and 11 on top.
        std::uint64_t last = static_cast<std::uint64_t>(text.size()) << 56;
        last |= Load(text.data() + whole, text.size() - whole);
        Absorb(v, last);
        v[2] ^= 0xff;
        for (int round = 0; round < 3; ++round) Round(v);
        return v[0] ^ v[1] ^ v[2] ^ v[3];
    }

private:
    /// Up to 8 bytes, little-endian.
    static std::uint64_t Load(const char* bytes, std::size_t count) {
        std::uint64_t word = 0;
        // Without the cast to unsigned char, a negative char would set all the higher bits of the
        // word.
        for (std::size_t i = 0; i < count; ++i)
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        return word;
    }

    static void Absorb(std::array<std::uint64_t, 4>& v, std::uint64_t word) {
        v[3] ^= word;
        Round(v);
        v[0] ^= word;
    }

    static void Round(std::array<std::uint64_t, 4>& v) {
        v[0] += v[1];
        v[1] = std::rotl(v[1], 13) ^ v[0];
        v[0] = std::rotl(v[0], 32);
        v[2] += v[3];
        v[3] = std::rotl(v[3], 16) ^ v[2];
        v[0] += v[3];
        v[3] = std::rotl(v[3], 21) ^ v[0];
        v[2] += v[1];
        v[1] = std::rotl(v[1], 17) ^ v[2];
        v[2] = std::rotl(v[2], 32);
    }

    std::array<std::uint64_t, 4> _v;
};

SipHash DrawKey() {
    std::random_device device;
    const auto word = [&] { return (std::uint64_t{device()} << 32) | device(); };
    return SipHash({word(), word()});
}

}  // namespace

std::uint64_t KeyHash(std::string_view text) {
    // One key for the life of the process: a slot chosen under another key would not be found
    // again.
    static const SipHash hash = DrawKey();
    return hash(text);
}

}  // namespace game
