#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Image;

/// Shows an image file.
class Picture : public Node {
public:
    explicit Picture(const std::string& file) { setFile(file); }

    const std::string& file() const;
    void setFile(const std::string& file);

    /// Whether the two have drawn pixels in the same place. Their opacity does not matter.
    bool overlapsPixels(const Picture& other) const;

    void draw(DrawList& list, const Transform& toWindow) const override;

protected:
    const Image& image() const { return *image_; }

private:
    std::shared_ptr<const Image> image_;
};

} // namespace engine
