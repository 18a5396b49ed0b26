/*
 * Checks that the store keeps typed values across reopening and survives damaged files, a full
 * disk and a killed writer. Values that are set belong to a frame, which Commit ends. Only one
 * store may hold a folder at a time, so the tests close one, by scope or by ending its process,
 * before opening the next.
 */
#include "engine/data/PreferenceStore.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/math/Random.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(PreferenceStoreTest, KeepsValuesWithTheirTypesAndForgetsWhatWasDeleted) {
    {
        PreferenceStore store(folder.Path());
        store.SetInt("int", -5);
        store.SetFloat("float", 2);
        store.SetString("text", "12");
        store.SetInt("gone", 1);
        store.Commit();
        // The key was committed first, so the deletion has to remove a stored value and not just a
        // pending one.
        store.DeleteKey("gone");
        store.Commit();
    }
    const PreferenceStore store(folder.Path());
    const PreferenceStore::Values expected{{"int", int64_t{-5}}, {"float", 2.0}, {"text", "12"}};
    EXPECT_EQ(store.All(), expected);
    // Text that looks like a number is still not an int, so the fallback is returned.
    EXPECT_EQ(store.GetInt("text", 3), 3);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    for (const char* damage : {"the first wreck of a file", "the second wreck of a file"}) {
        folder.Write("prefs.db", damage);
        EXPECT_TRUE(PreferenceStore(folder.Path()).All().empty());
    }
    EXPECT_EQ(folder.Read("prefs.db.damaged"), "the first wreck of a file");
    EXPECT_EQ(folder.Read("prefs.db.damaged-2"), "the second wreck of a file");
}

TEST_F(PreferenceStoreTest, RefusesASecondGameAndAFolderThatIsAFile) {
    const PreferenceStore first(folder.Path());
    EXPECT_THROW(PreferenceStore{folder.Path()}, StorageError);
    folder.Write("file", "");
    EXPECT_THROW(PreferenceStore{folder.Path() + "/file"}, StorageError);
}

TEST_F(PreferenceStoreTest, AFrameThatAFullDiskRefusedIsWrittenOnceThereIsRoom) {
    const std::string goods(200'000, 'x');
    {
        PreferenceStore store(folder.Path());
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{50'000, usual.rlim_max};
        // Writing past the file size limit raises SIGXFSZ, which would end the process by default;
        // ignored, it lets the write fail with an error instead.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        store.SetInt("cash", 0);
        store.SetString("goods", goods);
        const bool written = store.Commit();
        // The limit covers the whole process, so it is lifted before any check can report.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        EXPECT_FALSE(written);
        // Nothing is set again, so this commit must still hold the values of the refused one.
        EXPECT_TRUE(store.Commit());
    }
    const PreferenceStore store(folder.Path());
    EXPECT_TRUE(store.HasKey("cash"));
    EXPECT_EQ(store.GetString("goods"), goods);
}

/// Writes frame after frame, each of which gives every key the frame's number, until the process is killed.
[[noreturn]] void WriteFramesForever(const std::string& folder, int ready) {
    PreferenceStore store(folder);
    const int first = store.GetInt("frame") + 1;
    for (int frame = first;; ++frame) {
        store.SetInt("frame", frame);
        for (int key = 0; key < 12; ++key) {
            store.SetString("key" + std::to_string(key), std::to_string(frame) + std::string(3000, ' '));
        }
        if (frame % 7 == 0) store.Flush();
        store.Commit();
        // Closing the pipe tells the parent that at least one frame of this round is committed.
        if (frame == first) close(ready);
    }
}

TEST_F(PreferenceStoreTest, AProcessKilledWhileWritingLeavesWholeFramesOnly) {
    Random random(1);
    int lastFrame = 0;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteFramesForever(folder.Path(), ready[1]);
        // The parent's own copy of the write end must go, or the read below would never reach end
        // of file.
        close(ready[1]);
        char ignored = 0;
        EXPECT_EQ(read(ready[0], &ignored, 1), 0);
        close(ready[0]);
        usleep(random.Range(0, 15'000));
        kill(writer, SIGKILL);
        // Waiting makes sure the writer is gone, and its hold on the folder with it, before the
        // store is opened here.
        waitpid(writer, nullptr, 0);

        const PreferenceStore store(folder.Path());
        const int frame = store.GetInt("frame");
        // Each round goes on from the stored frame and commits at least one more, so the number
        // must rise.
        ASSERT_GT(frame, std::exchange(lastFrame, frame));
        // A key with another number would mean a frame was kept in part; stoi stops at the padding
        // spaces.
        for (int key = 0; key < 12; ++key) ASSERT_EQ(std::stoi(store.GetString("key" + std::to_string(key))), frame);
    }
}

} // namespace
} // namespace ribbon
