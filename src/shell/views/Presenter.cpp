#include "shell/views/Presenter.h"

#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>

#include <ctime>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "shell/items/StillBackdrop.h"
#include "shell/items/WidgetItem.h"
#include "shell/items/WorldCover.h"
#include "shell/views/HitTest.h"
#include "shell/views/ScreenView.h"

namespace ribbon::shell {
namespace {

/// CPU time, of the whole process.
double MillisecondsSince(std::clock_t began) {
    return static_cast<double>(std::clock() - began) * 1000 / CLOCKS_PER_SEC;
}

/// Wall time that a frame gives to the making of the views made ahead: a few percent of a frame, so that home's frames
/// stay within their budget while the garage's view is made behind it.
constexpr int kIncubationMilliseconds = 3;

} // namespace

Presenter::Presenter(QQuickWindow& window, const std::string& contentFolder)
    : window(window), engine(QString::fromStdString(contentFolder)) {
    window.setColor(Qt::black);
    // Nearly every item of the views blends, so that sorting them with the depth buffer spares little drawing, while
    // testing every pixel that they cover against it costs a tenth of a frame in software rendering. The world keeps
    // the framebuffer's depth for itself.
    QQuickGraphicsConfiguration graphics = window.graphicsConfiguration();
    graphics.setDepthBufferFor2D(false);
    window.setGraphicsConfiguration(graphics);
    window.installEventFilter(this);
    stage.setParentItem(window.contentItem());
    stage.setTransformOrigin(QQuickItem::TopLeft);
    connect(&window, &QQuickWindow::beforeRenderPassRecording, this, &Presenter::DrawWorld);
    connect(&window, &QQuickWindow::beforeSynchronizing, this, [this] { engine.Images().NewFrame(); });
    // After the shown pictures have taken their share.
    connect(&window, &QQuickWindow::afterSynchronizing, this, &Presenter::PrepareHiddenPictures);
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { engine.World().Release(); });
}

Presenter::~Presenter() = default;

void Presenter::RunFrame(double seconds) {
    running = true;
    FitWindow();
    const std::clock_t began = std::clock();
    Engine::Current().Tick(seconds);
    tickMilliseconds = MillisecondsSince(began);
    worldMilliseconds = 0;
    engine.GetDisplay().SetInsets(notch, Ui().BottomInset());
    SyncViews();
    animations.Advance(seconds);
}

void Presenter::Clear() {
    running = false;
    views.clear();
}

void Presenter::FitWindow() {
    Display& display = engine.GetDisplay();
    display.Resize(window.size(), window.effectiveDevicePixelRatio());
    stage.setPosition(display.Area().topLeft());
    stage.setScale(display.Scale());
    stage.setSize(QSizeF(display.Area().size()) / display.Scale());
    stage.setClip(display.Area().size() != window.size());
    Input().SetScreenSize({display.AreaInPixels().width(), display.AreaInPixels().height()});
}

ScreenView* Presenter::ViewOf(const Screen& screen) const {
    const auto found = std::ranges::find(views, &screen, &ScreenView::GetScreen);
    return found == views.end() ? nullptr : found->get();
}

void Presenter::SyncViews() {
    std::erase_if(views, [](const auto& view) {
        const Screen* screen = view->GetScreen();
        return !screen || (!screen->IsActive() && screen->ViewReleased());
    });

    const std::vector<Screen*> screens = Ui().Screens();
    bool covered = false;
    // Under a popup whose still backdrop stands in for them, views are left undrawn, but stay shown to the game.
    const StillBackdrop* standIn = nullptr;
    // A view is made ahead only in a frame that makes no other, and one at most.
    bool madeNow = false;
    bool mayMakeAhead =
        std::ranges::none_of(screens, [&](const Screen* screen) { return screen->IsActive() && !ViewOf(*screen); });
    for (int depth = static_cast<int>(screens.size()) - 1; depth >= 0; --depth) {
        Screen& screen = *screens[depth];
        ScreenView* view = ViewOf(screen);
        if (!view && !screen.IsActive() && !(mayMakeAhead && screen.WantsViewAhead())) continue;
        if (!view) {
            QQmlComponent& component = engine.Load(QString::fromStdString(screen.Name()));
            // One made ahead is made a little at a time, so that no frame of the screen above it grows long; under a
            // screen that hides everything, such as the loading screen, nothing is seen and it is made at once.
            const bool gradually = !screen.IsActive() && !Ui().HidesWorld();
            view = views.emplace_back(std::make_unique<ScreenView>(screen, component, stage, gradually)).get();
            madeNow = madeNow || !gradually;
            mayMakeAhead = false;
        }
        view->setZ(depth);
        view->setSize(stage.size());
        // Hidden, not merely clear: a covered view neither draws, nor runs its looping animations, nor takes a touch.
        const bool wasMade = view->IsMade();
        view->Sync(covered);
        view->setOpacity(standIn ? 0 : 1);
        if (!standIn && view->isVisible() && screen.GetCover() != Cover::None) standIn = StillBackdrop::Ready(*view);
        // Its first mirroring of the screen's widgets is as much work as a frame should take on.
        madeNow = madeNow || (!wasMade && view->IsMade());
        covered = covered || screen.HidesScreensBeneath();
    }
    StillBackdrop::StandIn(standIn);
    worldStilled = standIn != nullptr;
    madeView = madeView || madeNow;
    // A frame that has made a view whole has done enough.
    if (!madeNow && engine.IsIncubating()) engine.Incubate(kIncubationMilliseconds);

    if (std::exchange(placesRefreshedAt, WidgetItem::Generation()) == WidgetItem::Generation()) return;
    for (const auto& view : views) view->RefreshPlaces();
}

void Presenter::DrawWorld() {
    if (!running || !Camera::Main() || Ui().HidesWorld() || worldStilled) return;
    const std::clock_t began = std::clock();
    window.beginExternalCommands();
    const QRect area = engine.GetDisplay().AreaInPixels();
    engine.World().DrawUnderViews(*Camera::Main(), area, WorldCover::SeenPart(window, area));
    window.endExternalCommands();
    worldMilliseconds += MillisecondsSince(began);
}

void Presenter::PrepareHiddenPictures() {
    // A frame that has made a view has done enough.
    if (!running || std::exchange(madeView, false)) return;
    for (const auto& view : views) {
        if (!view->isVisible() && view->GetScreen() && view->GetScreen()->IsActive()) {
            view->PreparePictures(engine.Images());
        }
    }
}

bool Presenter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!running || !event->isPointerEvent()) return false;
    const auto& pointer = static_cast<QPointerEvent&>(*event);
    if (event->type() == QEvent::TouchCancel) Input().Release();
    if (pointer.points().empty()) return false;

    const bool isMouse = event->isSinglePointEvent();
    const bool isLeftButton = isMouse && static_cast<QSinglePointEvent*>(event)->button() == Qt::LeftButton;
    const QEventPoint& finger = pointer.points().front();
    const Vec2 position = engine.GetDisplay().ToPixels(finger.position());
    if (event->type() == QEvent::TouchBegin || (event->type() == QEvent::MouseButtonPress && isLeftButton)) {
        if (PassesToGame(ItemTouchedAt(stage, finger.position()))) Input().Press(position);
    } else if (event->type() == QEvent::TouchUpdate || event->type() == QEvent::MouseMove) {
        if (Input().IsHeld()) Input().Move(position);
    } else if (event->type() == QEvent::TouchEnd || (event->type() == QEvent::MouseButtonRelease && isLeftButton)) {
        Input().Release();
    }
    return false;
}

} // namespace ribbon::shell
