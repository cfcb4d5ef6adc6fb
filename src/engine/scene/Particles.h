#pragma once

#include "engine/scene/Node.h"
#include "engine/services/Random.h"

#include <string>

namespace engine {

class Image;

/// Emits small tinted pictures as a description file says: one burst, or an endless stream.
class Particles : public Node {
public:
    explicit Particles(const std::string& descriptionFile);

    void draw(DrawList& list, const Transform& toWindow) const override;

private:
    /// A value that differs from particle to particle, by up to `variance` either way.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct Description {
        std::shared_ptr<const Image> picture;
        std::vector<Color> colors;
        int count = 0;
        bool burst = false;
        bool additive = false;
        Spread lifetime, x, y, angle, speed, startSize, endSize, spin;
        float opacity = 0;
        float gravity = 0;
        float drag = 0;
        /// Shares of a particle's life.
        float fadeIn = 0;
        float fadeOut = 0;
    };

    struct Particle {
        Point position;
        Point velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
    };

    static Description read(const std::string& file);
    float roll(Spread spread);
    Particle emit();
    void age(Particle& particle, float seconds) const;
    void update(float elapsed) override;

    Description description_;
    /// Its own, so that decoration takes no draws from the game.
    Random random_;
    std::vector<Particle> particles_;
};

} // namespace engine
