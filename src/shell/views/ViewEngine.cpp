/*
 * Turns the names of screens into compiled QML components and gives the QML the C++ types and
 * pictures that it uses. The constructor lists the view files once, so one added later is not
 * found. Load picks a path from that list and LoadFile compiles it at its first use, keeping the
 * component for later calls.
 */
#include "shell/views/ViewEngine.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQuickImageProvider>

#include "art/KeptTextures.h"
#include "engine/data/Json.h"
#include "shell/items/OutlinedText.h"
#include "shell/items/Picture.h"
#include "shell/items/StillBackdrop.h"
#include "shell/items/WidgetItem.h"
#include "shell/items/WorldCover.h"
#include "shell/items/WorldView.h"

namespace ribbon::shell {
namespace {

/// Serves the library as image://game/, for a view that wants what only Qt's Image can do: tiling, mirroring.
class LibraryProvider : public QQuickImageProvider {
public:
    explicit LibraryProvider(ImageLibrary& images) : QQuickImageProvider(Image), images(images) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
        // A size with either side zero or less counts as none, so 64x0 is drawn within 256x256.
        // The image may come out narrower than asked, so its own size is reported.
        QImage image = images.Get(id, requested.isEmpty() ? QSize(256, 256) : requested);
        *size = image.size();
        return image;
    }

private:
    ImageLibrary& images;
};

void RegisterTypes() {
    qmlRegisterType<WidgetItem>("Ribbon", 1, 0, "Widget");
    qmlRegisterType<OutlinedText>("Ribbon", 1, 0, "OutlinedText");
    qmlRegisterType<Picture>("Ribbon", 1, 0, "Picture");
    qmlRegisterType<WorldView>("Ribbon", 1, 0, "WorldView");
    qmlRegisterType<WorldCover>("Ribbon", 1, 0, "WorldCover");
    qmlRegisterType<StillBackdrop>("Ribbon", 1, 0, "StillBackdrop");
    qmlRegisterSingletonType<Display>("Ribbon", 1, 0, "Display", [](QQmlEngine* engine, QJSEngine*) {
        Display* display = &static_cast<ViewEngine*>(engine)->GetDisplay();
        // The display is a member of the engine; without this, QML would take the singleton as its
        // own and delete it.
        QQmlEngine::setObjectOwnership(display, QQmlEngine::CppOwnership);
        return display;
    });
}

} // namespace

ViewEngine::ViewEngine(const QString& contentFolder)
    : viewFolder(contentFolder + "/views"), images(contentFolder, world) {
    // Type registration is global to the process, so a second engine skips it.
    [[maybe_unused]] static const bool registered = (RegisterTypes(), true);
    for (QDirIterator file(viewFolder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        files.push_back(file.next());
    }
    if (files.empty()) throw ContentError(viewFolder.toStdString() + ": is missing or cannot be read");
    // Directory order is unspecified; sorting makes the choice in Load repeatable when two folders
    // hold the same file name.
    files.sort();
    addImportPath(viewFolder);
    // The engine takes ownership of the provider.
    addImageProvider("game", new LibraryProvider(images));
    // Painted textures are kept beside the drawings, within the same limit.
    art::KeptTexturesFolder() = images.drawingsFolder.toStdString();
    setIncubationController(&incubation);
}

ViewEngine::~ViewEngine() {
    // The controller is a member, gone before the engine's own destructor would let go of it.
    setIncubationController(nullptr);
}

QQmlComponent& ViewEngine::Load(const QString& screen) {
    // The slash makes the whole file name match: "Home" finds Menu/Home.qml but not GoHome.qml.
    const QString ending = '/' + screen + ".qml";
    const auto file = std::ranges::find_if(files, [&](const QString& path) { return path.endsWith(ending); });
    if (file == files.end()) throw ContentError((viewFolder + ": has no " + screen + ".qml").toStdString());
    return LoadFile(*file);
}

QQmlComponent& ViewEngine::LoadFile(const QString& file) {
    // A reference into the map, so the assignment below fills the entry. The engine is the
    // component's parent and deletes it.
    QQmlComponent*& component = components[file];
    if (!component) component = new QQmlComponent(this, QUrl::fromLocalFile(file), this);
    // A component that failed stays in the map, so asking again throws the same errors without
    // compiling anew.
    if (component->isError()) throw ContentError(component->errorString().simplified().toStdString());
    return *component;
}

} // namespace ribbon::shell
