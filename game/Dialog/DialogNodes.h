#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Data/NodeGraph.h"
#include "game/Notifications/Notification.h"
#include "game/People/FaceState.h"

namespace People {
class DriverTransformLocator;
class Person;
namespace Traits {
class Trait;
}
}  // namespace People

namespace Dialog {

class SceneDialogGraph;

/// Where a dialog begins.
class EntryPoint final : public Engine::GraphNode {
public:
    static constexpr std::string_view Output = "Output";

private:
    std::vector<std::string> OutputPorts() const override { return {std::string(Output)}; }
    bool HasInput() const override { return false; }
};

/// One conversation. It is written into its runner, since its nodes name the scene's passengers.
class DialogGraph : public Engine::NodeGraph {
public:
    /// The first one, or none.
    const EntryPoint* GetEntryPoint() const;
};

/// Part of one step of a dialog. Nodes connected from the same port are entered and left together.
class BaseNode : public Engine::GraphNode {
public:
    virtual void EnterNode() = 0;
    virtual void ExitNode() {}

    /// What it shows, if anything.
    virtual Notifications::Record MakeRecord(const SceneDialogGraph& /*runner*/) const { return nullptr; }
    /// Whether the player can end the step here, by closing or answering.
    virtual bool AwaitsPlayer() const { return false; }
    /// The port to follow after the step was closed (-1) or answered.
    virtual std::optional<std::string> PortAfter(int /*option*/) const { return std::nullopt; }
};

/// Holds a passenger's face for the step.
class FaceAnimationNode : public BaseNode {
public:
    void Describe(Engine::Fields& fields) override;
    void EnterNode() override;
    void ExitNode() override;

    People::TraitableEntity* Person() const { return _person.Get(); }
    bool LookLeft() const { return _lookLeft; }

private:
    Engine::Ref<People::TraitableEntity> _person;
    bool _lookLeft = false;
    People::FaceState _faceState = People::FaceState::TalkHappy_D;
};

/// Something that a passenger says or thinks.
class BasicDialogLine : public FaceAnimationNode {
public:
    void Describe(Engine::Fields& fields) override;

    std::string LocalizationKey() const;
    bool IsThinking() const { return _isThinking; }
    bool ShowCloseButton() const { return _showCloseButton; }

private:
    bool _isThinking = false;
    bool _showCloseButton = true;
    std::string _localizationKey;
};

/// A passenger's line, in a text box.
class DialogLine final : public BasicDialogLine {
public:
    Notifications::Record MakeRecord(const SceneDialogGraph& runner) const override;
    bool AwaitsPlayer() const override { return ShowCloseButton(); }
    std::optional<std::string> PortAfter(int option) const override;

private:
    std::vector<std::string> OutputPorts() const override;
};

/// A passenger's choice of answers.
class DialogLineWithOptions final : public BasicDialogLine {
public:
    void Describe(Engine::Fields& fields) override;
    Notifications::Record MakeRecord(const SceneDialogGraph& runner) const override;
    bool AwaitsPlayer() const override { return true; }
    std::optional<std::string> PortAfter(int option) const override;

    const std::vector<std::string>& Options() const { return _options; }

private:
    std::vector<std::string> OutputPorts() const override;

    std::vector<std::string> _options;
};

/// Gives a passenger another wish.
class AddTraitToPerson final : public BaseNode {
public:
    void Describe(Engine::Fields& fields) override;
    void EnterNode() override;

private:
    Engine::Ref<People::Person> _person;
    Engine::Ref<People::Traits::Trait> _trait;
};

/// Holds the driver's face for the step, turned to the passengers if asked.
class DriverFaceAnimationNode : public BaseNode {
public:
    void Describe(Engine::Fields& fields) override;
    void EnterNode() override;
    void ExitNode() override;

private:
    void Face(bool left) const;

    Engine::Ref<People::DriverTransformLocator> _driverTransformLocator;
    bool _lookLeft = false;
    People::FaceState _faceState = People::FaceState::TalkHappy_D;
};

/// The driver's line, in a text box.
class DriverDialogLine final : public DriverFaceAnimationNode {
public:
    void Describe(Engine::Fields& fields) override;
    Notifications::Record MakeRecord(const SceneDialogGraph& runner) const override;
    bool AwaitsPlayer() const override { return _showCloseButton; }
    std::optional<std::string> PortAfter(int option) const override;

    std::string LocalizationKey() const;
    bool IsThinking() const { return _isThinking; }

private:
    std::vector<std::string> OutputPorts() const override;

    bool _isThinking = false;
    bool _showCloseButton = true;
    std::string _localizationKey;
};

/// The driver's choice of answers.
class DriverDialogLineWithOptions final : public BaseNode {
public:
    void Describe(Engine::Fields& fields) override;
    void EnterNode() override;
    void ExitNode() override;
    Notifications::Record MakeRecord(const SceneDialogGraph& runner) const override;
    bool AwaitsPlayer() const override { return true; }
    std::optional<std::string> PortAfter(int option) const override;

    std::string LocalizationKey() const;
    const std::vector<std::string>& Options() const { return _options; }

private:
    std::vector<std::string> OutputPorts() const override;

    std::string _localizationKey;
    std::vector<std::string> _options;
    Engine::Ref<People::DriverTransformLocator> _driverTransformLocator;
    People::FaceState _faceState = People::FaceState::Happy_D;
};

}  // namespace Dialog
