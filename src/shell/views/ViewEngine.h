#pragma once

#include <QQmlEngine>
#include <QQmlIncubator>
#include <map>

#include "shell/items/GlyphCache.h"
#include "shell/views/Display.h"
#include "shell/views/ImageLibrary.h"
#include "shell/views/WorldPainter.h"

class QQmlComponent;

namespace ribbon::shell {

/// The QML engine that knows the module `Ribbon` and the files under content/views, and holds what all items share.
class ViewEngine : public QQmlEngine {
public:
    /// Throws a ContentError when the folder has no views.
    explicit ViewEngine(const QString& contentFolder);
    ~ViewEngine() override;

    /// The engine that made an item.
    static ViewEngine& Of(const QObject& item) { return *static_cast<ViewEngine*>(qmlEngine(&item)); }

    /// The compiled view of a screen. Throws a ContentError when it is missing or malformed.
    QQmlComponent& Load(const QString& screen);
    QQmlComponent& LoadFile(const QString& file);
    /// Goes on making the views that are made gradually, for about `milliseconds` of wall time.
    void Incubate(int milliseconds) { incubation.incubateFor(milliseconds); }
    bool IsIncubating() const { return incubation.incubatingObjectCount() > 0; }
    /// Every QML file under content/views.
    const QStringList& Files() const { return files; }

    Display& GetDisplay() { return display; }
    WorldPainter& World() { return world; }
    ImageLibrary& Images() { return images; }
    GlyphCache& Glyphs() { return glyphs; }

private:
    QString viewFolder;
    QStringList files;
    std::map<QString, QQmlComponent*> components;
    Display display;
    WorldPainter world;
    ImageLibrary images;
    GlyphCache glyphs{images};
    QQmlIncubationController incubation;
};

} // namespace ribbon::shell
