// What the start-up programs print as they quit. A header alone, so that the bare window links nothing of
// ours.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

/// As "peak N" in kilobytes, the most that this process has had in memory.
inline void PrintPeakMemory() {
    FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    while (status && std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::printf("peak %ld\n", std::strtol(line + 6, nullptr, 10));
    }
    if (status) std::fclose(status);
    std::fflush(stdout);
}
