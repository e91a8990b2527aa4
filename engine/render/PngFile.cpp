/*
 * Reads and writes pictures through libpng's simplified API as 8-bit RGBA. Both directions pass a
 * negative row stride, so the first row in memory is the bottom of the picture and a round trip
 * keeps the order. Failures become PngError with the path in the message.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <string>

namespace engine {

void PngFile::Write(const std::filesystem::path& path, int width, int height,
                    const std::vector<uint8_t>& rgba) {
    // libpng is given no buffer length, so a short vector would be read past its end. A 2 by 3
    // picture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw PngError("picture '" + path.string() + "': the pixels do not match its size");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride reads the rows bottom-up.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), stride, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        // The error_code overload keeps a failed removal from throwing in place of the PngError
        // below.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw PngError("picture '" + path.string() + "' can't be written: " + reason);
    }
}

PngFile::Image PngFile::Read(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw PngError("picture '" + path.string() + "' can't be read: " + image.message);
    // Must be set before the size and stride macros, which derive from it; libpng converts other
    // pixel layouts to it.
    image.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // A negative stride stores the rows bottom-up.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(),
                               -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image)), nullptr)) {
        png_image_free(&image);
        throw PngError("picture '" + path.string() + "' can't be read: " + image.message);
    }
    return out;
}

}  // namespace engine
