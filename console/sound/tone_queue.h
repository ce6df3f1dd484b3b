// Tones waiting to be played, one after another, never overlapping. The
// program thread pushes; the audio side pulls samples as the device needs
// them and so learns exactly when each tone's first sample goes out.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace zc {

class ToneQueue {
public:
    // Queues mono samples behind everything queued before; returns the tone's
    // id (ids start at 1 and grow).
    uint64_t push(std::vector<int16_t> samples);

    // Fills `frames` interleaved stereo frames (left, right) from the queue,
    // silence once it is empty. A tone counts as started when its first
    // sample is written, or, without samples, when its turn comes.
    void mix(int16_t* out, int frames);

    bool started(uint64_t id) const;
    bool empty() const;     // nothing left to play
    void clear();           // drop everything; every id counts as started

private:
    struct Tone {
        uint64_t id;
        std::vector<int16_t> samples;
        size_t pos = 0;
    };
    mutable std::mutex mutex_;
    std::deque<Tone> queue_;
    uint64_t next_id_ = 1;
    uint64_t started_upto_ = 0;  // every id up to this one has started
};

}  // namespace zc
