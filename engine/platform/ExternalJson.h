#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ExternalJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses JSON that comes from outside the program: settings, remote values, saved records, data assets.
// Besides bad syntax it refuses numbers beyond a double and nesting deeper than kMaxDepth, since reading
// or writing a value back walks it recursively and a deep enough one would overflow the stack. An error
// names the line and column, never the text there: settings and saves hold keys and tokens.
class ExternalJson {
public:
    static constexpr int kMaxDepth = 64;

    // Throws ExternalJsonError saying what is wrong and where; the caller adds which text it was.
    static nlohmann::json Parse(std::string_view text);
    // ExternalFile::Read then Parse; a file's problems throw ExternalFileError.
    static nlohmann::json ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
