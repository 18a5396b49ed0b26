#pragma once

#include <functional>
#include <typeindex>

#include "engine/data/Json.h"

namespace ribbon {

/// The game's content by resource path: "Data/CarBody/3" is the file Data/CarBody/3.json under the content folder.
/// A file that is missing or malformed throws a ContentError.
class Resources {
public:
    explicit Resources(std::string folder) : folder(std::move(folder)) {}

    /// The content folder beside the running program, or of its installation.
    static std::string DefaultFolder();

    const std::string& Folder() const { return folder; }
    bool Exists(std::string_view path) const;
    /// The resource paths directly inside a folder, in alphabetical order.
    std::vector<std::string> List(std::string_view path) const;

    Json Read(std::string_view path) const;
    /// A file that is not JSON, by its whole name.
    std::string ReadFile(std::string_view file) const;

    /// A record, read on first use and kept for the rest of the run.
    template <class T>
    const T& Load(const std::string& path) {
        return *Cached<T>(path, [&] { return Read(path).template As<T>(); });
    }

    /// Something costly that is built from content (a mesh, a texture, a sound), made once for each key.
    template <class T, class Make>
    std::shared_ptr<const T> Cached(const std::string& key, const Make& make) {
        std::shared_ptr<const void>& slot = cache[{typeid(T), key}];
        if (!slot) slot = std::make_shared<const T>(make());
        return std::static_pointer_cast<const T>(slot);
    }

    /// Lets go of everything of one type that nothing else holds. Only for types that are reached through `Cached`.
    template <class T>
    void ReleaseUnused() {
        std::erase_if(cache, [](const auto& e) { return e.first.first == typeid(T) && e.second.use_count() == 1; });
    }

private:
    std::string folder;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
};

Resources& Content();

} // namespace ribbon
