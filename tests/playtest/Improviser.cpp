/*
 * Plays the game by itself, partly from a walkthrough and partly by dice. `PlayOn` and
 * `FinishLevel` register for the event that ends their task and leave the rest to `ActUntil`,
 * which calls `Act` until a flag is set. `Act` does one thing at a time, depending on what the
 * stage shows: it waits, leaves a menu, answers a dialog, drops a held person, or moves people and
 * blocks. The plan maps names to places and is read again when the level or the stop changes.
 */
#include "tests/playtest/Improviser.h"

#include <array>

#include "engine/Core/Time.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Widgets/Button.h"
#include "game/Blocks/ObjectParent.h"
#include "game/Dialog/MainDialogAnswers.h"
#include "game/Dialog/MainDialogTextBox.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/playtest/LevelPlayer.h"
#include "tests/playtest/Stage.h"

namespace Playtest {

using namespace Engine;
using Blocks::ObjectParent;
using People::MovableEntity;
using Testing::InputStyle;
using Testing::Player;

namespace {

constexpr int WaitFrames = 12;
/// Several times what the fullest stop takes.
constexpr int MaxActs = 1500;

constexpr std::string_view Play = "MainMenu/Stop/Play";
/// The buttons that lead out of menus and popups, by the ends of their paths; the topmost come first.
constexpr std::string_view WaysOut[] = {"RestartPopup/Card/Cancel",
                                        "SettingsPopup/Card/Cancel",
                                        "SettingsMenu/Back",
                                        "Choices/Resume",
                                        "ConfirmPopup/Card/Confirm",
                                        "CreditsMenu/Continue",
                                        "Buttons/ToMap",
                                        "CreditsMenu/Back",
                                        "LevelMenu/Back",
                                        Play};

// The order of `pathEnds` decides, not that of the scene: if a popup's `Cancel` and the `Resume`
// beneath it are both offered, `Cancel` wins because it is listed earlier. Null if none of them
// can be clicked.
Button* FindOffered(std::span<const std::string_view> pathEnds) {
    std::vector<std::pair<std::string, Button*>> offered;
    for (Button* button : Stage::Active<Button>()) {
        if (button->IsInteractable()) offered.emplace_back(button->Owner().Path(), button);
    }
    for (const std::string_view end : pathEnds) {
        for (const auto& [path, button] : offered) {
            if (path.ends_with(end)) return button;
        }
    }
    return nullptr;
}

// A block is grabbed by its first tile; `at` throws for a block that has none.
const SceneObject& HandleOf(const ObjectParent& block) {
    return block.Owner().GetComponentsInChildren<Blocks::ObjectTile>().at(0)->Owner();
}

// Occupying cells is not enough, since the platform has cells as well: the grid must be the
// train's.
bool IsAboard(const ObjectParent* block) {
    return block->GetOccupiedInfo() && block->GridParent()->IsTrain();
}

}  // namespace

void Improviser::PlayOn() {
    auto& completed = Testing::Event("complete-round");
    // Unregistering first leaves one listener, however often this is called.
    completed.UnRegister(this);
    completed.Register(this, [this] { _answered = true; });
    _answered = false;
    // `Click` sets the same flag when it presses the play button of the main menu, so opening the
    // map ends this too.
    ActUntil("complete a stop or open the map", _answered);
}

void Improviser::FinishLevel() {
    auto& ended = Testing::Event("level-ended");
    ended.UnRegister(this);
    ended.Register(this, [this] { _levelEnded = true; });
    _levelEnded = false;
    ActUntil("finish the level", _levelEnded);
}

// `reached` has to be a reference: it is a member that listeners change while `Act` runs, and a
// copy would never turn true.
void Improviser::ActUntil(const std::string& what, const bool& reached) {
    for (int acts = 0, stop = LevelPlayer::CurrentStop(); !reached; ++acts) {
        // A new stop starts the count again, so `MaxActs` limits the acts at one stop and not
        // those of a whole level.
        if (std::exchange(stop, LevelPlayer::CurrentStop()) != LevelPlayer::CurrentStop()) acts = 0;
        if (acts == MaxActs) {
            throw std::runtime_error(Format("the game no longer answers: no way to {0} ({1})", what, Situation()));
        }
        Act();
    }
}

std::string Improviser::Situation() const {
    return Format("stop {0}, waiting {1}, locked {2}, menu {3}, dialog {4}, time scale {5}, last clicked {6}",
                  LevelPlayer::CurrentStop(), Stage::Queue().PeopleInSideWalk(), Stage::IsLocked(), Stage::IsMenuOpen(),
                  Stage::IsDialogOpen(), Time::Scale(), _lastClick);
}

void Improviser::Act() {
    if (Stage::IsLocked()) return _game.Step(WaitFrames);
    // Looked for before anything in the level, because a popup may lie over it.
    if (Button* wayOut = FindOffered(WaysOut)) return Click(*wayOut);
    if (!Stage::IsInLevel()) return _game.Step(WaitFrames);

    Button* button = nullptr;
    if (Stage::IsDialogOpen()) {
        // Either answer has an even chance. If the chosen one is not offered, the cross is tried,
        // and without that the act ends in waiting and the next one throws the dice again.
        button = Stage::OfferedButton<Dialog::MainDialogAnswers>(_dice.OneIn(2) ? "firstButton" : "secondButton");
        if (!button) button = Stage::OfferedButton<Dialog::MainDialogTextBox>("crossButton");
    } else if (Stage::Mode()->IsPersonSelected()) {
        // Dropped on nothing, it goes back to where it came from.
        return Hand().Click(Player::OnScreen({}));
    } else {
        ReadWalkthrough();
        if (MoveAnEntity() || MoveABlock()) return;
        // Reached only when nobody was moved and no planned block is waiting.
        button = FindOffered(std::array<std::string_view, 1>{"Hud/CompleteStop"});
    }
    button ? Click(*button) : _game.Step(WaitFrames);
}

Player Improviser::Hand() const {
    const bool tapToHold = Testing::Flag("tap-to-hold").Value();
    return {_game, tapToHold ? InputStyle::Tap : InputStyle::Mouse};
}

void Improviser::Click(Button& button) {
    _lastClick = button.Owner().Path();
    button.Clicked.UnRegister(this);
    // Registered before the click below, which would otherwise go unnoticed.
    if (_lastClick.ends_with(Play)) button.Clicked.Register(this, [this] { _answered = true; });
    Hand().Click(Player::OnScreen(Player::At(button.Owner())()));
}

void Improviser::ReadWalkthrough() {
    const std::string level = LevelName(Global<SceneLoader>().CurrentScene());
    const int currentStop = LevelPlayer::CurrentStop();
    const std::string now = Format("{0} {1}", level, currentStop);
    // The key joins level and stop, as in "heatherby-1 2". While it stays the same, the plan still
    // holds and no file is read.
    if (std::exchange(_planFor, now) == now) return;

    _plan.clear();
    const Walkthrough walkthrough = LoadWalkthrough(level);
    // The stops so far are laid over one another, and a later move replaces an earlier one of the
    // same name. Someone sent to one seat at stop 0 and to another at stop 1 is planned for the
    // second from stop 1 on, while those who are not mentioned again keep their place.
    for (int stop = 0; stop <= currentStop && stop < std::ssize(walkthrough); ++stop) {
        for (const Move& move : walkthrough[static_cast<std::size_t>(stop)]) _plan[move.name] = move.Target();
    }
}

// Null if the plan does not name the thing. The place is looked up in the scene at each call, so
// the plan holds names and no pointers.
const SceneObject* Improviser::PlannedPlace(const Component& thing) const {
    const auto planned = _plan.find(thing.Owner().Name());
    return planned == _plan.end() ? nullptr : &_game.Find(planned->second);
}

// Whoever waits in the queue goes first. Once it is empty, seated people are compared with the
// plan, except about one time in eight, when any who sit wrongly are left there and the stop may
// be completed with them.
bool Improviser::MoveAnEntity() {
    constexpr int CarelessOnceIn = 8;
    const MovableEntity* entity = Stage::Queue().GetFirstMovableEntity();
    if (!entity && !_dice.OneIn(CarelessOnceIn)) {
        for (const MovableEntity* seated : Stage::Active<MovableEntity>()) {
            const SceneObject* place = PlannedPlace(*seated);
            // People who are about to go down stay where they are. The loop does not stop at the
            // first match, so the last misplaced person is the one carried.
            if (place && seated->GetSeat() && !seated->WillGoDown() && &seated->GetSeat()->Owner() != place)
                entity = seated;
        }
    }
    if (entity) Carry(entity->Owner(), *SeatFor(*entity));
    return entity != nullptr;
}

const SceneObject* Improviser::SeatFor(const MovableEntity& entity) {
    // Two plans may claim one seat, and then only a whim settles it.
    constexpr int WhimOnceIn = 10;
    const SceneObject* planned = PlannedPlace(entity);
    if (planned && !_dice.OneIn(WhimOnceIn)) return planned;

    const std::vector<Seat*> seats = Stage::Active<Seat>();
    std::vector<Seat*> free = seats;
    std::erase_if(free, [](const Seat* seat) { return seat->IsFilled(); });
    // `Pick` needs a list that is not empty, so when every seat is filled the choice is among all
    // of them.
    return &_dice.Pick(free.empty() ? seats : free)->Owner();
}

bool Improviser::MoveABlock() {
    std::vector<ObjectParent*> waiting = Stage::Active<ObjectParent>();
    // Those without a place in the plan wait at a later stop.
    std::erase_if(waiting, [this](const ObjectParent* block) { return IsAboard(block) || !PlannedPlace(*block); });
    if (waiting.empty()) return false;

    // Carrying lets the game run on, after which the block may be gone; that is why the `Ref` is
    // tested again before its next use.
    const Ref<ObjectParent> block = _dice.Pick(waiting);
    if (const SceneObject* cell = PlannedPlace(*block)) Carry(HandleOf(*block), *cell);
    if (block && !IsAboard(block.Get())) ClearTheWayFor(*block);
    // True even if the block did not get aboard, so that `Act` does not complete the stop while a
    // planned block is still waiting.
    return true;
}

void Improviser::ClearTheWayFor(const ObjectParent& block) {
    std::vector<ObjectParent*> strays = Stage::Active<ObjectParent>();
    // Keeps the blocks on the train that are not where the plan wants them. One without a planned
    // place counts as a stray too, since no tile's address equals null.
    std::erase_if(strays, [this](const ObjectParent* other) {
        return !IsAboard(other) || &other->GetOccupiedInfo()->MainTile->Owner() == PlannedPlace(*other);
    });
    if (strays.empty() || !block.GridParent()) return;

    const ObjectParent& stray = *_dice.Pick(strays);
    const auto platformCells = block.GridParent()->Owner().GetComponentsInChildren<Blocks::FloorTile>();
    // Half of the time the stray is sent to its own place, otherwise to a random cell of the grid
    // where `block` waits. The second way gets two blocks apart that lie on each other's places,
    // where neither could go straight to its own.
    const SceneObject* planned = _dice.OneIn(2) ? PlannedPlace(stray) : nullptr;
    Carry(HandleOf(stray), planned ? *planned : _dice.Pick(platformCells)->Owner());
}

void Improviser::Carry(const SceneObject& handle, const SceneObject& target) {
    const Vector2 from = Player::At(handle)();
    // The aim is that of a mouse even when `Hand` plays by taps.
    const Vector2 to = Stage::DropAim(target, InputStyle::Mouse)();
    Hand().Drag(Player::OnScreen(from), Player::OnScreen(to));
}

}  // namespace Playtest
