// PNG reading and writing through libpng's simplified API.
#include "engine/render/png_image.h"

#include <png.h>

#include <fstream>
#include <sstream>

namespace eng {

// PNG bytes and files are converted to and from RGBA images through libpng's png_image struct.
// Read loads the whole file and passes its bytes to Decode, while Write checks the image before
// libpng sees it. Failures come back as an empty optional or false, with a message if the caller
// gave a string for it.
std::optional<Image> PngImage::Decode(std::string_view bytes, std::string* error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        if (error) *error = img.message;
        png_image_free(&img);
        return std::nullopt;
    }
    // Set after the header is read and before PNG_IMAGE_SIZE, which depends on it; libpng converts
    // the file's pixels to this format.
    img.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
        if (error) *error = img.message;
        png_image_free(&img);
        return std::nullopt;
    }
    return out;
}

std::optional<Image> PngImage::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Decode(ss.str(), error);
}

bool PngImage::Write(const std::string& path, const Image& image, std::string* error) {
    // libpng gets no buffer length, so the size must match exactly: 2 x 3 pixels need 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        if (error) *error = "empty or malformed image";
        return false;
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&img, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        if (error) *error = img.message;
        png_image_free(&img);
        return false;
    }
    return true;
}

} // namespace eng
