/*
 * Turns the end of a run into a JSON record, renders that record as text and stores it on disk.
 * The text is made from the JSON alone, so the two can't disagree, but Readable() then depends on
 * the keys and types that Json() puts in. Write() and CheckWritable() work through the same
 * ".part" neighbour of the target: the check tries it out before a run, the write fills it and
 * renames it over the target.
 */
#include "app/Run/RunSummary.h"

#include <cmath>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Tally/RunTally.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;

constexpr size_t kLabelWidth = 10;
constexpr size_t kLineWidth = 100;

// Strings lose the quotes dump() would add, and floats get one decimal, so 12.345 reads "12.3";
// integers, booleans and null keep their JSON spelling.
std::string Scalar(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return fmt::format("{:.1f}", value.get<double>());
    return value.dump();
}

// A value in a few words: a list by its items (records by their names, or their count), a record by
// its members.
std::string Words(const json& value) {
    if (value.is_array()) {
        if (value.empty()) return "none";
        std::string out;
        // A nested item without a name turns the whole list into its count, whatever was gathered
        // before it: [[1],[2],[3]] gives "3".
        for (const auto& item : value) {
            if (item.is_structured() && !(item.is_object() && item.contains("name")))
                return std::to_string(value.size());
            // The test above guarantees the key, which operator[] on a const object requires.
            out += (out.empty() ? "" : ", ") + Scalar(item.is_object() ? item["name"] : item);
        }
        return out;
    }
    if (value.is_object()) {
        std::string out;
        for (const auto& [key, member] : value.items()) {
            // Brackets keep a nested record's members apart from its neighbours: "jump_world (jump
            // 2, speed 3)".
            const std::string words = member.is_object() ? "(" + Words(member) + ")" : Words(member);
            out += (out.empty() ? "" : ", ") + key + " " + words;
        }
        return out;
    }
    return Scalar(value);
}

// "label     part, part, ..." wrapped under itself at the line's width.
void Paragraph(std::string& out, const std::string& label, const std::vector<std::string>& parts) {
    // The min stops the unsigned subtraction from wrapping and leaves at least one space: "state"
    // gets five, a label of ten letters gets one.
    std::string line = label + std::string(kLabelWidth - std::min(label.size(), kLabelWidth - 1), ' ');
    bool first = true;
    for (const std::string& part : parts) {
        const std::string piece = first ? part : ", " + part;
        // The first part stays beside its label however long it is.
        if (!first && line.size() + piece.size() > kLineWidth) {
            out += line + ",\n";
            line = std::string(kLabelWidth, ' ') + part;
        } else {
            line += piece;
        }
        first = false;
    }
    out += line + "\n";
}

double Millis(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

json RunSummary::Json(const RunEnd& end, const RunTally& tally) {
    json out = {{"run",
                 {{"id", end.runId},
                  {"seed", end.seed},
                  {"frames", end.frames},
                  {"seconds", Millis(end.seconds)},
                  {"game_time", Millis(end.gameTime)},
                  {"scene", end.scene},
                  {"exceptions", end.exceptions},
                  {"stopped_by", end.stoppedBy}}}};
    // A tally may leave out either group; the empty object keeps the key there for the at() calls
    // in Readable().
    json body = tally.Summary();
    out["state"] = body.contains("state") ? body["state"] : json::object();
    out["counters"] = body.contains("counters") ? body["counters"] : json::object();
    return out;
}

std::string RunSummary::Readable(const json& summary) {
    std::string out;
    const json& run = summary.at("run");
    out += fmt::format("Run over after {:.1f} s and {} frames ({}), seed {}, id {}\n",
                       run.at("seconds").get<double>(), run.at("frames").get<int>(),
                       run.at("stopped_by").get<std::string>(), run.at("seed").get<uint32_t>(),
                       run.at("id").get<std::string>());
    std::vector<std::string> plain;
    for (const auto& [key, value] : summary.at("state").items()) {
        if (!value.is_structured()) plain.push_back(key + " " + Scalar(value));
    }
    Paragraph(out, "state", plain);
    // Lists and records wait for this second pass, after the plain values' shared paragraph. Each
    // is handed over as a single part, so it is never wrapped.
    for (const auto& [key, value] : summary.at("state").items()) {
        if (value.is_structured()) Paragraph(out, key, {Words(value)});
    }
    std::vector<std::string> moved;
    for (const auto& [key, value] : summary.at("counters").items()) {
        // Integers and floats are both compared as double, so 0 and 0.0 are left out alike.
        if (!(value.is_number() && value.get<double>() == 0.0)) moved.push_back(key + " " + Scalar(value));
    }
    Paragraph(out, "this run", moved.empty() ? std::vector<std::string>{"nothing"} : moved);
    if (const int exceptions = run.at("exceptions").get<int>(); exceptions > 0)
        out += fmt::format("{} exceptions were logged: see the [error] lines above\n", exceptions);
    return out;
}

void RunSummary::Write(const std::filesystem::path& file, const json& summary) {
    std::filesystem::path part = file;
    // Appends to the name, so "run.json" becomes "run.json.part" in the same folder.
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << summary.dump(2) << '\n';
        // Buffered output can fail as late as here, so the stream is tested after the flush. The
        // closing brace then closes the file before it is renamed.
        out.flush();
        if (!out) throw RunSummaryError("the summary can't be written to '" + part.string() + "'");
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec)
        throw RunSummaryError(
            fmt::format("the summary can't be written to '{}': {}", file.string(), ec.message()));
}

void RunSummary::CheckWritable(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw RunSummaryError("--summary-json: '" + file.string() + "' is a folder, not a file");
    std::filesystem::path part = file;
    part += ".part";
    // Append mode creates a missing file but leaves the content of an existing one alone. Only a
    // file the probe itself created is removed again.
    const bool fresh = !std::filesystem::exists(part, ec);
    bool writable = false;
    {
        std::ofstream probe(part, std::ios::binary | std::ios::app);
        writable = static_cast<bool>(probe);
    }
    if (fresh) std::filesystem::remove(part, ec);
    if (!writable) throw RunSummaryError("--summary-json: '" + file.string() + "' can't be written");
}

}  // namespace app
