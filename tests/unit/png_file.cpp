/*
 * Reads and writes 24-bit pictures through libpng's simplified png_image interface. read asks
 * libpng for packed RGB bytes and folds each triple into one 0x00RRGGBB pixel. write first tries
 * to index the picture against a colour map of up to 256 distinct colours, and falls back to plain
 * RGB bytes when there are more. Both functions report libpng failures through png.message.
 */
#include "png_file.h"

#include <png.h>

#include <map>

namespace png_file {

std::optional<Image> read(const std::string& path, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Opening the file fills in width and height, which the buffer size below depends on.
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = png.message;
        return std::nullopt;
    }
    // The format must be set before PNG_IMAGE_SIZE, which gives width times height times three
    // bytes for RGB.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.reserve(rgb.size() / 3);
    // The i + 2 bound stops at the last whole triple, so a short buffer cannot be read past its
    // end.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        image.pixels.push_back(uint32_t{rgb[i]} << 16 | uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    return image;
}

std::string write(const std::string& path, const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);

    // Colour map and indices, while the picture has few enough colours.
    std::map<uint32_t, uint8_t> index_of;
    std::vector<uint8_t> indices;
    indices.reserve(image.pixels.size());
    for (uint32_t p : image.pixels) {
        // A new colour gets the next free index (0, 1, 2, ...), while a repeated colour keeps the
        // index it was first given; the alpha byte is masked off.
        auto [it, added] = index_of.emplace(p & 0xFFFFFF, static_cast<uint8_t>(index_of.size()));
        // The 257th distinct colour stops the loop, leaving indices incomplete; the size test
        // below then takes the RGB branch, which never reads indices.
        if (index_of.size() > 256) break;
        indices.push_back(it->second);
    }
    int ok = 0;
    if (index_of.size() <= 256) {
        std::vector<uint8_t> map(3 * index_of.size());
        // The map is keyed by colour, so entries are written to their index's slot rather than in
        // iteration order.
        for (const auto& [rgb, i] : index_of) {
            map[3 * i] = static_cast<uint8_t>(rgb >> 16);
            map[3 * i + 1] = static_cast<uint8_t>(rgb >> 8);
            map[3 * i + 2] = static_cast<uint8_t>(rgb);
        }
        png.format = PNG_FORMAT_RGB_COLORMAP;
        png.colormap_entries = static_cast<png_uint_32>(index_of.size());
        ok = png_image_write_to_file(&png, path.c_str(), 0, indices.data(), 0, map.data());
    } else {
        std::vector<uint8_t> rgb;
        rgb.reserve(3 * image.pixels.size());
        for (uint32_t p : image.pixels)
            rgb.insert(rgb.end(),
                       {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
        png.format = PNG_FORMAT_RGB;
        ok = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
    }
    // An empty string means success.
    return ok ? std::string() : std::string(png.message);
}

}  // namespace png_file
