/*
 * Reads words parted by white space into notes on a step grid. Each word but a bar moves the step
 * count on by its length, which is 1 or the number after a star. A dot is a rest, a dash holds
 * what sounds, and other words must be pitches joined by plus signs. A word that cannot be read
 * throws, which ReadContent turns into a failure of the node.
 */
#include "engine/audio/score.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/content/node.h"

namespace engine {
namespace {

constexpr float ConcertA = 440;
constexpr float SoftNote = 0.5f;
constexpr int MaxRepeat = 1024;

template <class T>
bool ReadNumber(std::string_view text, T& number) {
    // The number must fill the whole text: parsing stops at the x of 12x, short of the end, and
    // that counts as a failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

[[noreturn]] void Refuse(std::string_view word) {
    throw std::invalid_argument(fmt::format("'{}' is not a note", word));
}

float Hertz(std::string_view word) {
    if (word == "x") return ConcertA;
    if (int hertz = 0; ReadNumber(word, hertz) && hertz > 0) return static_cast<float>(hertz);

    // A letter's place in this string is its semitone above C, with blanks for the black keys: E
    // is 4, F is 5.
    constexpr std::string_view Semitones = "C D EF G A B";
    if (word.size() < 2 || Semitones.find(word[0]) == std::string_view::npos) Refuse(word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    int octave = 0;
    if (!ReadNumber(word.substr(accidental ? 2 : 1), octave) || octave < 0 || octave > 9) Refuse(word);
    // A is 9 semitones above C, so A4 gives 0 and C4 gives -9, about 261.6 hertz.
    const int fromA4 = static_cast<int>(Semitones.find(word[0])) + accidental - 9 + 12 * (octave - 4);
    return ConcertA * std::exp2(static_cast<float>(fromA4) / 12);
}

}  // namespace

Score Score::Parse(std::string_view text) {
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;

        int length = 1;
        if (const size_t star = word.find('*'); star != std::string::npos) {
            if (!ReadNumber(word.substr(star + 1), length) || length < 1 || length > MaxRepeat) Refuse(word);
            word.resize(star);
        }
        if (word == "-") {
            for (Note& note : score.notes) {
                // Each note that ends here grows, so a chord is held as a whole. After a rest no
                // note ends here, and the dash is one more rest.
                if (note.step + note.length == score.steps) note.length += length;
            }
        } else if (word != ".") {
            const bool soft = word.ends_with('?');
            if (soft) word.pop_back();
            if (word.empty()) Refuse(word);
            std::istringstream chord(word);
            for (std::string pitch; std::getline(chord, pitch, '+');) {
                score.notes.push_back({score.steps, length, Hertz(pitch), soft ? SoftNote : 1});
            }
        }
        score.steps += length;
    }
    return score;
}

void Score::ReadContent(const Node& node, Loader&) {
    try {
        *this = Parse(node.AsText());
    } catch (const std::invalid_argument& error) {
        node.Fail(error.what());
    }
}

}  // namespace engine
