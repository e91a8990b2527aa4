#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures as PNG files: RGBA, 8 bits a channel, rows held from the bottom up as the drawing reads them.
class PngFile {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };

    // Throws PngError naming the file when it cannot be written; a partial file is removed.
    static void Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<uint8_t>& rgba);
    // Throws PngError naming the file when it is missing or not a PNG.
    static Image Read(const std::filesystem::path& path);
};

}  // namespace engine
