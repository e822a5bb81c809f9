/*
 * Simulates and draws short-lived sprites, emitted in a burst, as a stream or both. `Play` puts
 * the system on the roster, through which `UpdateAll` reaches `Advance`; that moves, ages and
 * removes particles before `Stream` adds new ones. `Draw` only reads the resulting list. Disabling
 * stops the system and clears its particles.
 */
#include "engine/Motion/ParticleSystem.h"

#include "engine/Core/Global.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Graphics/DrawList.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Motion/Roster.h"
#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

// The limit for one system's living particles; `Emit` drops whatever would go beyond it.
constexpr std::size_t MostParticles = 500;
/// The shares of its life in which a particle fades in and out.
constexpr float FadeIn = 0.08F;
constexpr float FadeOut = 0.35F;

float Within(Vector2 range) {
    return Random::Range(range.x, range.y);
}

// Centred on 0: a width of 30 gives values from -15 to 15.
float Around(float width) {
    return Random::Range(-width / 2, width / 2);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("sprites", _sprites);
    fields.Optional("colors", _colors);
    fields.Optional("burst", _burst);
    fields.Optional("rate", _rate);
    fields.Optional("duration", _duration);
    fields.Optional("loop", _loop);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("lifetime", _lifetime);
    fields.Optional("speed", _speed);
    fields.Optional("size", _size);
    fields.Optional("rotation", _rotation);
    fields.Optional("spin", _spin);
    fields.Optional("direction", _direction);
    fields.Optional("spread", _spread);
    fields.Optional("area", _area);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("endSize", _endSize);
    fields.Optional("worldSpace", _worldSpace);
    fields.Optional("unscaledTime", _unscaledTime);
    fields.Method("Play", this, &ParticleSystem::Play);
}

void ParticleSystem::Play() {
    // A loop that is already emitting is left to run, while a system that does not loop gets
    // another burst and starts its duration anew.
    if (!IsActiveAndEnabled() || (_loop && _isEmitting)) return;
    Global<Roster<ParticleSystem>>().Add(*this);
    // About as many streamed particles as can be alive together: a rate of 20 and a longest life
    // of 1.5 make 30. This only reserves memory.
    const float streamed = std::clamp(std::ceil(_rate * _lifetime.y), 0.0F, static_cast<float>(MostParticles));
    _particles.reserve(static_cast<std::size_t>(std::max(_burst, 0)) + static_cast<std::size_t>(streamed));
    // A burst alone needs no streaming afterwards.
    _isEmitting = _loop || _rate > 0;
    _emittingFor = 0;
    Emit(_burst);
}

void ParticleSystem::UpdateAll() {
    Global<Roster<ParticleSystem>>().Visit(&ParticleSystem::Advance);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    _particles.clear();
}

void ParticleSystem::Advance() {
    const float delta = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (Particle& particle : _particles) {
        particle.velocity.y -= _gravity * delta;
        // Held at 0 so that strong drag in a long step halts a particle instead of turning it
        // round: a drag of 20 over 0.1 would give a factor of -1.
        particle.velocity *= std::max(0.0F, 1 - _drag * delta);
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        particle.age += delta;
    }
    // Removal comes before streaming, to make room under the limit, and before drawing, which
    // expects an age below the lifetime.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isEmitting) Stream(delta);
}

void ParticleSystem::Stream(float delta) {
    // The fraction is carried over, or low rates would never emit. At a rate of 20 and steps of
    // 0.016, each adds 0.32, and the fourth yields a particle.
    _owed += _rate * delta;
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));
    _emittingFor += delta;
    if (!_loop && _emittingFor >= _duration) Stop();
}

void ParticleSystem::Emit(int count) {
    // There must be a sprite to pick from.
    if (_sprites.empty()) return;
    for (int i = 0; i < count && _particles.size() < MostParticles; ++i) _particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    // The spread is the full angle, half of it to either side of the direction.
    const Vector2 heading = Transform::From({}, _direction + Around(_spread), {1, 1}).right;
    // In world space the owner's position is added once, at birth, so particles stay behind when
    // it moves. `Draw` divides by the lifetime, which is held to at least `Time::MaxStep`.
    return {
        .sprite = Random::Pick(_sprites).Get(),
        .color = _colors.At(Random::Value()),
        .position = Vector2{Around(_area.x), Around(_area.y)} + (_worldSpace ? Owner().Position() : Vector2{}),
        .velocity = heading * Within(_speed),
        .rotation = Within(_rotation),
        .spin = Within(_spin),
        .size = Within(_size),
        .lifetime = std::max(Within(_lifetime), Time::MaxStep),
    };
}

void ParticleSystem::Draw(DrawList& list) const {
    if (_particles.empty()) return;
    // Otherwise the positions are offsets, and the particles move along with their owner.
    const Vector2 origin = _worldSpace ? Vector2{} : Owner().Position();
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        // `_endSize` is a factor: a size of 2 with an end size of 0.5 is 1.5 at half its life.
        const float size = particle.size * Lerp(1.0F, _endSize, life);
        // The lower of the two ramps counts: opacity is half at 0.04 of the life, full from 0.08
        // to 0.65, and half again at 0.825.
        const float opacity = Clamp01(std::min(life / FadeIn, (1 - life) / FadeOut));
        list.DrawSprite(*particle.sprite, Transform::From(origin + particle.position, particle.rotation, {size, size}),
                        particle.color.WithAlpha(particle.color.a * opacity));
    }
}

}  // namespace Engine
