#pragma once

#include <QQuickItem>

#include "shell/views/AnimationClock.h"
#include "shell/views/ViewEngine.h"

namespace ribbon {
class Screen;
}

namespace ribbon::shell {

class ScreenView;

/// Shows the running game in a Qt Quick window, on the screen or off it: the world, and over it a view for every
/// screen, made when the screen is first shown. Touches that the views leave go to the game as its finger.
class Presenter : public QObject {
public:
    Presenter(QQuickWindow& window, const std::string& contentFolder);
    ~Presenter() override;

    /// Runs one frame of the game, `seconds` after the last, and brings the views up to date.
    void RunFrame(double seconds);
    /// Drops every view. For when the game is about to end.
    void Clear();

    /// The height, in units, that a notch takes from the top of the screen.
    void SetNotch(qreal units) { notch = units; }

    /// CPU milliseconds that the game's own work took in the last frame, its tick and the drawing of its world,
    /// without its views: what a screen's opening costs is told apart from what the game did in the same frame, such
    /// as preparing a race and drawing it for the first time.
    double GameMilliseconds() const { return tickMilliseconds + worldMilliseconds; }

    QQuickItem& Stage() { return stage; }
    ViewEngine& Views() { return engine; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void FitWindow();
    void SyncViews();
    ScreenView* ViewOf(const Screen& screen) const;
    void DrawWorld();
    /// With what a frame leaves of its share of pictures, those of views that are hidden under another are made.
    void PrepareHiddenPictures();

    QQuickWindow& window;
    AnimationClock animations;
    ViewEngine engine;
    QQuickItem stage; ///< the game's part of the window, in layout units
    std::vector<std::unique_ptr<ScreenView>> views;
    unsigned placesRefreshedAt = 0;
    qreal notch = 0;
    double tickMilliseconds = 0;  ///< CPU time of the last frame's tick
    double worldMilliseconds = 0; ///< and of the drawing of its world
    bool running = false;         ///< there is a game to draw and to touch
    bool madeView = false;        ///< since the last frame was drawn
    bool worldStilled = false;    ///< a popup's still backdrop shows it, as it was
};

} // namespace ribbon::shell
