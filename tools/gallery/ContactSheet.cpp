/*
 * Pictures are gathered as labelled entries and laid out only when the sheet is saved, because the
 * size of a cell depends on the largest of them. Several pictures given together are first painted
 * into one strip, so that saving sees one image for each entry. The finished sheet goes through
 * the same PNG writer that other code uses for single pictures, which throws when a file cannot be
 * written.
 */
#include "gallery/ContactSheet.h"

#include <fmt/format.h>

#include <QDir>
#include <QPainter>

namespace ribbon::gallery {
namespace {

constexpr int kGap = 12; // pixels
constexpr int kLabelHeight = 26;
constexpr QRgb kPaper = 0x14161F;
constexpr QRgb kMount = 0x39446F; // behind pictures that are partly clear

} // namespace

void SavePicture(const QImage& picture, const QString& file) {
    QFileInfo(file).dir().mkpath(".");
    if (!picture.save(file, "PNG", 70)) throw std::runtime_error(file.toStdString() + " cannot be written");
}

void ContactSheet::Add(QString label, const std::vector<QImage>& pictures, int height) {
    std::vector<QImage> scaled;
    int width = 0;
    for (const QImage& picture : pictures) {
        // Each picture brings half a gap after it, and the last one is taken off again: widths of
        // 300 and 400 add up to 712, and the strip is 706 wide. There must be at least one
        // picture, or the strip has no valid size.
        width += scaled.emplace_back(picture.scaledToHeight(height, Qt::SmoothTransformation)).width() + kGap / 2;
    }
    QImage strip(width - kGap / 2, height, QImage::Format_RGB32);
    strip.fill(kPaper);
    QPainter painter(&strip);
    for (int x = 0; const QImage& picture : scaled) {
        painter.drawImage(x, 0, picture);
        x += picture.width() + kGap / 2;
    }
    painter.end();
    Add(std::move(label), strip);
}

void ContactSheet::Save(const QString& file) const {
    QSize cell;
    // Width and height are enlarged separately, so the cell may match no single picture.
    for (const Entry& entry : entries) cell = cell.expandedTo(entry.picture.size());
    const int count = static_cast<int>(entries.size());
    const QSize pitch = cell + QSize(kGap, kGap + kLabelHeight);
    // Rows are rounded up: 7 entries in 3 columns make (7 + 2) / 3 = 3 rows. With fewer entries
    // than columns the sheet is only as wide as they need.
    const QSize grid(std::min(columns, count), (count + columns - 1) / columns);

    QImage sheet(grid.width() * pitch.width() + kGap, grid.height() * pitch.height() + kGap, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter painter(&sheet);
    QFont font("Roboto Condensed");
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; i < count; ++i) {
        const QRect place({kGap + i % columns * pitch.width(), kGap + i / columns * pitch.height()}, cell);
        // A smaller picture is centred: one 300 wide in a cell of 360 moves 30 to the right, and
        // the mount shows on both sides.
        const QSize spare = cell - entries[i].picture.size();
        painter.fillRect(place, kMount);
        painter.drawImage(place.topLeft() + QPoint(spare.width(), spare.height()) / 2, entries[i].picture);
        painter.drawText(QRect(place.bottomLeft(), QSize(cell.width(), kLabelHeight)), Qt::AlignCenter, entries[i].label);
    }
    painter.end();
    SavePicture(sheet, file);
    fmt::print("{}\n", file.toStdString());
}

} // namespace ribbon::gallery
