#pragma once

#include "engine/scene/Picture.h"

namespace engine {

/// Shows a share of its picture. Its size and box stay those of the full bar.
class FillBar : public Picture {
public:
    /// The shown part grows out of `midpoint`, along the axes whose `changeRate` is 1.
    struct Direction {
        Point midpoint;
        Point changeRate;
    };
    static constexpr Direction kRightwards{{0, 0.5F}, {1, 0}};
    static constexpr Direction kUpwards{{0.5F, 0}, {0, 1}};

    FillBar(const std::string& file, Direction direction) : Picture(file), direction_(direction) {}

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0F, 100.0F); }

    void draw(DrawList& list, const Transform& toWindow) const override;

private:
    Direction direction_;
    float percentage_ = 0;
};

} // namespace engine
