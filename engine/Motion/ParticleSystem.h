#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"
#include "engine/Graphics/Drawable.h"

namespace Engine {

class Sprite;

/// Throws out short-lived sprites, in a burst or as a stream. Its measures are world units, whatever the scale
/// of its object. docs/content.md lists the fields.
class ParticleSystem final : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Emits the burst and starts the stream; a looping system that is emitting just goes on.
    /// Nothing happens while it is disabled.
    void Play();
    /// Emits no more. The particles in the air live out their time.
    void Stop() { _isEmitting = false; }
    /// Whether it is emitting, or has particles left.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    /// Particles per second.
    void SetRateOverTime(float rate) { _rate = rate; }
    /// Each new particle takes its colour from a random place on the gradient.
    const Gradient& StartColor() const { return _colors; }
    void SetStartColor(const Gradient& colors) { _colors = colors; }

    void Draw(DrawList& list) const override;

    /// The particles' step of the frame.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        const Sprite* sprite = nullptr;
        Color color;
        Vector2 position;
        Vector2 velocity;
        float rotation = 0;
        float spin = 0;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };

    void Advance();
    void Stream(float delta);
    void Emit(int count);
    Particle NewParticle() const;

    // Each `Vector2` from `_lifetime` to `_spin` is the least and the most of a random draw.
    std::vector<Ref<Sprite>> _sprites;
    Gradient _colors;
    int _burst = 0;
    float _rate = 0;
    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    Vector2 _lifetime{1, 1};
    Vector2 _speed;
    Vector2 _size{1, 1};
    Vector2 _rotation;
    Vector2 _spin;
    float _direction = 90;
    float _spread = 360;
    Vector2 _area;
    float _gravity = 0;
    float _drag = 0;
    float _endSize = 1;
    bool _worldSpace = false;
    bool _unscaledTime = false;

    std::vector<Particle> _particles;
    float _emittingFor = 0;
    float _owed = 0;  ///< The fraction of a particle that the stream has yet to emit.
    bool _isEmitting = false;
};

}  // namespace Engine
