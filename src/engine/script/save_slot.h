#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The scripts' variables: numbers by name that last as long as the runtime, and are 0 until set. Those that
/// were set as saved come back in the next run as they were at the last `Save`.
class SaveSlot {
public:
    static SaveSlot& Current();

    SaveSlot();

    float Get(std::string_view name) const;
    /// Once saved, a variable stays so.
    void Set(const std::string& name, float value, bool saved = false);
    /// Writes to the stored settings, and leaves their flush to the caller.
    void Save() const;
    /// Forgets every variable, also in the stored settings.
    void Clear();

private:
    struct Variable {
        float value = 0;
        bool saved = false;
    };

    std::map<std::string, Variable, std::less<>> _variables;
};

}  // namespace engine
