/*
 * Shows the strip while it is both filled and wanted, with `Refresh` as the one place that
 * decides.
 */
#include "platform/local/LocalBanner.h"

#include "engine/ui/Canvas.h"
#include "platform/local/LocalLayer.h"

namespace ribbon::platform {

LocalBanner::LocalBanner(const std::string& source) : Screen("LocalBanner", LocalLayer::Banner) {
    txtSource.SetText("Placeholder from the local " + source);
}

void LocalBanner::Fill(Action impression) {
    onImpression = std::move(impression);
    isFilled = true;
    Refresh();
}

void LocalBanner::SetWanted(bool value) {
    isWanted = value;
    Refresh();
}

void LocalBanner::Refresh() {
    const bool isUp = isFilled && isWanted;
    // Compared before `SetActive`, so the inset moves only on a change; a second `Fill` while up
    // must not add another 140.
    if (isUp != IsActive()) Ui().SetBottomInset(Ui().BottomInset() + (isUp ? kHeight : -kHeight));
    SetActive(isUp);
    if (isUp && onImpression) std::exchange(onImpression, {})();
}

} // namespace ribbon::platform
