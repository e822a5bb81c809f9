/*
 * Plays the stops of a level with a pointer as the walkthrough tells, and throws as soon as the
 * game does not follow. Event handlers set flags and schedule screenshots, and the waiting loops
 * read both. PlayToEnd takes turns between AwaitRound, which clicks dialogs away until a round is
 * on or the level is over, and PlayRound, which makes the moves and completes the stop. Scheduled
 * screenshots are taken only while AwaitRound or Read polls for them.
 */
#include "tests/playtest/LevelPlayer.h"

#include "engine/Core/Time.h"
#include "engine/Widgets/Button.h"
#include "game/Blocks/ObjectParent.h"
#include "game/Dialog/MainDialogAnswers.h"
#include "game/Dialog/MainDialogTextBox.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"
#include "game/UI/Hud/CompleteRoundButton.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Screenshots.h"
#include "tests/playtest/Stage.h"

namespace Playtest {

using namespace Engine;
using Stage::IsDialogOpen;
using Stage::OfferedButton;
using Testing::Player;

namespace {

/// Long enough for the camera to come back from a dialog, and for one that follows an arrival to open.
constexpr int CalmFrames = 45;
/// For a box or a popup to reach its size before it is clicked.
constexpr float ReadingSeconds = 0.5F;
// The first two are delays from an event to its screenshot, and the third is how long the end of
// the level runs before it is shot.
constexpr float ScoringSeconds = 2;
constexpr float LeavingSeconds = 0.4F;
constexpr float LevelEndSeconds = 8;
// Bounds the loop in AwaitRound, so that a dialog which keeps coming back ends in an error and not
// in an endless run.
constexpr int MaxLinesInARow = 200;

// Passes over inactive objects of the same name and returns the first active one. It throws when
// there is none, so callers can take a reference without checking.
template <class T>
T& FindActive(const std::string& name) {
    for (T* component : Global<World>().FindAll<T>()) {
        if (component->Owner().Name() == name && component->Owner().IsActiveInHierarchy()) return *component;
    }
    throw std::runtime_error(Format("'{0}' is not here at stop {1}", name, LevelPlayer::CurrentStop()));
}

// An answer goes before the cross of the text box. The result is null while neither is on offer,
// which AnswerDialog takes as a reason to read on.
const Button* OfferedDialogButton() {
    const Button* answer = OfferedButton<Dialog::MainDialogAnswers>("firstButton");
    return answer ? answer : OfferedButton<Dialog::MainDialogTextBox>("crossButton");
}

// Leaves out those who have no seat and those about to get off. Each name brings its own leading
// space, so the caller's message puts none after the colon, and an empty result means that nobody
// is unhappy.
std::string WhoIsUnhappy() {
    std::string names;
    for (const auto* person : Global<World>().FindAll<People::TraitableEntity>()) {
        if (person->GetSeat() && !person->WillGoDown() && !person->IsPerfectScore())
            names += " " + person->Owner().Name();
    }
    return names;
}

}  // namespace

LevelPlayer::LevelPlayer(Game& game, Player& player, std::string shotPrefix)
    : _game(game), _player(player), _shotPrefix(std::move(shotPrefix)) {
    Testing::Event("round-started").Register(this, [this] { _inRound = true; });
    Testing::Event("complete-round").Register(this, [this] { _inRound = false; });
    Testing::Event("level-ended").Register(this, [this] { _ended = true; });
    GetAsset<Events::FloatEvent>("events/score-show-started").Register(this, [this](float) {
        ShootLater("scoring", ScoringSeconds);
    });
    Testing::Event("trigger-people-down").Register(this, [this] { ShootLater("leaving", LeavingSeconds); });
}

int LevelPlayer::CurrentStop() {
    return Testing::Integer("current-stop").Value();
}

int LevelPlayer::Score() {
    return Testing::Integer("current-score").Value();
}

int LevelPlayer::MaxScore() {
    return Testing::Integer("max-score").Value();
}

void LevelPlayer::PlayToEnd(const Walkthrough& walkthrough) {
    while (AwaitRound()) PlayRound(walkthrough);
}

bool LevelPlayer::AwaitRound() {
    for (_linesRead = 0; _linesRead < MaxLinesInARow; ++_linesRead) {
        // Counts polls in a row without a dialog while a round is on or the level has ended. It
        // starts anew after each dialog, so one that opens late is still answered before the first
        // move. With CalmFrames at 45, the 46th calm poll ends the wait.
        int calm = 0;
        _game.Await(Format("a round to start after stop {0}", CurrentStop()), [&] {
            TakeDueShot();
            calm = _inRound || _ended ? calm + 1 : 0;
            return IsDialogOpen() || calm > CalmFrames;
        });
        if (IsDialogOpen()) {
            AnswerDialog();
            continue;
        }
        if (_ended && !_shotPrefix.empty()) _game.Run(LevelEndSeconds);
        Shoot(_ended ? "end" : Format("{0}-arrived", CurrentStop()));
        return !_ended;
    }
    throw std::runtime_error("the dialog never ends");
}

// The condition is false each time, so the run lasts the full ReadingSeconds. It is there to take
// screenshots that fall due meanwhile.
void LevelPlayer::Read() {
    const auto watch = [this] {
        TakeDueShot();
        return false;
    };
    _game.RunUntil(watch, ReadingSeconds);
}

// Clicks a button only once two readings in a row have found the same one, so that a box still
// changing is left alone. The first reading has nothing to compare with, so at least two pass
// unless the dialog closes by itself.
void LevelPlayer::AnswerDialog() {
    Ref<const Button> button;
    _game.Await("a way to close the dialog", [&] {
        Read();
        const Ref<const Button> seenBefore = std::exchange(button, OfferedDialogButton());
        return !IsDialogOpen() || (button && button == seenBefore);
    });
    // The dialog went away while it was being read, and there may be no button to click.
    if (!IsDialogOpen()) return;
    if (_linesRead == 0) Shoot(Format("{0}-dialog", CurrentStop()));
    if (button->Owner().GetComponentInParent<Dialog::MainDialogAnswers>()) Shoot(Format("{0}-question", CurrentStop()));
    _player.Click(button->Owner());
}

void LevelPlayer::PlayRound(const Walkthrough& walkthrough) {
    const auto stop = static_cast<std::size_t>(CurrentStop());
    if (stop >= walkthrough.size()) throw std::runtime_error(Format("the walkthrough has no stop {0}", CurrentStop()));
    // Allows one "carrying" screenshot for each stop. Taps, blocks and passengers already in their
    // seat do not use it up.
    _firstMove = true;
    for (const Move& move : walkthrough[stop]) Make(move);
    CompleteStop();
}

void LevelPlayer::Make(const Move& move) {
    switch (move.kind) {
        case Move::Kind::Seat:
            return MoveToSeat(move);
        case Move::Kind::Block:
            return MoveBlock(move);
        case Move::Kind::Tap:
            return _player.Click(Player::At(_game.Find(move.Target())));
    }
}

void LevelPlayer::MoveToSeat(const Move& move) {
    const auto& entity = FindActive<People::MovableEntity>(move.name);
    const Seat& seat = FindActive<Seat>(move.Target());
    const Seat* origin = entity.GetSeat();
    if (origin == &seat) return;

    // Worked out before the grab, while the passenger is still in the old place: the seat it
    // leaves, or the spot in the world where it was waiting.
    const Player::Aim back = origin ? DropAim(origin->Owner()) : Player::InWorld(entity.Owner().Position());
    _player.Grab(Player::At(entity.Owner()));
    _player.PointAt(DropAim(seat.Owner()));
    if (std::exchange(_firstMove, false)) Shoot(Format("{0}-carrying", CurrentStop()));
    _player.Drop(DropAim(seat.Owner()));
    // Tap-to-hold leaves the seat's last occupant in the hand, where a drag sends it to the place that came free.
    if (Stage::Mode()->IsPersonSelected()) _player.Drop(back);
    if (entity.GetSeat() != &seat) {
        Shoot("failed");
        throw std::runtime_error(Format("'{0}' failed at stop {1}", move.ToText(), CurrentStop()));
    }
}

// Holds the block by its first tile, but judges the result by its main tile, which must lie on the
// very cell that the move names. A block that occupies nothing has failed too.
void LevelPlayer::MoveBlock(const Move& move) {
    const auto& block = FindActive<Blocks::ObjectParent>(move.name);
    const SceneObject& cell = _game.Find(move.Target());
    const SceneObject& handle = block.Owner().GetComponentsInChildren<Blocks::ObjectTile>().at(0)->Owner();
    _player.Drag(Player::At(handle), DropAim(cell));
    // A block that was pushed out into the hand goes to the platform when it is dropped on nothing.
    if (Stage::Mode()->IsPersonSelected()) _player.Drop(Player::OnScreen({}));
    if (!block.GetOccupiedInfo() || &block.GetOccupiedInfo()->MainTile->Owner() != &cell) {
        Shoot("failed");
        throw std::runtime_error(Format("'{0}' failed at stop {1}", move.ToText(), CurrentStop()));
    }
}

Player::Aim LevelPlayer::DropAim(const SceneObject& target) const {
    return Stage::DropAim(target, _player.Style());
}

void LevelPlayer::CompleteStop() {
    _game.Run(ReadingSeconds);
    Shoot(Format("{0}-seated", CurrentStop()));
    // Checked before the click, so the error can name who is unhappy at this stop.
    if (const std::string names = WhoIsUnhappy(); !names.empty())
        throw std::runtime_error(Format("unhappy at stop {0}:{1}", CurrentStop(), names));
    const Button* button = OfferedButton<UI::CompleteRoundButton>("button");
    if (!button) throw std::runtime_error(Format("stop {0} cannot be completed; is someone waiting?", CurrentStop()));
    _player.Click(button->Owner());
    // The flag falls with the "complete-round" event. Without this wait, AwaitRound could take the
    // round just finished for the next one.
    _game.Await("the stop to be completed", [this] { return !_inRound; });
}

// The stop's number goes into the name now, since the counter may have moved on when the shot is
// due. There is room for one pending shot, and a newer one replaces it.
void LevelPlayer::ShootLater(const std::string& moment, float seconds) {
    _laterMoment = Format("{0}-{1}", CurrentStop(), moment);
    _laterAt = Time::Now() + seconds;
}

void LevelPlayer::TakeDueShot() {
    // The exchange empties the name as it hands it over, so each scheduled shot is taken once.
    if (!_laterMoment.empty() && Time::Now() >= _laterAt) Shoot(std::exchange(_laterMoment, {}));
}

// Does nothing without a prefix. With the prefix "shots/heatherby-1", the moment "2-seated" is
// saved as "shots/heatherby-1-2-seated.png".
void LevelPlayer::Shoot(const std::string& moment) const {
    if (!_shotPrefix.empty()) Testing::SaveScreenshot(Format("{0}-{1}.png", _shotPrefix, moment));
}

}  // namespace Playtest
