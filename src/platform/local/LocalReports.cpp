/*
 * Turns each call into one JSON object on a line of its own, with ad revenue in a separate log
 * from events and user properties.
 */
#include "platform/local/LocalReports.h"

#include <fmt/format.h>

#include "engine/data/Json.h"

namespace ribbon::platform {

void LocalReports::LogEvent(const std::string& name, const Parameters& parameters) {
    JsonWriter line;
    line.BeginObject();
    line.Member("event", name);
    line.Key("params");
    line.BeginObject();
    for (const auto& parameter : parameters) {
        // The visit passes the value on in the type the variant holds, so nothing is turned to
        // text here first.
        std::visit([&](const auto& value) { line.Member(parameter.first, value); }, parameter.second);
    }
    line.EndObject();
    line.EndObject();
    analyticsLog.AppendLine(line.Text());
}

void LocalReports::SetUserProperty(const std::string& name, const std::string& value) {
    // Doubled braces are fmt's escape for literal ones. ToJson renders each value as JSON, so the
    // format string puts no quotes round the gaps.
    analyticsLog.AppendLine(fmt::format(R"({{"property":{},"value":{}}})", ToJson(name), ToJson(value)));
}

void LocalReports::TrackAdRevenue(const AdRevenue& record) {
    attributionLog.AppendLine(fmt::format(R"({{"source":{},"revenue":{},"currency":{},"placement":{}}})",
                                          ToJson(record.source), ToJson(record.revenue), ToJson(record.currency),
                                          ToJson(record.placement)));
}

} // namespace ribbon::platform
