#pragma once

#include "engine/ui/Widget.h"

namespace ribbon {

class Scene;

/// How much of what lies beneath a screen takes away.
enum class Cover {
    None,   ///< what is beneath shows through and takes the touches that miss this screen's buttons
    Modal,  ///< what is beneath shows through but takes no input
    Solid,  ///< modal, and the screens beneath are not drawn, though the world is: a screen whose world is its own
    Opaque, ///< modal, and so solid that neither the world nor the screens beneath are drawn
};

/// The root of a tree of widgets, made with `Scene::AddScreen`. Its name is its class's, and its view is the file of
/// that name anywhere under content/views. Higher layers lie on top; within a layer, the one shown last does.
class Screen : public Widget {
public:
    /// From here up lies what the phone itself draws over the game.
    static constexpr int kSystemLayer = 1000;

    Screen(std::string name, int layer, Cover cover = Cover::None);

    int Layer() const { return layer; }
    Cover GetCover() const { return cover; }
    void SetCover(Cover value);
    bool HidesAllBeneath() const { return IsActive() && cover == Cover::Opaque && Alpha() >= 1; }
    /// The world may still show through, but no screen beneath this one does.
    bool HidesScreensBeneath() const { return HidesAllBeneath() || (IsActive() && cover == Cover::Solid); }
    Scene& GetScene() const { return *scene; }

    /// Hides the screen now and destroys it at the end of the frame.
    void Destroy();
    /// Lets the screen outlive its scene.
    void KeepAcrossLoads();
    /// Has its view made while it is still hidden, such as under a loading screen, so that its first showing costs no
    /// more than a later one. Otherwise a view is made when its screen is first shown.
    void MakeViewAhead();
    bool WantsViewAhead() const { return viewAhead; }
    /// Lets the view of a hidden screen go until `MakeViewAhead` asks for it again or the screen is shown, so that
    /// what it holds is free while something else, such as a race, needs the memory.
    void ReleaseView();
    bool ViewReleased() const { return viewReleased; }

private:
    friend class Scene;

    /// Keeps the canvas informed, and leaves the screen's own callbacks to the classes built on it.
    void OnShown() override;

    Scene* scene = nullptr;
    int layer;
    Cover cover;
    bool viewAhead = false;
    bool viewReleased = false;
};

} // namespace ribbon
