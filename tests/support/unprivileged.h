#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {

/// While it lives, a process that runs as root acts as nobody, whom permissions bind as they bind a player.
/// Anyone else stays who they are.
class Unprivileged {
public:
    Unprivileged() {
        if (_user == 0) {
            EXPECT_EQ(seteuid(Nobody), 0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    ~Unprivileged() {
        if (_user == 0) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

    static constexpr uid_t Nobody = 65534;

private:
    uid_t _user = geteuid();
};

}  // namespace engine
