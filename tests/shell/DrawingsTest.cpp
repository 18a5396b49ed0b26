// Drawings of icons and glyphs kept from one run to the next: found again while their file is unchanged, drawn anew
// once it has changed, and never taken from a kept file that is damaged.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QTemporaryDir>

#include "playtest/Headless.h"
#include "shell/items/GlyphCache.h"
#include "shell/views/ImageLibrary.h"
#include "shell/views/WorldPainter.h"

namespace ribbon {
namespace {

using shell::ImageLibrary;

/// Two files of one length, so that only their time tells them apart.
constexpr char kRed[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)"
                        R"(<rect width="128" height="128" fill="#ff0000"/></svg>)";
constexpr char kBlue[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)"
                         R"(<rect width="128" height="128" fill="#0000ff"/></svg>)";

class Drawings : public testing::Test {
protected:
    void SetUp() override {
        playtest::StartHeadless();
        ASSERT_TRUE(QDir(folder.path()).mkpath("icons"));
        Write(kRed);
    }

    /// Writes the icon's file, leaving its time as it was unless told.
    void Write(const char* text, bool touch = true) {
        QFile file(folder.filePath("icons/dot.svg"));
        const QDateTime before = file.exists() ? file.fileTime(QFile::FileModificationTime) : QDateTime();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime after = touch ? QDateTime::currentDateTime().addSecs(++writes * 10) : before;
        ASSERT_TRUE(file.setFileTime(after, QFile::FileModificationTime));
    }

    /// The colour in the middle of the icon as a run that starts afresh draws it, `pixels` wide.
    QColor Drawn(int pixels = 64) {
        ImageLibrary library(folder.path(), world);
        library.drawingsFolder = folder.filePath("kept");
        const QImage image = library.Get("dot", {pixels, pixels});
        return image.isNull() ? QColor() : image.pixelColor(pixels / 2, pixels / 2);
    }

    QStringList Kept() const { return QDir(folder.filePath("kept")).entryList(QDir::Files); }

    QTemporaryDir folder;
    shell::WorldPainter world;
    int writes = 0;
};

TEST_F(Drawings, AreFoundAgainUntilTheirFileChanges) {
    EXPECT_EQ(Drawn(), QColor(Qt::red));
    ASSERT_THAT(Kept(), testing::SizeIs(1));

    // Another picture in a file of the same length and time: only the kept drawing can still be red.
    Write(kBlue, false);
    EXPECT_EQ(Drawn(), QColor(Qt::red)) << "the drawing was not kept";

    Write(kBlue);
    EXPECT_EQ(Drawn(), QColor(Qt::blue)) << "a changed file was not drawn anew";
    // Each size is a drawing of its own.
    EXPECT_EQ(Drawn(32), QColor(Qt::blue));
    EXPECT_THAT(Kept(), testing::SizeIs(3));
}

TEST_F(Drawings, AKeptFileThatIsDamagedIsDrawnAnew) {
    ASSERT_EQ(Drawn(), QColor(Qt::red));
    ASSERT_THAT(Kept(), testing::SizeIs(1));
    const QString kept = folder.filePath("kept/" + Kept().front());
    Write(kBlue, false);
    for (const qint64 length : {qint64(0), qint64(5), qint64(100)}) {
        ASSERT_TRUE(QFile::resize(kept, length));
        EXPECT_EQ(Drawn(), QColor(Qt::blue)) << length << " bytes";
        // Drawn anew, it is kept again whole.
        EXPECT_GT(QFile(kept).size(), 64 * 64 * 4);
    }
}

TEST_F(Drawings, AreNotKeptWithoutAFolder) {
    ImageLibrary library(folder.path(), world);
    library.drawingsFolder.clear();
    EXPECT_FALSE(library.Get("dot", {64, 64}).isNull());
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), testing::ElementsAre("icons"));
}

/// A glyph of a title, outlined and shadowed, as a run that starts afresh paints it.
shell::GlyphCache::Glyph GlyphOfANewRun(ImageLibrary& library) {
    QFont font("Roboto");
    font.setPixelSize(64);
    const QRawFont raw = QRawFont::fromFont(font);
    const quint32 index = raw.glyphIndexesForString("R").front();
    shell::GlyphCache glyphs(library);
    return glyphs.Get(
        raw, index,
        {.scale = 1.5, .outline = 5, .shadow = 3, .top = 0xffffd800, .bottom = 0xffff8a00, .outlineColor = 0xff10142e});
}

TEST_F(Drawings, GlyphsAreKeptWholeAndDrawnAnewWhenTheirFileIsDamaged) {
    ImageLibrary library(folder.path(), world);
    library.drawingsFolder = folder.filePath("kept");
    const shell::GlyphCache::Glyph drawn = GlyphOfANewRun(library);
    ASSERT_FALSE(drawn.face.isNull());
    ASSERT_THAT(Kept(), testing::SizeIs(1));
    const QString kept = folder.filePath("kept/" + Kept().front());
    const auto same = [&](const shell::GlyphCache::Glyph& glyph) {
        return glyph.corner == drawn.corner && glyph.outline == drawn.outline && glyph.face == drawn.face;
    };
    EXPECT_TRUE(same(GlyphOfANewRun(library))) << "a kept glyph reads back otherwise than it was drawn";

    // A kept file of the right size is what a later run shows, as it was kept.
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const qint32 size[] = {drawn.face.width(), 2 * drawn.face.height()};
        file.write(reinterpret_cast<const char*>(size), sizeof size);
        file.write(QByteArray(qsizetype(2 * drawn.face.sizeInBytes()), char(0xff)));
    }
    EXPECT_EQ(GlyphOfANewRun(library).face.pixelColor(0, 0), QColor(Qt::white)) << "the kept glyph was not read";
    for (const qint64 length : {qint64(0), qint64(100)}) {
        ASSERT_TRUE(QFile::resize(kept, length));
        EXPECT_TRUE(same(GlyphOfANewRun(library))) << length << " bytes";
        EXPECT_GT(QFile(kept).size(), drawn.face.sizeInBytes()) << "drawn anew, it is kept again";
    }
}

} // namespace
} // namespace ribbon
