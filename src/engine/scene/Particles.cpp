/*
 * Reads a particle description, makes the whole set at construction, then ages it every frame and
 * draws each particle as one tinted box. A stream replaces a particle in its place once its life
 * is spent, so the count stays the same; a burst loses them until none is left and the updates
 * stop. The rolls come from the node's own generator, seeded by one draw from chance().
 */
#include "engine/scene/Particles.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <pugixml.hpp>

namespace engine {

Particles::Description Particles::read(const std::string& file) {
    const std::string path = assets().pathOf(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(path.c_str()); !parsed) {
        throw damagedAsset(path, parsed.description());
    }

    // In a property list each value follows its key.
    const auto value = [&](std::string_view name) {
        // Takes the element after the first key of that name. A missing key throws, so a
        // description must have each one read below.
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
            if (key.child_value() == name) {
                return key.next_sibling();
            }
        }
        throw damagedAsset(path, "it has no " + std::string(name));
    };
    const auto real = [&](const char* name) { return value(name).text().as_float(); };
    // A property list writes a boolean as an element named true or false, so the name is the
    // value.
    const auto flag = [&](const char* name) { return value(name).name() == std::string("true"); };

    std::vector<Color> colors;
    for (const pugi::xml_node entry : value("colors")) {
        Color& color = colors.emplace_back();
        std::sscanf(entry.child_value(), "#%2hhx%2hhx%2hhx", &color.red, &color.green, &color.blue);
    }
    // emit picks from the colours and draw divides by the lifetime. A mean above its variance
    // keeps every roll positive: 2 with 0.5 gives 1.5 to 2.5.
    if (colors.empty() || real("lifetime") <= real("lifetimeVariance")) {
        throw damagedAsset(path, "its particles have no colour or no life");
    }
    return {.picture = assets().image(value("picture").child_value()),
            .colors = std::move(colors),
            .count = value("count").text().as_int(),
            .burst = flag("burst"),
            .additive = flag("additive"),
            .lifetime = {real("lifetime"), real("lifetimeVariance")},
            .x = {0, real("spreadX")},
            .y = {0, real("spreadY")},
            .angle = {real("angle"), real("angleVariance")},
            .speed = {real("speed"), real("speedVariance")},
            .startSize = {real("startSize"), real("sizeVariance")},
            .endSize = {real("endSize"), real("sizeVariance")},
            .spin = {0, real("spinVariance")},
            .opacity = real("opacity"),
            .gravity = real("gravity"),
            .drag = real("drag"),
            .fadeIn = real("fadeIn"),
            .fadeOut = real("fadeOut")};
}

Particles::Particles(const std::string& descriptionFile)
    : description_(read(descriptionFile)), random_(chance().next32()) {
    for (int i = 0; i < description_.count; ++i) {
        Particle& particle = particles_.emplace_back(emit());
        if (!description_.burst) {
            // A stream looks as if it had always been running.
            age(particle, random_.real(0, particle.lifetime));
        }
    }
    scheduleUpdate();
}

float Particles::roll(Spread spread) {
    return spread.mean + spread.variance * random_.real(-1, 1);
}

Particles::Particle Particles::emit() {
    const float angle = roll(description_.angle) * kRadiansPerDegree;
    const float spin = roll(description_.spin);
    // The rolls are made in the order written, so moving a field changes what a given seed
    // produces. A size rolled below zero becomes zero.
    return {.position = {roll(description_.x), roll(description_.y)},
            .velocity = Point{std::cos(angle), std::sin(angle)} * roll(description_.speed),
            .color = random_.pick(description_.colors),
            .lifetime = roll(description_.lifetime),
            .startSize = std::max(0.0F, roll(description_.startSize)),
            .endSize = std::max(0.0F, roll(description_.endSize)),
            .rotation = spin == 0 ? 0 : random_.real(0, 360),
            .spin = spin};
}

void Particles::age(Particle& particle, float seconds) const {
    particle.age += seconds;
    // As an exponential, drag slows by the same factor over a second however that is cut into
    // frames. The position comes after both changes and so uses the new velocity.
    particle.velocity = particle.velocity * std::exp(-description_.drag * seconds);
    particle.velocity.y += description_.gravity * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

void Particles::update(float elapsed) {
    const auto spent = [](const Particle& particle) { return particle.age >= particle.lifetime; };
    for (Particle& particle : particles_) {
        age(particle, elapsed);
        if (spent(particle) && !description_.burst) {
            particle = emit();
        }
    }
    // In a stream nothing is spent by now, as a fresh particle has age 0 and a positive lifetime.
    std::erase_if(particles_, spent);
    if (particles_.empty()) {
        unscheduleUpdate();
    }
}

void Particles::draw(DrawList& list, const Transform& toWindow) const {
    // Rises from 0 to 1 over the length and stays there: with a length of 0.2, a share of 0.05
    // gives 0.25. A length of 0 never divides, as the shares here are not negative.
    const auto ramp = [](float share, float length) { return share < length ? share / length : 1; };
    // The boxes are built in window space, so the node's scale has to be applied to their sides
    // here, taken from the across axis alone.
    const float scale = toWindow.across.length();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float side = std::lerp(particle.startSize, particle.endSize, life) * scale;
        const float strength = description_.opacity * ramp(life, description_.fadeIn) *
                               ramp(1 - life, description_.fadeOut);
        list.add({.image = description_.picture.get(),
                  .part = Rect::of(description_.picture->size()),
                  .color = particle.color,
                  .opacity = static_cast<std::uint8_t>(kOpaque * std::clamp(strength, 0.0F, 1.0F)),
                  .additive = description_.additive,
                  .box = Rect::around(toWindow(particle.position), {side, side}),
                  .rotation = particle.rotation});
    }
}

} // namespace engine
