/*
 * Turns resource paths into files under one content folder and gives back their text, their parsed
 * JSON or a sorted listing. Read builds on ReadFile and passes the parser the full file name as
 * well as the text.
 */
#include "engine/data/Resources.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ribbon {

namespace fs = std::filesystem;

std::string Resources::DefaultFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // A build keeps its content beside its programs; an installation keeps it where its data belongs.
    const fs::path beside = programs / "content";
    return fs::weakly_canonical(fs::exists(beside) ? beside : programs / RIBBON_CONTENT_FROM_PROGRAM);
}

bool Resources::Exists(std::string_view path) const {
    return fs::is_regular_file(fmt::format("{}/{}.json", folder, path));
}

std::vector<std::string> Resources::List(std::string_view path) const {
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that cannot be opened sets `error` and gives an empty range, so the failure
    // surfaces after the loop.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder) / path, error)) {
        // Data/CarBody/3.json is listed as Data/CarBody/3, the form that Read and Exists take.
        if (entry.path().extension() == ".json") paths.push_back(fs::path(path) / entry.path().stem());
    }
    if (error) throw ContentError(fmt::format("{}/{}: {}", folder, path, error.message()));
    // Directory order is unspecified. The sort is by text, so "10" comes before "2".
    std::ranges::sort(paths);
    return paths;
}

Json Resources::Read(std::string_view path) const {
    const std::string file = fmt::format("{}.json", path);
    return Json::Parse(ReadFile(file), fmt::format("{}/{}", folder, file), Json::Rules::Strict);
}

std::string Resources::ReadFile(std::string_view file) const {
    const std::string path = fmt::format("{}/{}", folder, file);
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) throw ContentError(path + ": is missing or cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace ribbon
