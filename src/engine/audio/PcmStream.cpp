/*
 * Reads from a shared, constant buffer; the position next_ belongs to each stream alone.
 */
#include "engine/audio/PcmStream.h"

#include <algorithm>
#include <cstring>

namespace engine {

PcmStream::PcmStream(std::shared_ptr<const PcmBuffer> buffer) : buffer_(std::move(buffer)) {}

std::size_t PcmStream::read(float* out, std::size_t frames) {
    // next_ never passes the frame count, so the subtraction cannot wrap. With 10 frames left, a
    // request for 64 gives 10, the following one 0.
    const std::size_t n = std::min(frames, buffer_->frames() - next_);
    std::memcpy(out, buffer_->samples.data() + next_ * 2, n * 2 * sizeof(float));
    next_ += n;
    return n;
}

bool PcmStream::rewind() {
    next_ = 0;
    return true;
}

std::int64_t PcmStream::length_frames() const {
    return static_cast<std::int64_t>(buffer_->frames());
}

}  // namespace engine
