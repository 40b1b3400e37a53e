// `keno --headless --screenshot FILE`: the picture of the last frame, or exit code 3 and the
// reason when it cannot be made.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/keno_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// One run of the program: what it is given, and what must come back as exit code, standard error
// and picture file.
struct Case {
    const char* what;
    std::string journal;  // frames of input; empty: none
    const char* picture;  // relative to the test's folder
    // Passed as --frames. The exit case asks for 100 but presses the exit button at frame 5, so
    // the run ends before the frame to be pictured and must give 3.
    int frames;
    int exitCode;
    const char* message;  // expected on standard error; empty: nothing
};

TEST(ScreenshotOption, SavesTheLastFrameOrSaysWhyNot) {
    const Case cases[] = {
        {"the lobby", "", "lobby.png", 2, 0, ""},
        {"a folder that does not exist", "", "missing/shot.png", 2, 3, "cannot save the picture"},
        {"the exit button before the last frame", "5 press 872 576\n6 release\n", "exit.png", 100,
         3, "before the frame of the picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so no save data or picture of an earlier case can satisfy a
        // later one.
        TempFolder folder;
        std::string replay;
        if (!c.journal.empty()) {
            // The stream is a temporary, closed at the end of this statement, so the whole journal
            // is on disk before the program reads it.
            std::ofstream(folder.file("input.journal")) << "seed 1\n" << c.journal;
            replay = " --replay " + folder.file("input.journal").string();
        }
        // Nothing creates the folder "missing", so in that case the save itself has to fail.
        const fs::path picture = folder.file(c.picture);
        const fs::path err = folder.file("err.txt");
        const std::string command = testing_support::kenoProgram().string() +
                                    " --headless --data-dir " + folder.file("data").string() +
                                    replay + " --frames " + std::to_string(c.frames) +
                                    " --screenshot " + picture.string() + " 2>" + err.string();
        // The result is a wait status, not the exit code: the code may be taken from it only once
        // WIFEXITED holds.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        std::ifstream in(err);
        const std::string said(std::istreambuf_iterator<char>(in), {});
        if (*c.message) {
            EXPECT_NE(said.find(c.message), std::string::npos) << said;
        }

        // A failed run must leave no file at the picture's path, and there is then nothing to
        // load.
        if (c.exitCode != 0) {
            EXPECT_FALSE(fs::exists(picture));
            continue;
        }
        SDL_Surface* shot = IMG_Load(picture.c_str());
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        EXPECT_EQ(shot->w, 960);
        EXPECT_EQ(shot->h, 640);
        SDL_FreeSurface(shot);
    }
}

// The picture is of the screen on show at that frame: the lobby and the game screen differ.
TEST(ScreenshotOption, ShowsTheScreenOfTheLastFrame) {
    TempFolder folder;
    std::ofstream(folder.file("play.journal")) << "seed 1\n2 press 480 468\n3 release\n";
    // The name picks both the data folder and the picture, so the two runs share no save. The
    // caller frees the surface, which is null when the picture cannot be loaded; the asserts below
    // catch that.
    auto shoot = [&](const std::string& name, int frames, bool play) {
        const std::string command =
            testing_support::kenoProgram().string() + " --headless --data-dir " +
            folder.file(name).string() +
            (play ? " --replay " + folder.file("play.journal").string() : std::string()) +
            " --frames " + std::to_string(frames) + " --screenshot " +
            folder.file(name + ".png").string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        return IMG_Load(folder.file(name + ".png").c_str());
    };
    SDL_Surface* lobby = shoot("lobby", 10, false);
    SDL_Surface* game = shoot("game", 10, true);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(game, nullptr);
    // The same format and pitch let the bytes be compared one to one by offset.
    ASSERT_EQ(lobby->format->format, game->format->format);
    ASSERT_EQ(lobby->pitch, game->pitch);
    long different = 0;
    const auto* a = static_cast<const Uint8*>(lobby->pixels);
    const auto* b = static_cast<const Uint8*>(game->pixels);
    // Counts differing bytes, not pixels: a pixel changed in one channel adds 1.
    for (int i = 0; i < lobby->pitch * lobby->h; ++i) different += a[i] != b[i];
    // At four bytes a pixel, 960 x 640 makes 2,457,600 bytes, so more than 614,400 must differ.
    EXPECT_GT(different, lobby->pitch * lobby->h / 4);  // most of the screen changes
    SDL_FreeSurface(lobby);
    SDL_FreeSurface(game);
}

}  // namespace
