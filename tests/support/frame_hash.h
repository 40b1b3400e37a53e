#pragma once
// A frame of a run as one number, to compare two runs frame by frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_state.h"
#include "core/world.h"

namespace testing_support {

enum class HashedObjects {
    OfTheRules,  // what the golden replays compare
    All,         // the cosmetic ones too, and the frame the scene may idle until
};

// The record, the screen, and each object's name, number, box, frame and visibility.
inline std::uint64_t frameHash(const core::World& world, HashedObjects objects) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&](double value) {
        value += 0.0;  // -0 and 0 are the same number
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    const auto addText = [&](std::string_view text) {
        for (char c : text) add(static_cast<unsigned char>(c));
    };
    core::GameState s = world.s;
    addText(world.scene.screenName());
    for (const auto& field : core::scalarFields()) add(s.*(field.member));
    for (const auto& array : core::arrayFields()) {
        const double* values = array.data(s);
        for (int i = 1; i <= array.size; ++i) add(values[i]);
    }
    for (const platform::Object* o : world.scene.objects()) {
        if (objects == HashedObjects::OfTheRules && o->outsideTheRules()) continue;
        addText(o->name());
        for (double v : {double(o->number()), o->x, o->y, o->w, o->h, double(o->shownFrame()),
                         o->visible ? 1.0 : 0.0})
            add(v);
    }
    if (objects == HashedObjects::All) {
        const auto idle = world.scene.idleUntil();
        add(idle ? static_cast<double>(*idle) : -1.0);
    }
    return hash;
}

}  // namespace testing_support
