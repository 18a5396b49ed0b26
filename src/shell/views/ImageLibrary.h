#pragma once

#include <future>

#include <QCache>
#include <QImage>

namespace ribbon::shell {

class WorldPainter;

/// Every still image that a view can name, drawn at the size asked for and cached: "cash" is icons/cash.svg, "flag:de"
/// a country's flag, and "picture:car/3" is rendered from the models by the picture studio.
class ImageLibrary {
public:
    ImageLibrary(QString contentFolder, WorldPainter& world);

    bool Has(const QString& source) const;
    /// Null when there is no such image. A drawing keeps its proportions; a rendered picture has exactly that size.
    /// Given `later`, a picture that is not yet cached waits for the next frame once this one has rendered its share,
    /// and `*later` says so.
    QImage Get(const QString& source, QSize pixels, Qt::AspectRatioMode mode = Qt::KeepAspectRatio,
               bool* later = nullptr);

    /// A drawing of the program's own, such as a glyph's, kept by `KeepDrawing` in an earlier run under a key that
    /// says all it depends on; null when none is kept or keeping is off.
    QImage KeptDrawing(const QString& key) const;
    void KeepDrawing(const QString& key, const QImage& image) const;

    /// A frame begins: it may render its share of pictures again.
    void NewFrame() { renderedThisFrame = 0; }
    /// How many pictures have been rendered from the models so far.
    int Rendered() const { return rendered; }
    bool MayRender() const { return picturesPerFrame <= 0 || renderedThisFrame < picturesPerFrame; }

    /// Rendering a picture from the models takes tens of CPU-ms, so that a frame which meets many would stall: each
    /// renders this many of those that wait, and the rest come in the frames after. 0 for all at once, as in a still.
    int picturesPerFrame = 1;
    /// Where drawings of icons and pictures rendered from the models are kept from one run to the next, since drawing
    /// a large icon takes over ten CPU-ms, a picture several times that, and a screen that opens meets several; empty
    /// to keep none. A drawing is found again only while its file is unchanged, a picture only while the program and
    /// every file of content that is no view and no icon are.
    QString drawingsFolder;
    /// What the kept drawings may take on disk. Each new version of the game keeps its pictures anew, so the first
    /// drawing kept in a run lets the longest unused go until they take three quarters of this. Going through a full
    /// folder takes a few hundred ms, so it is done beside the game, which waits for it only when the library goes.
    qint64 drawingsLimit = qint64(256) << 20;

private:
    static constexpr qsizetype kBytes = 64 << 20;

    QString FileOf(const QString& source) const;
    QString PathOfDrawing(const QString& key) const;
    QImage DrawSvg(const QString& file, QSize pixels, Qt::AspectRatioMode mode) const;
    /// Where a rendered picture is kept, or empty when none is.
    QString KeptPicture(const QString& key);
    /// Keeps a drawing for later runs, within the limit.
    void Keep(const QString& path, const QImage& image) const;

    QString contentFolder;
    WorldPainter& world;
    QCache<QString, QImage> images{kBytes};
    QString modelsFingerprint; ///< of what a rendered picture depends on, once asked for
    int renderedThisFrame = 0;
    int rendered = 0;
    mutable std::future<void> keepingWithinLimit; ///< begun once a run, as its first drawing is kept
};

} // namespace ribbon::shell
