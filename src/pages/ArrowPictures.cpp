#include "pages/ArrowPictures.h"

#include <cstdlib>

namespace kv {

namespace {
constexpr int kSize = 32;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kClear = 0x00000000u;

// An arrow pointing up: a triangular head over a shaft, centred.
Picture::Image UpArrow() {
  Picture::Image img{kSize, kSize, std::vector<uint32_t>(kSize * kSize, kClear)};
  const int mid = kSize / 2;
  for (int y = 6; y < 18; ++y) {  // head: widens by one pixel each side per row
    const int half = y - 6;
    for (int x = mid - half - 1; x <= mid + half; ++x) img.argb[y * kSize + x] = kBlack;
  }
  for (int y = 18; y < 27; ++y)  // shaft
    for (int x = mid - 4; x < mid + 4; ++x) img.argb[y * kSize + x] = kBlack;
  return img;
}

Picture::Image Flipped(const Picture::Image& up) {
  Picture::Image down = up;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) down.argb[y * kSize + x] = up.At(x, kSize - 1 - y);
  return down;
}
}  // namespace

Ref<Picture> UpArrowPicture() {
  return Picture::Create({UpArrow()});
}
Ref<Picture> DownArrowPicture() {
  return Picture::Create({Flipped(UpArrow())});
}

}  // namespace kv
