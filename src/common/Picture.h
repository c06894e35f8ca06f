#pragma once

#include <cstdint>
#include <vector>

#include "common/Object.h"

namespace kv {

// A picture object: 32-bit ARGB pixels, row by row from the top. An icon may carry
// several sizes; `images` holds them largest first.
class Picture : public Object {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
  };

  static Ref<Picture> Create(std::vector<Image> images) {
    return Ref<Picture>(new Picture(std::move(images)));
  }
  std::string_view ClassName() const override { return "Picture"; }
  const std::vector<Image>& Images() const { return images_; }
  // The image of exactly that size, or the largest one.
  const Image& Best(int width) const {
    for (const auto& i : images_)
      if (i.width == width) return i;
    return images_.front();
  }

 private:
  explicit Picture(std::vector<Image> images) : images_(std::move(images)) {}
  std::vector<Image> images_;
};

}  // namespace kv
