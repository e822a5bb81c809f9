/*
 * Plays a level to its end with the improviser while, at chosen frames of its dialogs, a forked
 * copy of the process presses the skip key and plays on alone. TrySkippingHere runs after a game
 * step, counts how long the dialog has been open and starts the copy. SkipAndPlayOn is that copy's
 * whole life, steered by the flags that the constructor's event handlers set. What a copy changes
 * ends with it, so the original reads on undisturbed and learns only the Fate.
 */
#include "tests/playtest/Skipping.h"

#include <iostream>

#include "engine/Input/Input.h"
#include "game/Dialog/DialogOpenHelpers.h"
#include "game/Events/Events.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/playtest/Improviser.h"
#include "tests/playtest/LevelPlayer.h"
#include "tests/playtest/Stage.h"
#include "tests/playtest/Twin.h"
#include "tests/playtest/Watchdog.h"

namespace Playtest {

using namespace Engine;

namespace {

/// A dialog's first frames are where it is half set up, so they are tried whatever the stride.
constexpr int OpeningFrames = 4;
/// The key waits its turn behind the click that the reader may be in the middle of.
constexpr float SecondsToSkip = 0.1F;
constexpr int MaxActs = 1000;

/// One reading of one level.
class Skipper : public Object {
public:
    Skipper(std::string level, int stride) : _level(std::move(level)), _stride(stride) {
        Testing::Event("skip-all-dialog").Register(this, [this] { _skipped = true; });
        Testing::Event("complete-round").Register(this, &Skipper::StopCompleted);
        Testing::Event("round-started").Register(this, [this] { _arrived = true; });
        Testing::Event("level-ended").Register(this, [this] { _arrived = _ended = true; });
        _game.Stepped.Register(this, &Skipper::TrySkippingHere);
    }

    bool Run() {
        _game.Enter(_level);
        _improviser.FinishLevel();
        std::cout << Format("{0}: {1} dialogs, skipped at {2} frames, {3} failed", LevelName(_level), _dialogs, _tries,
                            _failures)
                  << std::endl;
        return _failures == 0;
    }

private:
    void TrySkippingHere() {
        _dialogFrame = Stage::IsDialogOpen() ? _dialogFrame + 1 : 0;
        if (_dialogFrame == 1) ++_dialogs;
        // With a stride of 10 the tries fall on frames 1 to 4, then 10, 20 and so on. The stride
        // must not be zero, as frame 5 is the first to be divided by it.
        if (_dialogFrame == 0 || (_dialogFrame > OpeningFrames && _dialogFrame % _stride != 0)) return;
        ++_tries;
        if (RunInATwin([this] { SkipAndPlayOn(); }) == Fate::Finished) return;
        ++_failures;
        std::cerr << Format("{0}: after skipping dialog {1} at its frame {2}\n", LevelName(_level), _dialogs,
                            _dialogFrame);
    }

    void SkipAndPlayOn() {
        // The copy steps the same game, so without this it would fork again at its own dialog
        // frames.
        _game.Stepped.UnRegister(this);
        Input::Queue(ControlEvent::Press(Control::KeyX));
        Input::Queue(ControlEvent::Release(Control::KeyX));
        Input::Queue(ControlEvent::Release(Control::MouseLeft));
        _game.RunUntil([this] { return _skipped || !Stage::IsDialogOpen(); }, SecondsToSkip);
        if (!_skipped && Stage::IsDialogOpen()) throw std::runtime_error("the skip key did nothing");

        _completed = false;
        // StopCompleted clears _arrived, so both flags together mean that a stop was completed
        // after the skip and the next one was then reached. An arrival from before the skip does
        // not count.
        for (int acts = 0; !_ended && !(_completed && _arrived); ++acts) {
            if (acts == MaxActs) throw std::runtime_error(Format("stuck at stop {0}", LevelPlayer::CurrentStop()));
            _improviser.Act();
        }
    }

    // A part that is still hidden is only logged here; the watchdog turns the logged error into an
    // exception when it next inspects the game.
    void StopCompleted() {
        _completed = true;
        _arrived = false;
        for (const auto* part : Global<World>().FindAll<UI::MoveOnDialogOpen>()) {
            if (!part->Owner().IsActive()) Log::Error("{0} is still hidden", part->Owner().Path());
        }
    }

    std::string _level;
    int _stride;
    // Must stay above the watchdog and the improviser, which are built with a reference to it.
    Game _game;
    Dice _dice{1};
    Watchdog _watchdog{_game};
    Improviser _improviser{_game, _dice};

    int _dialogs = 0;
    int _dialogFrame = 0;
    int _tries = 0;
    int _failures = 0;
    bool _skipped = false;
    bool _completed = false;
    bool _arrived = false;
    bool _ended = false;
};

}  // namespace

bool SkipDialogs(const std::string& level, int stride) {
    bool allPlayable = true;
    // Run stands before the && so that the remaining levels are still played after one has failed.
    for (const std::string& each : LevelsMeant(level)) allPlayable = Skipper(each, stride).Run() && allPlayable;
    return allPlayable;
}

}  // namespace Playtest
