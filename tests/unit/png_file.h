// Reading and writing the golden frames: 24-bit pictures in PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace png_file {

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row
};

// The picture in `path`, or nothing (with `error` set) when it cannot be read.
std::optional<Image> read(const std::string& path, std::string& error);

// Writes `image` to `path`; a picture of at most 256 colours, as every frame
// is, is stored with a colour map, which keeps the file small. Returns an
// error message, empty on success.
std::string write(const std::string& path, const Image& image);

}  // namespace png_file
