#pragma once

#include "engine/ui/Widget.h"

namespace ribbon {

/// A row, column or grid of like cells. A cell is any widget whose constructor begins with (parent, name).
template <class Cell>
class List : public Widget {
public:
    /// Walks the cells as references.
    class Iterator {
    public:
        explicit Iterator(const std::unique_ptr<Cell>* at) : at(at) {}
        Cell& operator*() const { return **at; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;

    private:
        const std::unique_ptr<Cell>* at;
    };

    List(Widget& parent, std::string name) : Widget(parent, std::move(name)) { Set("count", 0); }
    List(Widget& parent, std::string name, int count) : List(parent, std::move(name)) { Resize(count); }

    template <class... Args>
    Cell& Add(Args&&... args) {
        Cell& cell = *cells.emplace_back(std::make_unique<Cell>(*this, "", std::forward<Args>(args)...));
        Set("count", Count());
        AdoptCell(cell, Count() - 1);
        return cell;
    }

    void Resize(int count) {
        Truncate(count);
        while (Count() < count) Add();
    }

    void Clear() { Truncate(0); }

    int Count() const { return static_cast<int>(cells.size()); }
    Cell& operator[](int cell) const { return *cells.at(cell); }
    Iterator begin() const { return Iterator(cells.data()); }
    Iterator end() const { return Iterator(cells.data() + cells.size()); }

    /// Asks the view to scroll to a cell, gliding there in `seconds` or jumping at once.
    void Reveal(int cell, float seconds = 0) {
        Set("revealIndex", cell);
        Set("revealSeconds", seconds);
        Set("revealSerial", Get<int>("revealSerial") + 1);
    }

private:
    void Truncate(int count) {
        while (Count() > count) {
            DropCell(std::move(cells.back()));
            cells.pop_back();
        }
        Set("count", Count());
    }

    std::vector<std::unique_ptr<Cell>> cells;
};

} // namespace ribbon
