#include "engine/platform/ExternalJson.h"

#include <algorithm>
#include <string>

#include "engine/platform/ExternalFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// "line L, column C" of the character at `offset` (0-based), counted in bytes.
std::string Where(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the value as the library's own reader does, but reports where an error is and never what the
// text holds there: settings and saves carry keys and tokens that must not reach a log.
class Reader {
public:
    Reader(Json& root, std::string_view text) : dom(root), text(text) {}

    bool null() { return dom.null(); }
    bool boolean(bool value) { return dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& token) {
        return dom.number_float(value, token);
    }
    bool string(Json::string_t& value) { return dom.string(value); }
    bool binary(Json::binary_t& value) { return dom.binary(value); }
    bool start_object(std::size_t size) {
        Enter();
        return dom.start_object(size);
    }
    bool key(Json::string_t& value) { return dom.key(value); }
    bool end_object() {
        --depth;
        return dom.end_object();
    }
    bool start_array(std::size_t size) {
        Enter();
        return dom.start_array(size);
    }
    bool end_array() {
        --depth;
        return dom.end_array();
    }
    // The offset is that of the character after the one that failed.
    bool parse_error(std::size_t offset, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& e) {
        const std::size_t at = offset > 0 ? offset - 1 : 0;
        std::string what = "not valid JSON";
        if (e.id == 406) {
            what = "a number beyond the range of a double";
        } else if (offset >= text.size()) {
            what = "not valid JSON: the text ends early";
        }
        throw ExternalJsonError(what + " at " + Where(text, at));
    }

private:
    // Reading or writing a value back walks it recursively; a deep enough one would overflow the stack.
    void Enter() {
        if (++depth > ExternalJson::kMaxDepth)
            throw ExternalJsonError("nested deeper than " + std::to_string(ExternalJson::kMaxDepth) +
                                    " levels");
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom;
    std::string_view text;
    int depth = 0;
};

}  // namespace

nlohmann::json ExternalJson::Parse(std::string_view text) {
    Json root;
    Reader reader(root, text);
    Json::sax_parse(text.begin(), text.end(), &reader);
    return root;
}

nlohmann::json ExternalJson::ReadFile(const std::filesystem::path& file) {
    return Parse(ExternalFile::Read(file));
}

}  // namespace engine
