/*
 * Puts saving and window restoring through failures and checks that the last good state survives.
 * The saving cases call WriteSafely in child processes, which can be killed or limited without
 * touching the test run, and the parent then reads what is on disk. The window case feeds one
 * window a series of bad files.
 */
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/System/Files.h"
#include "engine/System/HeadlessWindow.h"
#include "engine/System/WindowFile.h"
#include "tests/Support/Folders.h"

namespace {

using namespace Engine;

TEST(Files, AProcessKilledWhileSavingLeavesTheOldFileOrTheNew) {
    const Testing::TemporaryFolder folder;
    // Different lengths and letters make a partial or mixed file match neither text.
    const std::string older(900'000, 'o');
    const std::string newer(700'000, 'n');
    const std::string path = folder.Write("save", older);
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        while (saver == 0) {  // NOLINT(bugprone-infinite-loop): the child saves until it is killed.
            Files::WriteSafely(path, newer);
            Files::WriteSafely(path, older);
        }
        // The delay grows from 500 to 500 + 370 * 24 = 9380 microseconds, so the kills fall at
        // different moments of a save.
        usleep(500 + 370 * round);
        kill(saver, SIGKILL);
        // Once the child is reaped, nothing writes to the file during the read.
        waitpid(saver, nullptr, 0);
        const std::string left = Files::Read(path);
        ASSERT_TRUE(left == older || left == newer) << left.size() << " bytes in round " << round;
    }
}

[[noreturn]] void SaveOntoAFullDisk(const std::string& path) {
    const rlimit fourBytes{4, 4};
    // Writing past the limit raises this signal, which would end the process; ignored, it lets the
    // write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    try {
        Files::WriteSafely(path, "far more than fits");
    } catch (const std::system_error&) {
        _exit(0);
    }
    _exit(1);
}

TEST(Files, AFullDiskFailsTheSaveAndLeavesOnlyTheOldFile) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.Write("save", "old");
    EXPECT_EXIT(SaveOntoAFullDisk(path), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Files::Read(path), "old");
    // A single entry shows that no temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(WindowFile, BringsBackTheWindowUnlessItIsDamagedOrTooLargeForTheDisplay) {
    const Testing::TemporaryFolder folder;
    HeadlessWindow lastRun;
    lastRun.SetResolution({1280, 720}, FullScreenMode::ExclusiveFullScreen);
    const std::string path = folder.Write("window", "");
    WindowFile::Save(lastRun, path);

    HeadlessWindow window;
    WindowFile::Restore(window, path);
    for (const char* text : {"", "800 six", "800 600 9", "800 600 -1", "-800 600 3", "3840 2160 3"}) {
        WindowFile::Restore(window, folder.Write("window", text));
        // The same window is used throughout, so a refused file must leave what the good one set.
        EXPECT_EQ(window.Size(), lastRun.Size()) << text;
        EXPECT_EQ(window.Mode(), lastRun.Mode()) << text;
    }
}

}  // namespace
