#include "engine/platform/ExternalJson.h"

#include <string>

#include "engine/platform/ExternalFile.h"

namespace engine {

nlohmann::json ExternalJson::Parse(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    // The depth given is the number of containers around the one that opens.
    const auto limitDepth = [](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth)
            throw ExternalJsonError("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& e) {
        // Parse errors, and out_of_range for a number beyond a double ("1e400").
        throw ExternalJsonError(std::string("not valid JSON: ") + e.what());
    }
}

nlohmann::json ExternalJson::ReadFile(const std::filesystem::path& file) {
    return Parse(ExternalFile::Read(file));
}

}  // namespace engine
