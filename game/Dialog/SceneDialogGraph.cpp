/*
 * Walks a dialog graph one step at a time, where a step is the set of nodes entered together.
 * StartDialog listens for replies and starts Begin, which enters the nodes behind the entry point.
 * HandlePort gathers the records of the nodes it reaches, moves the focus and has the records
 * shown. A reply brings NextDialog, which leaves the step and follows the ports chosen by the
 * answer. The dialog ends once no current node awaits the player.
 */
#include "game/Dialog/SceneDialogGraph.h"

#include "engine/Scene/Fields.h"
#include "game/Notifications/NotificationType.h"
#include "game/People/DriverTransformLocator.h"
#include "game/People/Person.h"

namespace Dialog {
namespace {

/// When the camera has farther to go than this, the bubbles wait for it.
constexpr float FarPan = 2;
constexpr float PanSeconds = 0.5F;

}  // namespace

void SceneDialogGraph::Describe(Engine::Fields& fields) {
    fields.Required("graph", _graph);
    fields.Required("showNotification", _showNotification);
    fields.Required("hideNotification", _hideNotification);
    fields.Required("dialogClosed", _dialogClosed);
    fields.Required("notificationType", _notificationType);
    fields.Required("thinkingNotificationType", _thinkingNotificationType);
    fields.Required("dialogAnswersNotificationType", _dialogAnswersNotificationType);
    fields.Required("isDialogOpen", _isDialogOpen);
    fields.Required("skipAllDialog", _skipAllDialog);
    fields.Required("driverTransformLocator", _driverTransformLocator);
    fields.Required("newFocusedPositionEvent", _newFocusedPositionEvent);
}

// May be called while a dialog is running: the old step is left and the old listeners are removed
// first, so that a reply is not handled twice.
void SceneDialogGraph::StartDialog() {
    StopAllRoutines();
    LeaveStep();
    _dialogClosed->UnRegister(this);
    _skipAllDialog->UnRegister(this);

    _isDialogOpen->SetValue(true);
    _dialogClosed->Register(this, &SceneDialogGraph::NextDialog);
    _skipAllDialog->Register(this, &SceneDialogGraph::SkipAll);
    _focusPosition = {};
    StartRoutine(Begin());
}

Engine::Routine SceneDialogGraph::Begin() {
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    if (const EntryPoint* entry = _graph.GetEntryPoint()) HandlePort(*entry, EntryPoint::Output);
    FinishIfOver();
}

void SceneDialogGraph::NextDialog(int option) {
    // LeaveStep hands over its own list and empties the member, so HandlePort can add the next
    // step's nodes without disturbing this loop.
    for (const BaseNode* node : LeaveStep()) {
        if (const auto port = node->PortAfter(option)) HandlePort(*node, *port);
    }
    FinishIfOver();
}

// Ends the dialog without the achievement marks that FinishIfOver gives to the speakers.
void SceneDialogGraph::SkipAll() {
    LeaveStep();
    Finish();
}

// A connected node that is not a BaseNode makes the reference cast throw.
void SceneDialogGraph::HandlePort(const Engine::GraphNode& node, std::string_view port) {
    for (Engine::GraphNode* next : node.ConnectedTo(port)) HandleNode(dynamic_cast<BaseNode&>(*next));

    // A step without speakers keeps the old focus, so its distance is 0 and nothing waits. A move
    // from x 0 to x 3 at the same height is farther than 2 and delays the bubbles by half a
    // second.
    const Engine::Vector2 previous = std::exchange(_focusPosition, MiddleOfSpeakers().value_or(_focusPosition));
    _newFocusedPositionEvent->Fire(_focusPosition);
    StartRoutine(ShowRecords(Engine::Distance(previous, _focusPosition) > FarPan));
}

// A node without a record still joins the current nodes, so that it is exited later and has its
// say in whether the step awaits the player.
void SceneDialogGraph::HandleNode(BaseNode& node) {
    node.EnterNode();
    _currentNodes.push_back(&node);
    const Notifications::Record record = node.MakeRecord(*this);
    if (!record) return;

    _lastNotification.push_back(record);
    const Engine::Ref speaker = record->Person().Entity();
    // Keeps each speaker once, however many lines they have. A placeholder has no entity and is
    // left out.
    if (speaker && std::ranges::find(_personsInDialog, speaker) == _personsInDialog.end()) {
        _personsInDialog.push_back(speaker);
    }
}

// Averages over records, not people: lines at x 1, 1 and 4 give 2. A placeholder counts at the
// driver's position, while a destroyed passenger is passed over. With nobody left there is no
// middle, which also avoids dividing by zero.
std::optional<Engine::Vector2> SceneDialogGraph::MiddleOfSpeakers() const {
    Engine::Vector2 sum;
    int count = 0;
    for (const Notifications::Record& record : _lastNotification) {
        const auto* person = dynamic_cast<const People::Person*>(record->Person().Entity());
        if (!person && !record->Person().IsEmptyPerson()) continue;
        sum += person ? person->ScorePosition() : _driverTransformLocator->DriverTransform()->Position();
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

Engine::Routine SceneDialogGraph::ShowRecords(bool afterPan) {
    if (afterPan) co_await Engine::Seconds{PanSeconds};
    for (const Notifications::Record& record : _lastNotification) _showNotification->Fire(record);
}

// Each list is emptied before it is walked, so listeners that change the members do not upset the
// loops, and a second call in a row finds nothing to do.
std::vector<BaseNode*> SceneDialogGraph::LeaveStep() {
    for (const Notifications::Record& record : std::exchange(_lastNotification, {})) _hideNotification->Fire(record);
    std::vector<BaseNode*> nodes = std::exchange(_currentNodes, {});
    for (BaseNode* node : nodes) node->ExitNode();
    return nodes;
}

// An empty step also ends the dialog, as when the chosen port leads nowhere.
void SceneDialogGraph::FinishIfOver() {
    // A step of nothing but faces or a new wish has no button, and would hold the level up for good.
    if (std::ranges::any_of(_currentNodes, &BaseNode::AwaitsPlayer)) return;
    LeaveStep();
    for (const auto& speaker : _personsInDialog) {
        // A speaker may have been destroyed since their line was shown.
        if (speaker) speaker->MarkAchievement();
    }
    Finish();
}

void SceneDialogGraph::Finish() {
    // A step may still be waiting for its first frame, or for the camera.
    StopAllRoutines();
    _dialogClosed->UnRegister(this);
    _isDialogOpen->SetValue(false);
}

}  // namespace Dialog
