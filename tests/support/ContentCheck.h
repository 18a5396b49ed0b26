#pragma once

#include "game/data/RewardItem.h"
#include "support/DataTest.h"

namespace ribbon {

/// Holds the references between content files, which no single file can check when it is read. Every failure names the
/// file at fault. A feature with tables of its own adds a `TEST_F(ContentCheck, ...)` beside its other tests.
class ContentCheck : public DataTest {
protected:
    /// Which kinds of reward a granter can give.
    using Supported = bool (*)(Goods);

    static bool AnyGoods(Goods goods) { return goods != Goods::none; }

    void SetUp() override { Load(); }

    /// A reward is of a supported kind, and has an amount or names something that the catalogues hold.
    static void ExpectReward(std::string_view file, const RewardItem& reward, Supported isSupported = AnyGoods);
    static void ExpectItem(std::string_view file, Goods kind, int id);
    static void ExpectResource(std::string_view file, const std::string& path);
    /// The source of an image: an icon, a flag or a rendered picture.
    static void ExpectPicture(std::string_view file, const std::string& source);
};

} // namespace ribbon
