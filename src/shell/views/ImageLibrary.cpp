#include "shell/views/ImageLibrary.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/graphics/PictureStudio.h"
#include "shell/views/WorldPainter.h"

namespace ribbon::shell {
namespace {

constexpr QLatin1String kPicture("picture:");
constexpr QLatin1String kFlag("flag:");

QImage Rasterise(const QString& file, QSize pixels, Qt::AspectRatioMode mode) {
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

/// A kept drawing is its width and height, then its pixels as they lie in memory.
struct DrawingHeader {
    qint32 width = 0;
    qint32 height = 0;
};
constexpr QImage::Format kDrawingFormat = QImage::Format_ARGB32_Premultiplied;

QImage ReadDrawing(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    DrawingHeader header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return {};
    if (header.width <= 0 || header.height <= 0 || header.width > 16384 || header.height > 16384) return {};
    QImage image(header.width, header.height, kDrawingFormat);
    const qint64 bytes = image.sizeInBytes();
    if (file.size() != qint64(sizeof header) + bytes) return {};
    if (file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) return {};
    // Its time says when it was last of use, so that what is let go first is what no run has asked for longest.
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return image;
}

void WriteDrawing(const QString& path, const QImage& image) {
    // Written aside and renamed, so that another run never reads half of one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    const DrawingHeader header{image.width(), image.height()};
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    file.commit();
}

/// Lets the drawings that no run has used for longest go while they take more than `limit` bytes, down to three
/// quarters of it. One kept meanwhile is the newest of all, and so the last to go. The folder is read through the
/// standard library, which looks at each file once: Qt's listing sorted by time took ten times as long for a full one.
void KeepWithinLimit(const QString& folder, qint64 limit) {
    namespace fs = std::filesystem;
    struct Drawing {
        fs::path path;
        std::uintmax_t bytes;
        fs::file_time_type used;
    };
    std::vector<Drawing> kept;
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder.toStdU16String()), error)) {
        std::error_code gone; // another run may let a drawing go meanwhile
        if (!entry.is_regular_file(gone)) continue;
        const Drawing drawing{entry.path(), entry.file_size(gone), entry.last_write_time(gone)};
        if (gone) continue;
        bytes += drawing.bytes;
        kept.push_back(drawing);
    }
    if (bytes <= std::uintmax_t(limit)) return;
    std::ranges::sort(kept, {}, &Drawing::used);
    for (const Drawing& drawing : kept) {
        if (bytes <= std::uintmax_t(limit / 4 * 3)) break;
        if (fs::remove(drawing.path, error)) bytes -= drawing.bytes;
    }
}

} // namespace

ImageLibrary::ImageLibrary(QString contentFolder, WorldPainter& world)
    : contentFolder(std::move(contentFolder)), world(world) {
    drawingsFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/drawings";
}

QImage ImageLibrary::DrawSvg(const QString& file, QSize pixels, Qt::AspectRatioMode mode) const {
    const QFileInfo info(file);
    QString kept;
    if (!drawingsFolder.isEmpty()) {
        const QString key = QString("%1|%2|%3|%4x%5|%6")
                                .arg(info.absoluteFilePath())
                                .arg(info.size())
                                .arg(info.lastModified().toMSecsSinceEpoch())
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode));
        kept = drawingsFolder + '/' + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
        if (QImage image = ReadDrawing(kept); !image.isNull()) return image;
    }
    QImage image = Rasterise(file, pixels, mode);
    if (!image.isNull() && !kept.isEmpty()) Keep(kept, image);
    return image;
}

QString ImageLibrary::KeptPicture(const QString& key) {
    if (drawingsFolder.isEmpty()) return {};
    if (modelsFingerprint.isEmpty()) {
        // A picture is made by the program from models, skins and settings anywhere in the content but its views and
        // icons, which only lay pictures out.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const auto add = [&](const QFileInfo& info) {
            hash.addData(QString("%1|%2|%3\n")
                             .arg(info.absoluteFilePath())
                             .arg(info.size())
                             .arg(info.lastModified().toMSecsSinceEpoch())
                             .toUtf8());
        };
        add(QFileInfo(QCoreApplication::applicationFilePath()));
        QStringList files;
        for (QDirIterator file(contentFolder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            const QString within = path.mid(contentFolder.size());
            if (!within.startsWith("/views/") && !within.startsWith("/icons/")) files.push_back(path);
        }
        files.sort();
        for (const QString& file : files) add(QFileInfo(file));
        modelsFingerprint = hash.result().toHex();
    }
    const QByteArray name = (modelsFingerprint + '|' + key).toUtf8();
    return drawingsFolder + '/' + QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex();
}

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
    // A picture kept from an earlier run costs no more than reading it, so that it never waits for a later frame.
    const QString kept = rendered ? KeptPicture(key) : QString();
    if (!kept.isEmpty()) {
        if (QImage image = ReadDrawing(kept); image.size() == pixels) {
            images.insert(key, new QImage(image), image.sizeInBytes());
            return image;
        }
    }
    if (rendered && later && !MayRender()) {
        *later = true;
        return {};
    }
    if (rendered) {
        ++renderedThisFrame;
        ++this->rendered;
    }
    QImage image = rendered ? world.TakePicture(SubjectOf(source), pixels) : DrawSvg(FileOf(source), pixels, mode);
    if (image.isNull()) return image;
    images.insert(key, new QImage(image), image.sizeInBytes());
    if (!kept.isEmpty()) Keep(kept, image.convertToFormat(kDrawingFormat));
    return image;
}

QString ImageLibrary::PathOfDrawing(const QString& key) const {
    // The program draws it, so another build of it may draw it otherwise.
    static const QString program = [] {
        const QFileInfo info(QCoreApplication::applicationFilePath());
        return QString("%1|%2|%3|")
            .arg(info.absoluteFilePath())
            .arg(info.size())
            .arg(info.lastModified().toMSecsSinceEpoch());
    }();
    const QByteArray name = (program + key).toUtf8();
    return drawingsFolder + '/' + QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex();
}

QImage ImageLibrary::KeptDrawing(const QString& key) const {
    return drawingsFolder.isEmpty() ? QImage() : ReadDrawing(PathOfDrawing(key));
}

void ImageLibrary::KeepDrawing(const QString& key, const QImage& image) const {
    if (!drawingsFolder.isEmpty() && !image.isNull()) Keep(PathOfDrawing(key), image.convertToFormat(kDrawingFormat));
}

void ImageLibrary::Keep(const QString& path, const QImage& image) const {
    if (!keepingWithinLimit.valid()) {
        keepingWithinLimit = std::async(std::launch::async, [folder = drawingsFolder, limit = drawingsLimit] {
            KeepWithinLimit(folder, limit);
            // Listing a full folder takes a few MiB of heap, which freeing alone leaves with the process for good:
            // measured, the scenes drawn after it held 6 MiB more.
            malloc_trim(0);
        });
    }
    if (QDir().mkpath(drawingsFolder)) WriteDrawing(path, image);
}

} // namespace ribbon::shell
