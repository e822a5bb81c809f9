/*
 * Lets seeded random input loose on the game in bouts, until the watchdog has counted the frames
 * asked for. A bout may enter a level, then rampages, and ends either in a restart or in calming
 * down and having the improviser play on, which shows whether the game still answers. A standard
 * exception from any of this ends the run as failed and is printed with the seed. Listeners on the
 * game's events keep the tallies for the closing report, and are registered again after every
 * restart.
 */
#include "tests/playtest/Monkey.h"

#include <iostream>
#include <set>

#include "engine/Data/SceneLoader.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Screenshots.h"
#include "tests/playtest/Improviser.h"
#include "tests/playtest/LevelPlayer.h"
#include "tests/playtest/Mischief.h"
#include "tests/playtest/Stage.h"
#include "tests/playtest/Watchdog.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int ShortestBout = 300;
constexpr int LongestBout = 3000;
// One bout in this many, on average, ends in a restart.
constexpr int BoutsPerRestart = 8;
constexpr int ActsPerDrawnFrame = 10;
/// A level that the monkey keeps leaving unfinished is resumed this often, and then gives way to the next.
constexpr int VisitsPerLevel = 3;

/// Alternates bouts of mischief with the question whether the game still answers.
class Monkey : public Object {
public:
    // The options are kept by reference and must outlive the monkey. The list of levels must not
    // be empty, since the first turn is drawn from it and later turns are taken modulo its size.
    Monkey(std::vector<std::string> levels, const MonkeyOptions& options)
        : _levels(std::move(levels)), _options(options), _dice(options.seed), _game(!options.shots.empty()) {
        _turn = static_cast<std::size_t>(_dice.Range(0, static_cast<int>(_levels.size())));
        Listen();
    }

    bool Run() {
        try {
            while (_watchdog.Frames() < _options.frames) PlayABout();
        } catch (const std::exception& failure) {
            std::cerr << Format("seed {0}, frame {1}, {2}: {3}\n", _options.seed, _watchdog.Frames(),
                                Global<SceneLoader>().CurrentScene(), failure.what());
            if (!_options.shots.empty())
                Testing::SaveScreenshot(Format("{0}/monkey-{1}.png", _options.shots, _options.seed));
            return false;
        }
        std::cout << Format(
                         "seed {0}: {1} frames, {2} restarts, {3} stops completed, {4} levels finished ({5} perfectly)",
                         _options.seed, _watchdog.Frames(), _restarts, _stops, _finishes, _perfects)
                  << Format("\n  entered {0}:{1}\n  finished {2}:{3}\n", _entered.size(), Listed(_entered),
                            _finished.size(), Listed(_finished));
        return true;
    }

private:
    static std::string Listed(const std::set<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += " " + name;
        return text;
    }

    static std::string CurrentLevel() { return LevelName(Global<SceneLoader>().CurrentScene()); }

    void PlayABout() {
        // From the menus, three bouts in four go into a level, and the rest rampage where they
        // are.
        if (!Stage::IsInLevel() && !_dice.OneIn(4)) EnterALevel();
        Rampage();
        // This restart comes without calming down, so the game is quit in whatever state the
        // rampage left it.
        if (_dice.OneIn(BoutsPerRestart)) return Restart();
        Trace("calm down");
        _mischief.CalmDown();
        // Asked after calming down, so it covers a quit requested during the rampage as well as
        // one that only came through now.
        if (Application::IsQuitRequested()) return Restart();
        _improviser.PlayOn();
    }

    void EnterALevel() {
        // Moves on by one level at most, even if that one is finished too, so the monkey keeps
        // going round once all are done. With a single level the turn leads back to it.
        if (_finished.contains(LevelName(_levels[_turn])) || _visits == VisitsPerLevel) {
            _turn = (_turn + 1) % _levels.size();
            _visits = 0;
        }
        ++_visits;
        _game.Await("the menu to come to rest", [] { return !Stage::IsLocked(); });
        _game.Enter(_levels[_turn]);
    }

    void Rampage() {
        // Some bouts are pure mischief; in others every second act is a sensible one, so that the game gets somewhere.
        const int senseOnceIn = _dice.Pick(std::array{2, 3, 6, 1000});
        // The end is checked only between acts, so the last act may run past it.
        const int end = _watchdog.Frames() + _dice.Range(ShortestBout, LongestBout);
        while (_watchdog.Frames() < end) {
            // The rampage only stops here; PlayABout sees the same request and restarts.
            if (Application::IsQuitRequested()) return;
            if (_dice.OneIn(senseOnceIn)) {
                _improviser.Act();
                Trace("sensible");
            } else {
                Trace(_mischief.Act());
            }
            // Acts are counted only when there is a folder for shots, and every tenth one draws a
            // frame.
            if (!_options.shots.empty() && ++_acts % ActsPerDrawnFrame == 0) Testing::Screenshot();
        }
    }

    void Restart() {
        Trace("restart");
        ++_restarts;
        _game.QuitAndStartAgain();
        // Has to follow the new start, so that the listeners belong to the game now running.
        Listen();
    }

    void Listen() {
        Global<SceneLoader>().Loaded.Register(this, [this] {
            if (Stage::IsInLevel()) _entered.insert(CurrentLevel());
        });
        Testing::Event("complete-round").Register(this, [this] { ++_stops; });
        Testing::Event("level-ended").Register(this, &Monkey::LevelEnded);
        Log::Written().Register(this, [this](Log::Level, std::string_view line) { Trace(line); });
    }

    // A level finished twice counts twice in the number but once in the names, so the report may
    // show 5 finishes beside 2 names.
    void LevelEnded() {
        ++_finishes;
        _finished.insert(CurrentLevel());
        if (LevelPlayer::Score() == LevelPlayer::MaxScore()) ++_perfects;
    }

    void Trace(std::string_view line) const {
        // Flushes each line, so that the trace is complete up to the last act even if the process
        // crashes.
        if (_options.traced) std::cout << _watchdog.Frames() << ' ' << line << std::endl;
    }

    std::vector<std::string> _levels;
    const MonkeyOptions& _options;
    Dice _dice;
    Game _game;
    // This and the two below are built from the game and the dice, so they must be declared after
    // them.
    Watchdog _watchdog{_game};
    Mischief _mischief{_game, _dice};
    Improviser _improviser{_game, _dice};
    std::size_t _turn = 0;
    int _visits = 0;
    int _acts = 0;

    int _restarts = 0;
    int _stops = 0;
    int _finishes = 0;
    int _perfects = 0;
    std::set<std::string> _entered;
    std::set<std::string> _finished;
};

}  // namespace

bool RunMonkey(const std::string& level, const MonkeyOptions& options) {
    return Monkey(LevelsMeant(level), options).Run();
}

}  // namespace Playtest
