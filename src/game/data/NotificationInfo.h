#pragma once

#include "engine/data/Json.h"

namespace ribbon {

/// The record behind a badge that lights once a day: when the player last dismissed it.
struct NotificationInfo {
    DateTime notiDay;
    bool isDone = false; ///< only carried along

    /// The stored record, or a new one, which is stored.
    static NotificationInfo Load(std::string_view key);
    /// Writes and flushes.
    void Save(std::string_view key) const;

    /// Whether the badge was last dismissed on another day.
    bool IsDue() const { return notiDay.Date() != DateTime::Today(); }
    /// Puts the badge out for the rest of the day. The caller saves.
    void Dismiss() { notiDay = DateTime::Now(); }

    void Describe(Fields& fields) { fields("NotiDay", notiDay)("IsDone", isDone); }
};

} // namespace ribbon
