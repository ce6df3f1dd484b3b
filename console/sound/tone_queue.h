// Tones waiting to be played, one after another, never overlapping. The
// program thread pushes what to play; the audio side pulls samples as the
// device needs them, made as they go out, and so learns exactly when each
// tone's first sample goes out. However long a tone, the queue holds only
// its description.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "console/sound/tone.h"

namespace zc {

class ToneQueue {
public:
    // Queues a tone of `frequency` Hz (0 for a rest) lasting `seconds`, cut
    // as tone_length says, behind everything queued before; returns the
    // tone's id (ids start at 1 and grow).
    uint64_t push(double frequency, double seconds);

    // The rate the samples are made at (SAMPLE_RATE until set). Set when the
    // device opens, before it plays: tones already waiting take their length
    // at the new rate.
    void set_rate(int sample_rate);
    int rate() const;

    // Fills `frames` mono samples from the queue, silence once it is empty.
    // A tone counts as started when its first sample is written, or, without
    // samples, when its turn comes.
    void mix(int16_t* out, int frames);

    bool started(uint64_t id) const;
    bool empty() const;  // nothing left to play
    void clear();        // drop everything; every id counts as started

private:
    struct Tone {
        uint64_t id;
        double frequency;
        double seconds;
        uint64_t length;   // in samples at the current rate
        uint64_t pos = 0;  // samples already played
    };
    void retire_empty_front();

    mutable std::mutex mutex_;
    std::deque<Tone> queue_;
    int rate_ = SAMPLE_RATE;
    uint64_t next_id_ = 1;
    uint64_t started_upto_ = 0;  // every id up to this one has started
};

}  // namespace zc
