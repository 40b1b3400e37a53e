/*
 * Hands pictures from a worker thread to the caller: the worker fills the slots in request order,
 * and take() gives each slot's surface away at most once.
 */
#include "render/paint_ahead.h"

#include "art/fonts.h"
#include "render/picture_painting.h"

namespace render {

PaintAhead::PaintAhead(std::vector<PictureRequest> requests, float scale) : scale_(scale) {
    slots_.reserve(requests.size());
    for (const PictureRequest& r : requests) slots_.push_back({r, {}, false, false});
    // Started last, since the worker reads the slots' number and requests without the lock.
    worker_ = std::thread([this] { paintAll(); });
}

PaintAhead::~PaintAhead() {
    // Waits until every slot is painted, even those nobody took; surfaces already taken are the
    // taker's to free.
    worker_.join();
    for (Slot& slot : slots_)
        if (!slot.taken) SDL_FreeSurface(slot.painted.surface);
}

void PaintAhead::paintAll() {
    art::FontShelf fonts;  // the fonts' faces are opened, used and closed on this thread
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const PictureRequest r = slots_[i].request;  // never changed after the start
        // Painted outside the lock, so take() can hand over finished slots meanwhile.
        const PaintedPicture painted =
            paintOne(r.picture, r.frame, r.w, r.h, scale_, fonts).painted;
        {
            const std::lock_guard hold(lock_);
            slots_[i].painted = painted;
            slots_[i].done = true;
        }
        painted_.notify_all();
    }
}

bool PaintAhead::take(const PictureRequest& request, float scale, PaintedPicture& out) {
    if (scale != scale_) return false;
    std::unique_lock hold(lock_);
    for (Slot& slot : slots_) {
        // A request listed twice can be taken twice, once from each slot.
        if (slot.taken || !(slot.request == request)) continue;
        // Waiting for the third slot can mean waiting for the first two as well.
        painted_.wait(hold, [&slot] { return slot.done; });
        slot.taken = true;
        ++taken_;
        out = slot.painted;
        return true;
    }
    return false;
}

}  // namespace render
