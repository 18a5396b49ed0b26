#include "shell/views/ImageLibrary.h"

#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "engine/graphics/PictureStudio.h"
#include "shell/views/WorldPainter.h"

namespace ribbon::shell {
namespace {

constexpr QLatin1String kPicture("picture:");
constexpr QLatin1String kFlag("flag:");

QImage DrawSvg(const QString& file, QSize pixels, Qt::AspectRatioMode mode) {
    QSvgRenderer svg(file);
    if (!svg.isValid()) return {};
    const QSize size = svg.viewBoxF().size().scaled(pixels, mode).toSize().expandedTo({1, 1});
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

std::string SubjectOf(const QString& source) {
    return source.mid(kPicture.size()).toStdString();
}

} // namespace

QString ImageLibrary::FileOf(const QString& source) const {
    if (!source.startsWith(kFlag)) return contentFolder + "/icons/" + source + ".svg";
    const QString file = "iso-flags-svg/country-4x3/" + source.mid(kFlag.size()).toLower() + ".svg";
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
}

bool ImageLibrary::Has(const QString& source) const {
    return source.startsWith(kPicture) ? Pictures().Has(SubjectOf(source)) : QFile::exists(FileOf(source));
}

QImage ImageLibrary::Get(const QString& source, QSize pixels, Qt::AspectRatioMode mode, bool* later) {
    if (later) *later = false;
    if (source.isEmpty() || pixels.isEmpty()) return {};
    const QString key = QString::asprintf("%dx%d/%d/", pixels.width(), pixels.height(), mode) + source;
    if (const QImage* known = images.object(key)) return *known;
    if (!Has(source)) return {};
    const bool rendered = source.startsWith(kPicture);
    if (rendered && later && !MayRender()) {
        *later = true;
        return {};
    }
    if (rendered) {
        ++renderedThisFrame;
        ++this->rendered;
    }
    QImage image = rendered ? world.TakePicture(SubjectOf(source), pixels) : DrawSvg(FileOf(source), pixels, mode);
    if (!image.isNull()) images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace ribbon::shell
