#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "game/People/IPerson.h"

namespace Notifications {
class NotificationType;
}
namespace People {
class TraitableEntity;
}

namespace Events {

/// Whose notification it is: a passenger, who may be gone before the record is, or a placeholder that the record keeps.
class NotificationOwner {
public:
    NotificationOwner(People::TraitableEntity* entity);
    NotificationOwner(std::shared_ptr<People::EmptyPerson> placeholder);

    /// None for the placeholder, and once the passenger has been destroyed.
    People::TraitableEntity* Entity() const { return _entity.Get(); }
    bool IsEmptyPerson() const { return _placeholder != nullptr; }

    /// Still tells owners apart after their destruction, so that their bubbles can be taken down.
    bool operator==(const NotificationOwner& other) const {
        return _entityId == other._entityId && _placeholder == other._placeholder;
    }

private:
    Engine::Ref<People::TraitableEntity> _entity;
    int _entityId = 0;
    std::shared_ptr<People::EmptyPerson> _placeholder;
};

/// A message from the game to a bubble. Records are shared, never copied.
class NotificationDto {
public:
    using Type = Engine::Ref<Notifications::NotificationType>;

    NotificationDto(Type type, NotificationOwner person) : _type(type), _person(std::move(person)) {}
    virtual ~NotificationDto() = default;
    NotificationDto(const NotificationDto&) = delete;
    NotificationDto& operator=(const NotificationDto&) = delete;

    /// Selects the view that shows the record.
    Type NotificationType() const { return _type; }
    const NotificationOwner& Person() const { return _person; }

private:
    Type _type;
    NotificationOwner _person;
};

inline namespace NotificationEvents {

/// One complaint, or one tutorial line, already in the active language.
class ComplainNotificationDto : public NotificationDto {
public:
    ComplainNotificationDto(std::string localizedText, bool overrideNotification, Type type, NotificationOwner person)
        : NotificationDto(type, std::move(person)),
          _localizedText(std::move(localizedText)),
          _overrideNotification(overrideNotification) {}
    ComplainNotificationDto(std::string localizedText, Type type, NotificationOwner person)
        : ComplainNotificationDto(std::move(localizedText), false, type, std::move(person)) {}

    const std::string& LocalizedText() const { return _localizedText; }
    /// Whether it replaces the text of a bubble that the person is already showing.
    bool OverrideNotification() const { return _overrideNotification; }

    // Where the bubble goes to keep clear of its neighbours' bubbles.
    bool MoveLeft = false;
    bool MoveRight = false;
    bool GoUp = false;
    bool GoDown = false;
    /// Drawn in front of the others.
    bool IsMainSeat = false;

private:
    std::string _localizedText;
    bool _overrideNotification;
};

/// One line of a dialog.
class DialogNotificationDto : public NotificationDto {
public:
    DialogNotificationDto(std::string localizationKey, bool showCloseButton, Type type, NotificationOwner person)
        : NotificationDto(type, std::move(person)),
          _localizationKey(std::move(localizationKey)),
          _showCloseButton(showCloseButton) {}

    const std::string& LocalizationKey() const { return _localizationKey; }
    bool ShowCloseButton() const { return _showCloseButton; }

private:
    std::string _localizationKey;
    bool _showCloseButton;
};

/// A question of a dialog, which only an answer closes.
class DialogNotificationWithOptionsDto : public DialogNotificationDto {
public:
    DialogNotificationWithOptionsDto(std::string localizationKey, std::vector<std::string> options, Type type,
                                     NotificationOwner person)
        : DialogNotificationDto(std::move(localizationKey), false, type, std::move(person)),
          _localizationOptions(std::move(options)) {}

    const std::vector<std::string>& LocalizationOptions() const { return _localizationOptions; }

private:
    std::vector<std::string> _localizationOptions;
};

}  // namespace NotificationEvents

/// One passenger's thumb at a stop.
class ScoreNotificationDto : public NotificationDto {
public:
    ScoreNotificationDto(Type type, People::TraitableEntity* person, float scorePercentage, float pitch, float barPitch,
                         std::shared_ptr<ComplainNotificationDto> complain)
        : NotificationDto(type, person),
          _scorePercentage(scorePercentage),
          _pitch(pitch),
          _barPitch(barPitch),
          _complain(std::move(complain)) {}

    /// 1 for a happy passenger, else 0.
    float ScorePercentage() const { return _scorePercentage; }
    float Pitch() const { return _pitch; }
    float BarPitch() const { return _barPitch; }
    const std::shared_ptr<ComplainNotificationDto>& Complain() const { return _complain; }

private:
    float _scorePercentage;
    float _pitch;
    float _barPitch;
    std::shared_ptr<ComplainNotificationDto> _complain;
};

/// One passenger's verdict on a stop, on its way to being shown.
class PersonScore {
public:
    PersonScore(Engine::Ref<People::TraitableEntity> person, float scorePercentage)
        : _person(person), _scorePercentage(scorePercentage) {}

    People::TraitableEntity* Person() const { return _person.Get(); }
    /// 1 for a happy passenger, else 0.
    float ScorePercentage() const { return _scorePercentage; }

    std::shared_ptr<ComplainNotificationDto> ComplainNotification;

private:
    Engine::Ref<People::TraitableEntity> _person;
    float _scorePercentage;
};

}  // namespace Events
