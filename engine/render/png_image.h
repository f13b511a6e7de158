// PNG files in and out (libpng): 8-bit RGBA images, rows top to bottom. Textures load
// through it and screenshots are written with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

class PngImage {
public:
    // Decodes PNG bytes; none with the reason in `error` for anything that is not a PNG.
    static std::optional<Image> Decode(std::string_view bytes, std::string* error = nullptr);
    static std::optional<Image> Read(const std::string& path, std::string* error = nullptr);
    // False with the reason in `error` when the file cannot be written.
    static bool Write(const std::string& path, const Image& image, std::string* error = nullptr);
};

} // namespace eng
