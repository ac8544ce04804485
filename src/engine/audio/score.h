#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Loader;
struct Node;

/// A line of notes on a grid of equal steps, written as docs/sound.md tells: "C4 - E4+G4 . 440 x".
struct Score {
    struct Note {
        int step = 0;
        int length = 1;
        float hertz = 0;
        float loudness = 1;
    };

    /// Throws `std::invalid_argument`, naming the word that is no note.
    static Score Parse(std::string_view text);
    void ReadContent(const Node& node, Loader& loader);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace engine
