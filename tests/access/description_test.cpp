#include <gtest/gtest.h>

#include <iostream>

#include "app/lib/mirror_json.h"
#include "tests/access/access_game.h"

namespace {
using access_testing::AccessGame;

TEST(Explore, Dump) {
    AccessGame g;
    app::Mirror m;
    m.refresh(g.world(), {});
    std::cout << m.json() << "\n\n";
    for (auto kind : {screens::PanelKind::Help, screens::PanelKind::Recall, screens::PanelKind::Stats,
                      screens::PanelKind::Settings, screens::PanelKind::HotCold}) {
        screens::togglePanel(g.world(), kind);
        g.harness.runFrame();
        m.refresh(g.world(), {});
        std::cout << m.json() << "\n\n";
        screens::closePanel(g.world());
        g.harness.runFrame();
    }
    g.toGameScreen();
    g.playOneGame();
    m.refresh(g.world(), {});
    std::cout << m.json() << "\n\n";
    for (auto kind : {screens::PanelKind::Recall, screens::PanelKind::Autoplay}) {
        screens::togglePanel(g.world(), kind);
        g.harness.runFrame();
        m.refresh(g.world(), {});
        std::cout << m.json() << "\n\n";
        screens::closePanel(g.world());
        g.harness.runFrame();
    }
    for (auto& a : g.game.assistance().announcer().take()) std::cout << app::announcementJson(a) << "\n";
}
}  // namespace
