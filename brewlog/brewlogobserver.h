// What a view of the brew log is told when the list changes. Each change comes
// as a "begin" before the list changes and an "end" after it, so a Qt model
// can pass them on as they are.
#pragma once

#include <cstddef>

class BrewLogObserver {
public:
    virtual ~BrewLogObserver() = default;
    // Every brew and the shopping list replaced (a load or a restore).
    virtual void beginreset() = 0;
    virtual void endreset() = 0;
    // `count` brews put in at list positions `first` on.
    virtual void begininsert(std::size_t first, std::size_t count) = 0;
    virtual void endinsert() = 0;
    // The brew at `position` taken out.
    virtual void beginremove(std::size_t position) = 0;
    virtual void endremove() = 0;
    // The fields of the brew at `position` changed.
    virtual void changed(std::size_t position) = 0;
    // The same brews in another order (the list was sorted).
    virtual void beginreorder() = 0;
    virtual void endreorder() = 0;
};
