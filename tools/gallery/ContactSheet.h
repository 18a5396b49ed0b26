#pragma once

#include <QImage>
#include <vector>

namespace ribbon::gallery {

/// Labelled pictures in a grid.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : columns(columns) {}

    void Add(QString label, QImage picture) { entries.push_back({std::move(label), std::move(picture)}); }
    /// Several pictures side by side, brought to one height, as one entry.
    void Add(QString label, const std::vector<QImage>& pictures, int height);
    bool IsEmpty() const { return entries.empty(); }

    /// Throws when the file cannot be written.
    void Save(const QString& file) const;

private:
    struct Entry {
        QString label;
        QImage picture;
    };

    int columns;
    std::vector<Entry> entries;
};

/// Writes a picture, making its folder if need be. Throws when it cannot.
void SavePicture(const QImage& picture, const QString& file);

} // namespace ribbon::gallery
