# The table of layers, lowest first. Each row is a library (or a program, or a test program)
# built from its folders, and names the layers it stands on; an include may point down this
# table, never up (cmake/check_layers.cmake, run by the build and by CTest). The desktop build
# (CMakeLists.txt) and the browser build (web/CMakeLists.txt) both build from it.
#
# The build that includes this table sets KENO_SDL_LIBRARIES, KENO_FONT_SOURCES,
# KENO_PROGRAM_LIBRARIES and KENO_SIM_LIBRARIES.

# The runtime and the services it offers, with nothing of the game in it.
keno_layer(platform FOLDERS platform)
keno_layer(headless FOLDERS platform/headless USES platform)
# The SDL2 window, renderer, text, sound and input. Saving pictures as PNG files is for the
# desktop's screenshots and tests only; the browser draws text with stb_truetype, not FreeType.
keno_layer(sdl FOLDERS platform/sdl platform/sdl/stb USES platform
           LIBRARIES ${KENO_SDL_LIBRARIES}
           DESKTOP_ONLY platform/sdl/font_face.cpp platform/sdl/software_frame.cpp
           WEB_ONLY platform/sdl/stb/font_face.cpp platform/sdl/stb/stb_truetype.cpp)

# The game, with no SDL in it: the record, the rules, the controls, the cosmetic layer and the
# screens. game/ and ads/ call each other, so they are one library.
keno_layer(core FOLDERS core USES platform)
# How the layout is arranged on a screen of any shape, and touches mapped back: a view, which
# no rule reads.
keno_layer(arrange FOLDERS arrange USES core)
keno_layer(game FOLDERS game game/odds ads USES core)
keno_layer(controls FOLDERS controls USES game)
keno_layer(fx FOLDERS fx USES game)
keno_layer(screens FOLDERS screens USES controls fx)

# The additions to the game that no rule knows: autoplay, turbo, the settings, the session's
# facts and reminder, the hot and cold numbers. They add objects, panels and files of their
# own, and change no field of the record.
keno_layer(extras FOLDERS extras USES screens)
# The screen told for assistive technology (its controls, the board, the HUD, an open panel),
# the announcements of what happens, and the key focus over every control.
keno_layer(access FOLDERS access USES extras arrange)

# The pictures painted and the sounds synthesized by code, and the renderer that shows them.
keno_layer(art FOLDERS art USES sdl arrange SOURCES ${KENO_FONT_SOURCES})
keno_layer(render FOLDERS render USES art arrange DESKTOP_ONLY render/headless_picture.cpp
           render/paint_ahead.cpp)

# What the programs share (options, the data folder, journals, dumps), and the window's loop.
keno_layer(app FOLDERS app/lib USES access)
keno_layer(window FOLDERS app/window USES app render headless
           DESKTOP_ONLY app/window/screenshot.cpp app/window/window_run.cpp
           app/window/lobby_pictures.cpp)

# The programs: keno (window or headless), keno-sim, the browser's game and its icon painter.
keno_layer(program KIND program TARGET keno FOLDERS app USES window headless DESKTOP
           LIBRARIES ${KENO_PROGRAM_LIBRARIES})
keno_layer(sim FOLDERS app/sim USES app headless EXCLUDE app/sim/main.cpp DESKTOP
           LIBRARIES ${KENO_SIM_LIBRARIES})
keno_layer(browser KIND program TARGET keno_web FOLDERS web/src USES window WEB)
keno_layer(icons KIND program TARGET keno_web_icons FOLDERS web/icons USES art DESKTOP)
keno_layer(browser_tests KIND checked FOLDERS web/test)

# The tests mirror the folders they test, each linking only the layers it needs; the helpers
# in tests/support are headers (a world of test services, the game on a prepared record).
keno_layer(test_support KIND headers FOLDERS tests/support USES screens headless DESKTOP)
keno_layer(platform_tests KIND tests FOLDERS tests/platform USES headless DESKTOP)
keno_layer(sdl_tests KIND tests FOLDERS tests/platform/sdl USES sdl DESKTOP)
keno_layer(font_tests KIND checked FOLDERS tests/platform/sdl/stb USES sdl)
keno_layer(core_tests KIND tests FOLDERS tests/core USES test_support DESKTOP)
keno_layer(game_tests KIND tests FOLDERS tests/game tests/game/odds USES screens test_support
           LIBRARIES rapidcheck DESKTOP)
keno_layer(ads_tests KIND tests FOLDERS tests/ads USES screens test_support DESKTOP)
keno_layer(controls_tests KIND tests FOLDERS tests/controls USES screens test_support DESKTOP)
keno_layer(fx_tests KIND tests FOLDERS tests/fx USES app test_support DESKTOP)
keno_layer(arrange_tests KIND tests FOLDERS tests/arrange USES arrange test_support DESKTOP)
keno_layer(screens_tests KIND tests FOLDERS tests/screens USES screens test_support DESKTOP)
keno_layer(extras_tests KIND tests FOLDERS tests/extras USES window render test_support DESKTOP)
keno_layer(access_tests KIND tests FOLDERS tests/access USES window render test_support DESKTOP)
keno_layer(window_tests KIND tests FOLDERS tests/app/window USES window render test_support DESKTOP)
keno_layer(art_tests KIND tests FOLDERS tests/art USES render DESKTOP)
keno_layer(render_tests KIND tests FOLDERS tests/render USES render extras test_support DESKTOP)
keno_layer(app_tests KIND tests FOLDERS tests/app USES app test_support DESKTOP)
keno_layer(sim_tests KIND tests FOLDERS tests/app/sim USES sim DESKTOP)
# Programs that test the game from outside: the golden replays and the bad files, hostile
# words and long runs (in CTest); kills, the soak and the fuzzers (run by scripts/test.sh).
keno_layer(golden_tests KIND tests FOLDERS tests/golden USES app test_support DESKTOP)
keno_layer(robust_tests KIND tests FOLDERS tests/robust USES app test_support DESKTOP)
keno_layer(kill_test KIND checked FOLDERS tests/kill USES app test_support)
keno_layer(soak_test KIND checked FOLDERS tests/soak USES app test_support)
keno_layer(fuzzers KIND checked FOLDERS tests/fuzz USES app test_support)

# Benchmarks and their yardsticks (bench/CMakeLists.txt builds them).
keno_layer(benchmarks KIND checked FOLDERS bench USES render app test_support)
keno_layer(headless_bench KIND checked FOLDERS bench/headless USES app kill_test)
keno_layer(sim_floor KIND checked FOLDERS bench/sim_floor USES game)
keno_layer(bare_sdl KIND checked FOLDERS bench/bare_sdl)
keno_layer(web_bytes KIND checked FOLDERS bench/web_bytes)
