#pragma once

namespace ribbon::render {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives. Throws when there is none to be had.
class HeadlessContext {
public:
    HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext();

private:
    void* display = nullptr;
    void* context = nullptr;
};

} // namespace ribbon::render
