/*
 * Checks that a painted texture is stored under its key and read back instead of being painted
 * again, by counting how often the painter runs. Each test has a randomly named folder, announced
 * through the global `KeptTexturesFolder()`, which is emptied again when the test ends.
 */
#include "art/KeptTextures.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

namespace ribbon::art {
namespace {

namespace fs = std::filesystem;

class KeptTexturesTest : public testing::Test {
protected:
    // The folder is only named here, not made, so its absence can later show that nothing was
    // written.
    KeptTexturesTest() {
        folder = fs::temp_directory_path() / ("kept-textures-" + std::to_string(std::random_device()()));
        KeptTexturesFolder() = folder;
    }
    ~KeptTexturesTest() override {
        KeptTexturesFolder().clear();
        fs::remove_all(folder);
    }

    /// A texture that tells every pixel and flag apart, and how often it was painted.
    Texture Get(const std::string& key) {
        return KeptOrPainted(key, [&] {
            ++painted;
            Texture texture{.width = 3, .height = 2, .repeats = false, .smooth = true};
            // As 17 is odd, the 24 bytes all differ even where they wrap past 255.
            for (int i = 0; i < 3 * 2 * 4; ++i) texture.pixels.push_back(uint8_t(17 * i + key.size()));
            return texture;
        });
    }

    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files;
        // Iterating over a folder that does not exist would throw.
        if (fs::exists(folder)) files.assign(fs::directory_iterator(folder), fs::directory_iterator());
        return files;
    }

    fs::path folder;
    int painted = 0;
};

bool Same(const Texture& a, const Texture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels && a.repeats == b.repeats &&
           a.smooth == b.smooth;
}

TEST_F(KeptTexturesTest, ArePaintedOnceForEachKeyAndReadBackAsTheyWere) {
    const Texture first = Get("skin|a");
    ASSERT_EQ(painted, 1);
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_TRUE(Same(Get("skin|a"), first));
    EXPECT_EQ(painted, 1) << "a kept texture was painted again";
    Get("skin|b");
    EXPECT_EQ(painted, 2) << "another key is another texture";
    EXPECT_EQ(Kept().size(), 2u);
}

TEST_F(KeptTexturesTest, AKeptFileThatIsDamagedIsPaintedOver) {
    const Texture first = Get("skin|a");
    const fs::path kept = Kept().front();
    // The list is built before the first cut, so its last length is one byte short of the
    // undamaged file.
    for (const uintmax_t length : {uintmax_t(0), uintmax_t(5), fs::file_size(kept) - 1}) {
        fs::resize_file(kept, length);
        EXPECT_TRUE(Same(Get("skin|a"), first)) << length << " bytes";
        EXPECT_GT(fs::file_size(kept), length) << "painted anew, it is kept again whole";
    }
    // One painting at first, and one for each of the three cuts.
    EXPECT_EQ(painted, 4);
}

TEST_F(KeptTexturesTest, NoneAreKeptWithoutAFolder) {
    KeptTexturesFolder().clear();
    Get("skin|a");
    Get("skin|a");
    EXPECT_EQ(painted, 2);
    EXPECT_FALSE(fs::exists(folder));
}

} // namespace
} // namespace ribbon::art
