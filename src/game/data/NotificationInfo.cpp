/*
 * Loads a badge record, or stores and returns a default one when the key holds none; each save is
 * flushed at once.
 */
#include "game/data/NotificationInfo.h"

#include "engine/data/StoredRecord.h"

namespace ribbon {

NotificationInfo NotificationInfo::Load(std::string_view key) {
    if (const auto stored = FindRecord<NotificationInfo>(key)) return *stored;
    const NotificationInfo fresh;
    fresh.Save(key);
    return fresh;
}

void NotificationInfo::Save(std::string_view key) const {
    SaveRecord(key, *this);
    Prefs().Flush();
}

} // namespace ribbon
