/*
 * Checks a whole journal before a replay starts, then hands its events to a scene a few at a time.
 * open() runs one reader to the end and keeps the seed, files, event count and last frame. feed()
 * then draws events through nextEvent(), either from a second reader over the rewound stream or
 * from the queue filled in the first pass. A mismatch noticed in the second pass travels as a
 * Changed exception to feed(), which reports it and refuses from then on.
 */
#include "app/lib/journal_replay.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/printable.h"

namespace app {

using platform::InputEvent;
using platform::printable;

namespace {

// The journal read again is not the one checked: a line of it is refused now, or it holds
// other files, a seed or a count of events.
struct Changed {
    std::string why;
};

}  // namespace

JournalReplay::JournalReplay(std::string path, std::unique_ptr<std::ifstream> in)
    : path_(std::move(path)), in_(std::move(in)) {}

std::unique_ptr<JournalReplay> JournalReplay::open(const std::string& path, std::ostream& err) {
    auto in = openJournalFile(path, err);
    if (!in) return nullptr;
    std::unique_ptr<JournalReplay> replay(new JournalReplay(path, std::move(in)));
    std::istream& file = *replay->in_;
    // A pipe cannot be read from its start again.
    replay->rereads_ = file.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in) !=
                       std::streampos(std::streamoff(-1));
    try {
        JournalReader reader(file);
        replay->seed_ = reader.seed();
        replay->startFiles_ = reader.startFiles();
        while (const auto event = reader.next()) {
            ++replay->events_;
            replay->lastFrame_ = event->frame;
            if (!replay->rereads_) replay->kept_.push_back(*event);
        }
    } catch (const JournalError& e) {
        sayJournalRefused(err, path, e);
        return nullptr;
    }
    // The first pass ran the stream to its end. The flags are cleared first because seekg does
    // nothing on a stream whose failbit is set.
    if (replay->rereads_) {
        file.clear();
        if (!file.seekg(0)) {
            err << "keno: cannot read the journal " << printable(path) << " again ("
                << std::strerror(errno) << ")\n";
            return nullptr;
        }
    }
    return replay;
}

std::optional<InputEvent> JournalReplay::nextEvent() {
    if (!rereads_) {
        if (kept_.empty()) return std::nullopt;
        const InputEvent event = kept_.front();
        kept_.pop_front();
        return event;
    }
    try {
        // The second reader is made on the first call. Its constructor already reads the seed and
        // files, so they are compared before any event is handed out.
        if (!again_) {
            again_.emplace(*in_);
            if (again_->seed() != seed_ || again_->startFiles() != startFiles_)
                throw Changed{"its seed or files are others"};
        }
        return again_->next();
    } catch (const JournalError& e) {
        throw Changed{e.what()};
    }
}

bool JournalReplay::feed(platform::Scene& scene, std::ostream& err) {
    if (failed_) return false;
    const std::uint64_t next = scene.frame() + 1;
    try {
        // Stops one event past the coming frame. With the scene at frame 4, next is 5: events of
        // frames 5, 5 and 9 are queued, then 9 <= 5 fails, and nothing more is read until next
        // reaches 9.
        while (!ended_ && fedUpTo_ <= next) {
            const auto event = nextEvent();
            if (!event) {
                if (fed_ != events_) throw Changed{"it ends sooner"};
                ended_ = true;
                break;
            }
            // Counted before it is queued, so an event beyond the checked count never reaches the
            // scene.
            if (++fed_ > events_) throw Changed{"it holds more events"};
            scene.queue(*event);
            fedUpTo_ = event->frame;
        }
    } catch (const Changed& c) {
        return changed(err, c.why);
    }
    return true;
}

bool JournalReplay::changed(std::ostream& err, const std::string& why) {
    err << "keno: " << printable(path_) << ": the journal changed while it was replayed (" << why
        << ")\n";
    // Later calls of feed() return false at once, without a second line on err.
    failed_ = true;
    return false;
}

}  // namespace app
