#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/local/DataFile.h"

namespace ribbon::platform {

/// Analytics and attribution that reach nobody: each report is one line of JSON in a log in the data folder.
class LocalReports : public Component, public Analytics, public Attribution {
public:
    using Component::Component;

    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void TrackAdRevenue(const AdRevenue& record) override;

private:
    DataFile analyticsLog{"analytics.jsonl"};
    DataFile attributionLog{"attribution.jsonl"};
};

} // namespace ribbon::platform
