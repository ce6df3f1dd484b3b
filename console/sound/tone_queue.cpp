/*
 * Holds tones as descriptions and makes their samples only when mix pulls them, all under one
 * mutex shared by the program and audio threads. Each tone keeps its length at the current rate
 * and how far it has played. started_upto_ is a single watermark: ids grow in push order and tones
 * leave the front in that order, so one number answers started for every id. Tones of length 0
 * reaching the front are retired at once, as if started.
 */
#include "console/sound/tone_queue.h"

#include <algorithm>

namespace zc {

// A tone without samples has nothing to wait for once it reaches the front:
// its turn has come, so it counts as started and leaves the queue.
void ToneQueue::retire_empty_front() {
    while (!queue_.empty() && queue_.front().length == 0) {
        started_upto_ = queue_.front().id;
        queue_.pop_front();
    }
}

uint64_t ToneQueue::push(double frequency, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    const uint64_t id = next_id_++;
    // The length is cut at the rate in force now; set_rate may recut it later if the tone has not
    // begun.
    queue_.push_back(Tone{id, frequency, seconds, tone_length(frequency, seconds, rate_)});
    // A rest or tone of length 0 pushed onto an empty queue is retired here, so started(id) is
    // true at once.
    retire_empty_front();
    return id;
}

void ToneQueue::set_rate(int sample_rate) {
    std::lock_guard<std::mutex> lock(mutex_);
    rate_ = sample_rate;
    for (Tone& tone : queue_)
        if (tone.pos == 0) tone.length = tone_length(tone.frequency, tone.seconds, rate_);
    retire_empty_front();
}

int ToneQueue::rate() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rate_;
}

void ToneQueue::mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    int written = 0;
    while (written < frames && !queue_.empty()) {
        Tone& tone = queue_.front();
        if (tone.pos == 0) started_upto_ = tone.id;
        // Takes what is left of the tone or of the buffer, whichever is less: 100 samples left
        // with 30 slots free writes 30.
        const uint64_t n = std::min<uint64_t>(tone.length - tone.pos, static_cast<uint64_t>(frames - written));
        for (uint64_t i = 0; i < n; ++i) out[written + i] = tone_sample(tone.frequency, rate_, tone.pos + i);
        tone.pos += n;
        written += static_cast<int>(n);
        if (tone.pos == tone.length) {
            queue_.pop_front();
            // After a tone ends, any empty tones now at the front count as started at this same
            // moment.
            retire_empty_front();
        }
    }
    // Slots past the last tone are filled with silence, so the device always gets a full buffer.
    std::fill(out + written, out + frames, int16_t{0});
}

bool ToneQueue::started(uint64_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return id <= started_upto_;
}

bool ToneQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.empty();
}

void ToneQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    // next_id_ - 1 is the last id handed out, so every id pushed so far counts as started.
    started_upto_ = next_id_ - 1;
}

}  // namespace zc
