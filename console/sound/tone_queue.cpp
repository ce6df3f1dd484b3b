#include "console/sound/tone_queue.h"

#include <algorithm>

namespace zc {

namespace {

// A tone without samples has nothing to wait for once it reaches the front:
// its turn has come, so it counts as started and leaves the queue.
template <typename Queue>
void retire_empty_front(Queue& queue, uint64_t& started_upto)
{
    while (!queue.empty() && queue.front().samples.empty()) {
        started_upto = queue.front().id;
        queue.pop_front();
    }
}

}  // namespace

uint64_t ToneQueue::push(std::vector<int16_t> samples)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const uint64_t id = next_id_++;
    queue_.push_back(Tone{id, std::move(samples)});
    retire_empty_front(queue_, started_upto_);
    return id;
}

void ToneQueue::mix(int16_t* out, int frames)
{
    if (frames <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    int written = 0;
    while (written < frames && !queue_.empty()) {
        Tone& tone = queue_.front();
        if (tone.pos == 0) started_upto_ = tone.id;
        const size_t left = tone.samples.size() - tone.pos;
        const size_t n = std::min(left, static_cast<size_t>(frames - written));
        for (size_t i = 0; i < n; ++i) {
            const int16_t s = tone.samples[tone.pos + i];
            out[2 * (written + i)] = s;
            out[2 * (written + i) + 1] = s;
        }
        tone.pos += n;
        written += static_cast<int>(n);
        if (tone.pos == tone.samples.size()) {
            queue_.pop_front();
            retire_empty_front(queue_, started_upto_);
        }
    }
    std::fill(out + 2 * written, out + 2 * frames, int16_t{0});
}

bool ToneQueue::started(uint64_t id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return id <= started_upto_;
}

bool ToneQueue::empty() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.empty();
}

void ToneQueue::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    started_upto_ = next_id_ - 1;
}

}  // namespace zc
