#include "app/sim/sim_cli.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/sim/par_report.h"
#include "app/sim/par_sheet.h"
#include "game/paytable.h"

namespace sim {

int runSim(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Exact figures of the keno paytable, and simulations of real games", "keno-sim"};
    app.require_subcommand(1);

    CLI::App* par = app.add_subcommand("par", "Print the exact PAR sheet of the paytable");
    bool json = false;
    int onlySpots = 0;
    par->add_flag("--json", json, "Print JSON instead of a table");
    par->add_option("--spots", onlySpots, "Only this number of marked spots")
        ->check(CLI::Range(game::kFewestSpots, game::kMostSpots));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err);
    }

    if (par->parsed()) {
        const std::vector<SpotSheet> sheets = parSheet(onlySpots);
        out << (json ? formatJson(sheets) : formatText(sheets));
    }
    return 0;
}

}  // namespace sim
