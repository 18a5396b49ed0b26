// Pictures rendered from the models, as the window draws them: every frame, with its share of pictures.

#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "game/home/HomeUI.h"
#include "game/ui/UIManager.h"
#include "playtest/Headless.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ribbon {
namespace {

using shell::ImageLibrary;

class Pictures : public testing::Test {
protected:
    void SetUp() override {
        playtest::StartHeadless();
        session.emplace();
        // What is counted is what the models render, not what an earlier run kept.
        Images().drawingsFolder.clear();
    }

    /// As the window does, counting the pictures that each frame renders.
    void DrawEveryFrame() {
        session->afterFrame = [this] {
            const bool inSight = UIManager::Find() && UIManager::Instance().IsShowing<HomeUI>() && !Ui().HidesWorld();
            const int before = Images().Rendered();
            session->Window().Draw();
            const int made = Images().Rendered() - before;
            mostInAFrame = std::max(mostInAFrame, made);
            if (inSight) madeWithHomeInSight += made;
        };
    }

    void Do(const std::string& line) { playtest::Interpreter(*session, true).Require(line); }
    ImageLibrary& Images() { return session->Window().GetPresenter().Views().Images(); }

    std::optional<playtest::Session> session;
    int mostInAFrame = 0;
    int madeWithHomeInSight = 0;
};

// The stage's picture on home's track is made while the loading screen still covers home, so that the frame in which
// home comes into sight has nothing to render.
TEST_F(Pictures, HomeHasItsPicturesMadeBeforeItComesIntoSight) {
    Do("set FirstOpen 1");
    Do(R"(set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})");
    DrawEveryFrame();
    Do("until HomeUI/btnPlay");
    Do("wait 1");
    Do("expect shown HomeUI/uIMapTrack/listStateMap[3]/objInfoMap/imgDemoMap");
    EXPECT_GT(Images().Rendered(), 0) << "the stage's picture";
    EXPECT_EQ(madeWithHomeInSight, 0);
    EXPECT_EQ(mostInAFrame, 1);
}

// A list of cars in sight at once fills in over a few frames, one picture a frame; a still waits for all of them.
TEST_F(Pictures, AFrameRendersOneAndAStillAllThatItShows) {
    Do("set FirstOpen 1");
    Do("until SPLManager");
    Do("until hidden SPLManager");
    DrawEveryFrame();
    const int before = Images().Rendered();
    UIManager::Instance().OpenGara();
    Do("until GaraUIManager/topGaraUI/btnBack");
    Do("wait 1");
    EXPECT_EQ(mostInAFrame, 1);
    EXPECT_GT(Images().Rendered() - before, 3) << "the cars in sight";

    session->afterFrame = {};
    Do("tap GaraUIManager/slideButtonGarage/btnSkin");
    Do("wait 1");
    const int drawn = Images().Rendered();
    session->Window().Grab();
    EXPECT_GT(Images().Rendered() - drawn, 3) << "the paints in sight";
}

// A later run finds the pictures that an earlier one rendered kept, and renders none of them again.
TEST_F(Pictures, AreKeptForALaterRun) {
    QTemporaryDir folder;
    const auto openGarage = [&] {
        Images().drawingsFolder = folder.path();
        Do("set FirstOpen 1");
        Do("until SPLManager");
        Do("until hidden SPLManager");
        const int before = Images().Rendered();
        UIManager::Instance().OpenGara();
        Do("until GaraUIManager/topGaraUI/btnBack");
        session->Window().Grab();
        return Images().Rendered() - before;
    };
    ASSERT_GT(openGarage(), 3);
    session.reset();
    session.emplace();
    EXPECT_EQ(openGarage(), 0) << "rendered again";
}

// Drawings kept over many versions of the game stay within their limit: the first one kept in a run lets go of those
// that no run has used for longest, and one that was just read back stays.
TEST_F(Pictures, KeptDrawingsStayWithinTheirLimit) {
    QTemporaryDir folder;
    ImageLibrary& images = Images();
    images.drawingsFolder = folder.path();
    ASSERT_FALSE(images.Get("cash", {64, 64}).isNull());
    const QStringList first = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(first.size(), 1);

    // Four stale ones from earlier versions, the oldest first, and the one just kept made older than all of them.
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 4; ++i) {
        QFile stale(folder.filePath(QString("stale%1").arg(i)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(100 << 10, 'x'));
        stale.setFileTime(now.addDays(i - 10), QFileDevice::FileModificationTime);
    }
    QFile kept(folder.filePath(first.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    kept.setFileTime(now.addDays(-20), QFileDevice::FileModificationTime);
    kept.close();

    session.reset();
    session.emplace();
    ImageLibrary& later = Images();
    later.drawingsFolder = folder.path();
    later.drawingsLimit = 250 << 10;
    ASSERT_FALSE(later.Get("cash", {64, 64}).isNull()) << "read back, and so of use again";
    ASSERT_FALSE(later.Get("cash", {32, 32}).isNull()) << "a new drawing, the first kept in this run";
    session.reset(); // which waits for the old ones to go

    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_THAT(left, testing::UnorderedElementsAre(first.front(), "stale3", testing::_));
}

} // namespace
} // namespace ribbon
