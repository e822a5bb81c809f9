#pragma once

#include "engine/Scene/Asset.h"

namespace Seats {

namespace SeatObjects {
class Speaker;
}

/// Something a seat offers or suffers from: shade, a charger, mosquitoes. Compared by identity.
class SeatCharacteristic : public Engine::Asset {};

/// The sound of one speaker, either music or noise.
class MusicCharacteristic final : public SeatCharacteristic {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsNoise() const { return _isNoise; }
    SeatObjects::Speaker* Speaker() const { return _speaker.Get(); }
    void SetSpeaker(Engine::Ref<SeatObjects::Speaker> speaker) { _speaker = speaker; }

private:
    bool _isNoise = false;
    Engine::Ref<SeatObjects::Speaker> _speaker;
};

}  // namespace Seats
