#pragma once
#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/lib/journal.h"
#include "app/lib/start_files.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace app {

// A journal file replayed in memory that does not grow with its length. Opening reads it
// whole once, keeping none of its events: every line is checked before the game or its data
// folder is touched, and its last frame is known. Feeding reads it again from its start,
// queuing each event just before its frame. A journal that cannot be read twice (a pipe)
// keeps its events from the one reading.
class JournalReplay {
public:
    // None after one line on `err` saying why the journal cannot be replayed
    // ("keno: FILE: line N: why").
    static std::unique_ptr<JournalReplay> open(const std::string& path, std::ostream& err);

    const std::optional<std::uint64_t>& seed() const { return seed_; }
    const StartFiles& startFiles() const { return startFiles_; }
    // The frame of the last event; 0 for a journal without events.
    std::uint64_t lastFrame() const { return lastFrame_; }

    // Queues on `scene` every event up to its next frame and the first one after that, so the
    // scene knows when its next input comes (Scene::idleUntil) as if it held them all. Called
    // before each frame is run or skipped. False after one line on `err` when the journal
    // read now is not the one checked (changed since).
    bool feed(platform::Scene& scene, std::ostream& err);

private:
    JournalReplay(std::string path, std::unique_ptr<std::ifstream> in);
    std::optional<platform::InputEvent> nextEvent();
    bool changed(std::ostream& err, const std::string& why);

    std::string path_;
    std::unique_ptr<std::ifstream> in_;
    std::optional<JournalReader> again_;     // the second reading
    std::deque<platform::InputEvent> kept_;  // of a journal read once
    bool rereads_ = true;
    std::optional<std::uint64_t> seed_;
    StartFiles startFiles_;
    std::uint64_t events_ = 0;
    std::uint64_t lastFrame_ = 0;
    std::uint64_t fed_ = 0;
    std::uint64_t fedUpTo_ = 0;  // the frame of the last event queued
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace app
