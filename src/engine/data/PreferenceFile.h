#pragma once

#include "engine/data/PreferenceStore.h"

struct sqlite3;

namespace ribbon {

/// The SQLite file behind the preferences store, and the lock that keeps a second game out of its folder.
/// Whatever goes wrong throws a StorageError.
class PreferenceFile {
public:
    /// Fills `values` from the file. A file that is damaged is moved aside, never overwritten, and a new one begun.
    PreferenceFile(const std::string& folder, PreferenceStore::Values& values);

    /// Stores those keys, or deletes the ones that have no value, all or none.
    void Write(const std::set<std::string>& keys, const PreferenceStore::Values& values);
    void MakeDurable();

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor;
    };

    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    PreferenceStore::Values Open();
    void MoveAside();
    void Execute(const char* sql);

    FolderLock lock;
    std::string path;
    std::unique_ptr<sqlite3, Closer> database;
    bool hasUnsyncedWrites = false;
};

} // namespace ribbon
