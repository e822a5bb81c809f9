/*
 * Implements the steps of a conversation as nodes of a graph. The runner finds the start through
 * GetEntryPoint; entering a node changes a face or adds a trait, MakeRecord builds what a line
 * shows, and PortAfter turns the player's reply into the name of the port to follow. That name has
 * to be one that OutputPorts lists, which is why both build it from the same constant or helper.
 * The nodes keep no progress of their own, so a dialog can be run again.
 */
#include "game/Dialog/DialogNodes.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"
#include "game/Dialog/SceneDialogGraph.h"
#include "game/People/BaseDresser.h"
#include "game/People/DriverTransformLocator.h"
#include "game/People/Person.h"
#include "game/People/Traits/Trait.h"

namespace Dialog {
namespace {

using Events::DialogNotificationDto;
using Events::DialogNotificationWithOptionsDto;
using Notifications::Record;

std::string DialogKey(const std::string& key) {
    // The key "Hello" becomes "Dialog.Hello". Only the spoken line gets this prefix; answers go
    // into the record as they were written.
    return "Dialog." + key;
}

std::string OptionPort(int option) {
    // Option 0 gives "_options 0". Port lists and replies both come through here, so a change to
    // the format changes both together.
    return Engine::Format("_options {0}", option);
}

std::vector<std::string> OptionPorts(const std::vector<std::string>& options) {
    // The current size serves as the next index: three options give "_options 0", "_options 1" and
    // "_options 2", and no options give no ports.
    std::vector<std::string> ports;
    while (ports.size() < options.size()) ports.push_back(OptionPort(static_cast<int>(ports.size())));
    return ports;
}

}  // namespace

const EntryPoint* DialogGraph::GetEntryPoint() const {
    for (const auto& node : Nodes()) {
        // The first entry in node order wins and later ones are ignored. A graph without one
        // yields null, which the caller must handle.
        if (const auto* entry = dynamic_cast<const EntryPoint*>(node.get())) return entry;
    }
    return nullptr;
}

void FaceAnimationNode::Describe(Engine::Fields& fields) {
    BaseNode::Describe(fields);
    fields.Required("person", _person);
    fields.Optional("lookLeft", _lookLeft);
    fields.Optional("faceState", _faceState);
}

void FaceAnimationNode::EnterNode() {
    // With no person set the step goes ahead and no face changes.
    if (_person) _person->ForceFaceState(_faceState, _lookLeft);
}

void FaceAnimationNode::ExitNode() {
    // Goes back to the default face and not to the one worn before the step.
    if (_person) _person->DefaultFace();
}

void BasicDialogLine::Describe(Engine::Fields& fields) {
    FaceAnimationNode::Describe(fields);
    fields.Optional("isThinking", _isThinking);
    fields.Optional("showCloseButton", _showCloseButton);
    fields.Required("localizationKey", _localizationKey);
}

std::string BasicDialogLine::LocalizationKey() const {
    return DialogKey(_localizationKey);
}

Record DialogLine::MakeRecord(const SceneDialogGraph& runner) const {
    // Whether the line is spoken or thought decides only the notification type, which the runner
    // supplies.
    return std::make_shared<DialogNotificationDto>(LocalizationKey(), ShowCloseButton(),
                                                   runner.GetNotificationType(IsThinking()), Person());
}

std::optional<std::string> DialogLine::PortAfter(int /*option*/) const {
    // There is a single way out, so the option is ignored and closing with -1 leads to the same
    // place as any other value.
    return std::string(EntryPoint::Output);
}

std::vector<std::string> DialogLine::OutputPorts() const {
    return {std::string(EntryPoint::Output)};
}

void DialogLineWithOptions::Describe(Engine::Fields& fields) {
    BasicDialogLine::Describe(fields);
    fields.Required("options", _options);
}

Record DialogLineWithOptions::MakeRecord(const SceneDialogGraph& runner) const {
    // The type comes from AnswersType whatever IsThinking says, and no close button is passed
    // along, as the step is meant to end with an answer.
    return std::make_shared<DialogNotificationWithOptionsDto>(LocalizationKey(), _options, runner.AnswersType(),
                                                              Person());
}

std::optional<std::string> DialogLineWithOptions::PortAfter(int option) const {
    // Expects the index of an answer and doesn't check it. 1 gives "_options 1", but -1 would give
    // a port that OutputPorts never lists.
    return OptionPort(option);
}

std::vector<std::string> DialogLineWithOptions::OutputPorts() const {
    return OptionPorts(_options);
}

void AddTraitToPerson::Describe(Engine::Fields& fields) {
    fields.Required("person", _person);
    fields.Required("trait", _trait);
}

void AddTraitToPerson::EnterNode() {
    // There is no matching ExitNode, so the trait outlasts the step, and entering the node again
    // adds it again.
    if (_person) _person->AddTrait(*_trait);
}

void DriverFaceAnimationNode::Describe(Engine::Fields& fields) {
    BaseNode::Describe(fields);
    fields.Required("driverTransformLocator", _driverTransformLocator);
    fields.Optional("lookLeft", _lookLeft);
    fields.Optional("faceState", _faceState);
}

void DriverFaceAnimationNode::EnterNode() {
    // When not asked to look left, the driver keeps the present facing; only leaving the step
    // always turns the driver back.
    if (_lookLeft) Face(true);
    _driverTransformLocator->DriverDresser()->SetFaceState(_faceState);
}

void DriverFaceAnimationNode::ExitNode() {
    Face(false);
    // A fixed face, not the one from before the step. Another node that changes the driver's face
    // in the same step is overridden here as well.
    _driverTransformLocator->DriverDresser()->SetFaceState(People::FaceState::Happy_D);
}

void DriverFaceAnimationNode::Face(bool left) const {
    Engine::SceneObject& driver = _driverTransformLocator->DriverDresser()->Owner();
    const Engine::Vector2 scale = driver.LocalScale();
    // Taking the absolute value first makes the result independent of the present facing: a width
    // of 1.5 or -1.5 becomes -1.5 for left and 1.5 for right. Merely flipping the sign would turn
    // the driver the wrong way when called twice.
    driver.SetLocalScale({left ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

void DriverDialogLine::Describe(Engine::Fields& fields) {
    DriverFaceAnimationNode::Describe(fields);
    fields.Optional("isThinking", _isThinking);
    fields.Optional("showCloseButton", _showCloseButton);
    fields.Required("localizationKey", _localizationKey);
}

std::string DriverDialogLine::LocalizationKey() const {
    return DialogKey(_localizationKey);
}

Record DriverDialogLine::MakeRecord(const SceneDialogGraph& runner) const {
    // The driver is not a passenger, so an EmptyPerson fills the place where a passenger's line
    // puts its speaker.
    return std::make_shared<DialogNotificationDto>(LocalizationKey(), _showCloseButton,
                                                   runner.GetNotificationType(_isThinking),
                                                   std::make_shared<People::EmptyPerson>());
}

std::optional<std::string> DriverDialogLine::PortAfter(int /*option*/) const {
    return std::string(EntryPoint::Output);
}

std::vector<std::string> DriverDialogLine::OutputPorts() const {
    return {std::string(EntryPoint::Output)};
}

void DriverDialogLineWithOptions::Describe(Engine::Fields& fields) {
    // This node derives from BaseNode directly, so it binds the locator and the face itself and
    // has no setting for looking left.
    BaseNode::Describe(fields);
    fields.Required("localizationKey", _localizationKey);
    fields.Required("options", _options);
    fields.Required("driverTransformLocator", _driverTransformLocator);
    fields.Optional("faceState", _faceState);
}

void DriverDialogLineWithOptions::EnterNode() {
    // Changes the expression only; the driver's facing stays as the step before left it.
    _driverTransformLocator->DriverDresser()->SetFaceState(_faceState);
}

void DriverDialogLineWithOptions::ExitNode() {
    _driverTransformLocator->DriverDresser()->SetFaceState(People::FaceState::Happy_D);
}

std::string DriverDialogLineWithOptions::LocalizationKey() const {
    return DialogKey(_localizationKey);
}

Record DriverDialogLineWithOptions::MakeRecord(const SceneDialogGraph& runner) const {
    return std::make_shared<DialogNotificationWithOptionsDto>(LocalizationKey(), _options, runner.AnswersType(),
                                                              std::make_shared<People::EmptyPerson>());
}

std::optional<std::string> DriverDialogLineWithOptions::PortAfter(int option) const {
    // As with a passenger's question, the option must be the index of an answer.
    return OptionPort(option);
}

std::vector<std::string> DriverDialogLineWithOptions::OutputPorts() const {
    return OptionPorts(_options);
}

}  // namespace Dialog
