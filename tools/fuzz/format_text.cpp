#include "engine/text/format.h"
#include "fuzz_target.h"

using namespace engine;

/// The first eight bytes are the number, and the rest is the format.
void Fuzz(std::string_view input) {
    double number = 0;
    std::int64_t whole = 0;
    if (input.size() < sizeof(number)) return;
    std::memcpy(&number, input.data(), sizeof(number));
    std::memcpy(&whole, input.data(), sizeof(whole));
    try {
        Format(input.substr(sizeof(number)), number, whole, TimeSpan{number}, 12.5f, "text");
    } catch (const FormatError&) {
        return;
    }
}
