// The real program, as a player starts it.
#include <csignal>
#include <fstream>

#include "app/application.h"
#include "engine/storage/files.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// In a window 480 high the button covers (320, 70). A click hides it, so that pixel turns from the
// button's red to the camera's green.
constexpr std::string_view ButtonScene = R"(
- name: Camera
  components: [Camera: {background: Color, backgroundColor: "#00FF00"}]
- name: Canvas
  components: [Canvas]
  children:
    - name: Button
      rect: {anchor: top, at: [0, -120], size: 120}
      image: {color: "#FF0000"}
      button: {onClick: {call: SetActive, with: false}}
)";

/// The fixture's own runtime only lends its folder.
class PlayerTest : public EngineTest {
protected:
    // env drops the caller's display settings first and then applies the assignments in order, so
    // a game finds a display only if the test passes one in environment, whose entries also win
    // over the defaults set here.
    ChildProcess Start(const Words& environment, const Words& options) {
        Words command{"env",
                      "-u",
                      "DISPLAY",
                      "-u",
                      "WAYLAND_DISPLAY",
                      "-u",
                      "SDL_VIDEODRIVER",
                      "XDG_RUNTIME_DIR=" + setup.dataFolder.string(),
                      "SDL_AUDIODRIVER=none"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.insert(command.end(), {program, "--data-dir", setup.dataFolder / "data"});
        command.insert(command.end(), options.begin(), options.end());
        return {command, NewOutput()};
    }

    // The whole output must match, so a second line fails. The reason goes into the pattern
    // unescaped and is read as a regular expression: the dot in "OpenGL ES 3.0" matches any
    // character.
    void ExpectRefusal(const Words& environment, const Words& options, const char* reason) {
        ChildProcess game = Start(environment, options);
        EXPECT_GT(game.Wait(), 0) << reason;
        EXPECT_THAT(game.Output(), testing::MatchesRegex(fmt::format("legwork: [^\n]*{}[^\n]*\n", reason)));
    }

    /// Starts an X server whose screen can be read from a file, and returns the setting that names it.
    std::string StartDisplay() {
        // With -displayfd the server picks a free number itself and writes it to its output, and
        // -noreset keeps it from starting over when its last client leaves.
        _server.emplace(
            Words{"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x480x24", ScreenWidth),
                  "-nolisten", "tcp", "-noreset", "-fbdir", setup.dataFolder},
            NewOutput());
        // The loop below leaves the display's number here. It skips other lines by their first
        // character; an empty line gives the terminating zero, which is no digit.
        std::string number;
        EXPECT_TRUE(Eventually([&] {
            std::istringstream lines(_server->Output());
            while (std::getline(lines, number)) {
                if (std::isdigit(number[0])) return true;
            }
            return false;
        })) << _server->Output();
        return "DISPLAY=:" + number;
    }

    /// 0xRRGGBB. The pixels are the end of the server's file.
    std::uint32_t ScreenPixel(int x, int y) const {
        std::ifstream screen(setup.dataFolder / "Xvfb_screen0", std::ios::binary);
        // Counting from the end makes the size of the file's header irrelevant: (639, 479) gives 4
        // * (-640 + 639) = -4, the last pixel. A failed read leaves 0, which is black.
        screen.seekg(std::streamoff{4} * ((y - 480) * ScreenWidth + x), std::ios::end);
        std::uint32_t pixel = 0;
        screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
        return pixel & 0xFFFFFF;
    }

    /// Installs a copy of the game that starts with another scene.
    void InstallWith(std::string_view firstScene) {
        fs::copy(app::AssetsFolder(), setup.dataFolder / "assets", fs::copy_options::recursive);
        ReplaceFile(setup.dataFolder / "assets/scenes/Run.yaml", firstScene);
        fs::copy(program, setup.dataFolder);
        // Later calls of Start run the copy, so the install has to come before them.
        program = setup.dataFolder / "legwork";
    }

    // The server, the game and the click can run side by side, so each writes to a file of its
    // own.
    fs::path NewOutput() { return setup.dataFolder / fmt::format("output{}", ++_outputs); }

    static constexpr int ScreenWidth = 640;

    fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("legwork");

private:
    int _outputs = 0;
    std::optional<ChildProcess> _server;
};

TEST_F(PlayerTest, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir"}, {"--version", "legwork "}}) {
        ChildProcess game = Start({}, {option});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(text));
    }
}

TEST_F(PlayerTest, WhatKeepsItFromStartingIsOneLineAndAFailure) {
    ExpectRefusal({}, {"--fast"}, "unknown option '--fast'");
    ExpectRefusal({}, {"--seed"}, "needs a value");
    ExpectRefusal({}, {"--seed", "12x"}, "whole number");
    ExpectRefusal({}, {"--size", "540x0"}, "WIDTHxHEIGHT");
    ExpectRefusal({}, {}, "no display");
    ExpectRefusal({"SDL_VIDEODRIVER=dummy"}, {}, "OpenGL ES 3.0");
}

TEST_F(PlayerTest, ItShowsItsPictureTakesAClickRefusesATwinAndQuitsOnSigterm) {
    const std::string display = StartDisplay();
    InstallWith(ButtonScene);
    ChildProcess game = Start({display}, {"--size", "640x480"});
    ASSERT_TRUE(Eventually([&] { return ScreenPixel(320, 70) == 0xFF0000; })) << game.Output();
    // The left edge of the game lies between columns 130 and 150: the one is in the bar, the other
    // shows the background.
    EXPECT_TRUE(Eventually([&] { return ScreenPixel(150, 400) == 0x00FF00; }));
    EXPECT_NE(ScreenPixel(130, 400), 0x00FF00u) << "a wide window has bars beside the game";

    ChildProcess click({"env", display, "xdotool", "mousemove", "320", "70", "click", "1"}, NewOutput());
    ASSERT_EQ(click.Wait(), 0) << click.Output();
    // xdotool can end before the game has drawn what the click did, so this has to wait too.
    EXPECT_TRUE(Eventually([&] { return ScreenPixel(320, 70) == 0x00FF00; }));

    ExpectRefusal({display}, {}, "already");

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

}  // namespace
}  // namespace engine
