/*
 * Makes saving fail, or kills the game in the midst of it, and checks the progress left on disk.
 * Each trial runs in a twin process that brings the trouble on itself, while this process stays
 * unharmed and inspects the shared data folder afterwards. DisturbSaving first has two saves fail,
 * which must leave the old progress alone and the game playable, and then kills the game
 * repeatedly, which must leave either the old progress or the new. A broken rule throws, so it
 * returns only when all of them held.
 */
#include "tests/playtest/Saving.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/System/Files.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/playtest/Improviser.h"
#include "tests/playtest/Twin.h"
#include "tests/playtest/Watchdog.h"

namespace Playtest {

using namespace Engine;
using Levels::SaveData::LevelProgress;
using Levels::SaveData::SaveSystem;
namespace fs = std::filesystem;

namespace {

constexpr const char* Level = "heatherby-1";
/// Fewer than any progress file has.
constexpr int BytesOfRoom = 2000;
/// What the kernel reports of a folder as a file in it is begun, written and put in place.
constexpr std::array MomentsOfASave{DN_CREATE, DN_MODIFY, DN_RENAME};

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

// Must be handed the result of the call directly, because any other call in between could
// overwrite errno.
void CheckCall(long result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
}

std::string ProgressPath() {
    return SaveSystem::GetFullSavePathForFileName(SaveSystem::ProgressFile);
}

void LimitFileSize(int bytes) {
    // Only the soft limit is lowered, and it applies to every file this process writes.
    const rlimit limit{static_cast<rlim_t>(bytes), RLIM_INFINITY};
    // By default, crossing the limit kills the process. With the signal ignored the write fails
    // with an error instead, which is what the game has to cope with.
    std::signal(SIGXFSZ, SIG_IGN);
    CheckCall(setrlimit(RLIMIT_FSIZE, &limit));
}

void FillTheDisk() {
    LimitFileSize(BytesOfRoom);
}

void ProtectTheFolder() {
    // Without write permission on the folder no file can be created or renamed in it. This is a
    // change on disk that outlives the twin, so PlayWithoutSaving takes it back.
    fs::permissions(SaveSystem::GameSavePath(), fs::perms::owner_write, fs::perm_options::remove);
    // Root would write there all the same.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    // Reads the current capabilities first, so that only the one bit is cleared and the others
    // stay. This version spreads them over two 32-bit words, and the bit in question is in the
    // first.
    CheckCall(syscall(SYS_capget, &header, capabilities.data()));
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    CheckCall(syscall(SYS_capset, &header, capabilities.data()));
}

/// Has the kernel kill this process as it returns from the system call that brings the moment about.
void DieAt(int moment) {
    // The descriptor stays open on purpose, because closing it would end the notification.
    const int folder = open(SaveSystem::GameSavePath().c_str(), O_RDONLY | O_DIRECTORY);
    // Replaces the usual signal of a notification, and so has to be set before the notification is
    // asked for.
    CheckCall(fcntl(folder, F_SETSIG, SIGKILL));
    CheckCall(fcntl(folder, F_NOTIFY, moment));
}

/// One data folder, and the runs of the game that share it.
class Ordeal {
public:
    // Puts a progress file in place, so that the first trial already has an old state to compare
    // with.
    Ordeal() { Testing::Catalogue().SaveProgress(); }

    void PlayWithoutSaving(const char* trouble, void (*causeIt)()) {
        const std::string before = Files::Read(ProgressPath());
        const Fate fate = RunInATwin([&] {
            causeIt();
            const Watchdog watchdog(_game, {"failed to save file"});
            StartAndEnter();
            _improviser.FinishLevel();
            _improviser.PlayOn();
            // The save failed, but the result must still hold in memory for the game to go on.
            Require(Testing::Level(Level).Completed() && Testing::Level("heatherby-2").Unlocked(),
                    "the result is lost");
            // Makes sure that the trouble really struck, since otherwise the trial would prove
            // nothing.
            Require(watchdog.ErrorsExcused() > 0, "no save was reported as failed");
        });
        // Comes before the checks, so that a failed one does not leave the folder read-only. After
        // the full disk it changes nothing.
        fs::permissions(SaveSystem::GameSavePath(), fs::perms::owner_write, fs::perm_options::add);
        Require(fate == Fate::Finished, "the game did not play on");
        Require(Files::Read(ProgressPath()) == before, "a failed save changed the progress on disk");
        std::cout << trouble << ": played to the result and on to the map; the old progress is untouched\n";
    }

    void KillWhileSaving(int kills) {
        int cutShort = 0;
        for (int kill = 0; kill < kills; ++kill) {
            const std::string before = Files::Read(ProgressPath());
            // Takes the moments in turn: kills 0, 1 and 2 hit the creation, the writing and the
            // renaming, and kill 3 starts over.
            const int moment = MomentsOfASave.at(static_cast<std::size_t>(kill) % MomentsOfASave.size());
            // Rolled outside the twin, whose own rolls are lost with it; inside, each trial would
            // draw from the same state.
            const int room = _dice.Range(1, static_cast<int>(before.size()));
            Require(RunInATwin([&] { PlayUntilKilled(moment, room); }) == Fate::Killed, "the game was not killed");
            if (Files::Read(ProgressPath()) == before) ++cutShort;
            RequireWholeProgress();
        }
        std::cout << Format("{0} kills while saving: {1} left the old progress and {2} the new, all whole\n", kills,
                            cutShort, kills - cutShort);
    }

private:
    void StartAndEnter() {
        _game.QuitAndStartAgain();
        _game.Enter(Level);
    }

    void PlayUntilKilled(int moment, int room) {
        const Watchdog watchdog(_game);
        // A file that is there already would not be reported as created. The other moments find it left over.
        if (moment == DN_CREATE) Files::Remove(ProgressPath() + ".tmp");
        StartAndEnter();
        // Set only once the level is entered, so that starting up is not affected. With a room of
        // 700, the write that triggers the kill leaves at most 700 bytes in the file.
        if (moment == DN_MODIFY) LimitFileSize(room);
        DieAt(moment);
        _improviser.FinishLevel();
    }

    void RequireWholeProgress() {
        const auto progress = SaveSystem::TryLoadData<LevelProgress>(SaveSystem::ProgressFile);
        Require(progress && progress->LevelSaveDatas, "the progress cannot be read");
        // The first entry is taken to be that of the level played here.
        const bool completed = progress->LevelSaveDatas->at(0).Completed;
        // Completion may come with any kill but must never go away again: once one trial has found
        // it, every later one has to find it too.
        Require(completed || !_completed, "a finished level was forgotten");
        _completed = completed;
    }

    Game _game;
    Dice _dice{1};
    Improviser _improviser{_game, _dice};
    bool _completed = false;
};

}  // namespace

bool DisturbSaving(int kills) {
    Ordeal ordeal;
    ordeal.PlayWithoutSaving("a full disk", FillTheDisk);
    ordeal.PlayWithoutSaving("a read-only folder", ProtectTheFolder);
    ordeal.KillWhileSaving(kills);
    return true;
}

}  // namespace Playtest
