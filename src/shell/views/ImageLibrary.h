#pragma once

#include <QCache>
#include <QImage>

namespace ribbon::shell {

class WorldPainter;

/// Every still image that a view can name, drawn at the size asked for and cached: "cash" is icons/cash.svg, "flag:de"
/// a country's flag, and "picture:car/3" is rendered from the models by the picture studio.
class ImageLibrary {
public:
    ImageLibrary(QString contentFolder, WorldPainter& world) : contentFolder(std::move(contentFolder)), world(world) {}

    bool Has(const QString& source) const;
    /// Null when there is no such image. A drawing keeps its proportions; a rendered picture has exactly that size.
    QImage Get(const QString& source, QSize pixels, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

private:
    static constexpr qsizetype kBytes = 64 << 20;

    QString FileOf(const QString& source) const;

    QString contentFolder;
    WorldPainter& world;
    QCache<QString, QImage> images{kBytes};
};

} // namespace ribbon::shell
