#pragma once

#include <vector>

#include "game/Dialog/DialogNodes.h"
#include "game/Events/Variables.h"

namespace Dialog {

/// Runs one conversation: shows each step's lines, points the camera at the speakers, and follows the player's
/// answers until nothing is left to say.
class SceneDialogGraph final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartDialog();

    Engine::Ref<Notifications::NotificationType> GetNotificationType(bool isThinking) const {
        return isThinking ? _thinkingNotificationType : _notificationType;
    }
    Engine::Ref<Notifications::NotificationType> AnswersType() const { return _dialogAnswersNotificationType; }

private:
    Engine::Routine Begin();
    void NextDialog(int option);
    void SkipAll();

    void HandlePort(const Engine::GraphNode& node, std::string_view port);
    void HandleNode(BaseNode& node);
    std::optional<Engine::Vector2> MiddleOfSpeakers() const;
    Engine::Routine ShowRecords(bool afterPan);
    /// Takes the step's bubbles down and leaves its nodes, which it answers.
    std::vector<BaseNode*> LeaveStep();
    void FinishIfOver();
    void Finish();

    DialogGraph _graph;
    Engine::Ref<Events::NotificationEvent> _showNotification;
    Engine::Ref<Events::NotificationEvent> _hideNotification;
    Engine::Ref<Events::IntEvent> _dialogClosed;
    Engine::Ref<Notifications::NotificationType> _notificationType;
    Engine::Ref<Notifications::NotificationType> _thinkingNotificationType;
    Engine::Ref<Notifications::NotificationType> _dialogAnswersNotificationType;
    Engine::Ref<Events::BoolVariable> _isDialogOpen;
    Engine::Ref<Events::BaseEvent> _skipAllDialog;
    Engine::Ref<People::DriverTransformLocator> _driverTransformLocator;
    Engine::Ref<Events::VectorEvent> _newFocusedPositionEvent;

    std::vector<BaseNode*> _currentNodes;
    std::vector<Notifications::Record> _lastNotification;
    std::vector<Engine::Ref<People::TraitableEntity>> _personsInDialog;
    Engine::Vector2 _focusPosition;
};

}  // namespace Dialog
