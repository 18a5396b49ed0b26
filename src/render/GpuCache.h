#pragma once

#include <memory>
#include <unordered_map>

namespace ribbon::render {

/// The graphics card's copies of shared constants, each made on first use and kept while its source has an owner.
template <class Source, class Copy>
class GpuCache {
public:
    Copy& Get(const std::shared_ptr<const Source>& source) {
        return entries.try_emplace(source.get(), source).first->second.copy;
    }

    /// Call this before a frame's first `Get`, for a new source may have the address of one that is gone.
    void ReleaseOrphans() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

    int Size() const { return static_cast<int>(entries.size()); }

    /// Visits each copy whose source still has an owner, with that source.
    template <class Visit>
    void ForEachKept(Visit visit) const {
        for (const auto& [address, entry] : entries) {
            if (const std::shared_ptr<const Source> source = entry.source.lock()) visit(*source, entry.copy);
        }
    }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<const Source>& source) : source(source), copy(*source) {}

        std::weak_ptr<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries;
};

} // namespace ribbon::render
