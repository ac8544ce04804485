/*
 * Passes the arguments after the program's name to `RunPlayer` and returns its status.
 */
#include "app/player.h"

int main(int argc, char** argv) {
    return app::RunPlayer({argv + 1, argv + argc});
}
