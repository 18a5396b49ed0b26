#include "game/services/NativeAdSlot.h"

namespace ribbon {

NativeAdSlot::NativeAdSlot(Widget& parent, std::string name, NativePlace place)
    : Widget(parent, std::move(name)), place(place) {
    card.SetActive(false);
}

void NativeAdSlot::Refresh() {
    const ImmersiveManager* manager = ImmersiveManager::Find();
    if (!manager) return;
    platform::NativeAdHolder& holder = manager->Holder(place);
    // Removing ads keeps only the race's panel away, and its display sees to that.
    const bool inSight = IsRunning();
    holder.SetInSight(inSight);

    const platform::NativeCreative* creative = inSight ? holder.Creative() : nullptr;
    card.SetActive(creative != nullptr);
    if (!creative) return;
    imgIcon.SetSource(creative->icon);
    txtHeadline.SetPlainText(creative->headline);
    txtBody.SetPlainText(creative->body);
}

} // namespace ribbon
