/*
 * Finds descriptions by names such as "City/tower" and lists the names that a file holds. Both
 * forms of Find go through Search and differ only in how they report a name that is not there.
 */
#include "art/model/Catalogue.h"

#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

Json ReadOnce(const std::string& path) {
    // A missing file is kept as an empty Json, so that Find can report the whole name that was
    // asked for.
    return *Content().Cached<Json>(path, [&] { return Content().Exists(path) ? Content().Read(path) : Json(); });
}

Catalogue::Entry Search(const char* folder, const std::string& name) {
    const size_t slash = name.rfind('/');
    // Without a slash the whole name serves as both file and member, for npos + 1 wraps to 0.
    const Json file = ReadOnce(fmt::format("{}/{}", folder, name.substr(0, slash)));
    return {file, file.Exists() ? file[name.substr(slash + 1)] : Json()};
}

} // namespace

Catalogue::Entry Catalogue::Find(const std::string& name) const {
    Entry entry = Search(folder, name);
    if (!entry.description.Exists()) throw ContentError(fmt::format("there is no \"{}\" in {}", name, folder));
    return entry;
}

Catalogue::Entry Catalogue::Find(const Json& name) const {
    Entry entry = Search(folder, name.As<std::string>());
    if (!entry.description.Exists()) name.Fail(fmt::format("{} is not in {}", name.Dump(), folder));
    return entry;
}

std::vector<std::string> Catalogue::NamesIn(const std::string& file) const {
    std::vector<std::string> names;
    for (const auto& [name, description] : Content().Read(fmt::format("{}/{}", folder, file)).Members()) {
        // The palette sits among the descriptions but is no model.
        if (name != "palette") names.push_back(fmt::format("{}/{}", file, name));
    }
    return names;
}

} // namespace ribbon::art
