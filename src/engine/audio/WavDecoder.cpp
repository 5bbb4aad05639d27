/*
 * Loads a WAV file with SDL and converts it in one work buffer to stereo floats. The samples then
 * move into a PcmBuffer, and each failure is logged and gives nullptr.
 */
#include "engine/audio/WavDecoder.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/io/Log.h"

namespace engine {

std::shared_ptr<PcmBuffer> WavDecoder::load(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
        log_warning("[Audio] Keine lesbare WAV-Datei: " + path.string() + " (" + SDL_GetError() +
                    ")");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Source and target rate are the same, so only sample format and channel count change.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 2,
                          format.freq) < 0) {
        SDL_FreeWAV(data);
        log_warning("[Audio] WAV-Format nicht umwandelbar: " + path.string());
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the growth: 1000 bytes of 16-bit mono
    // are 500 frames and become 4000 bytes.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, length);
    // The samples are copied by now, so the returns below have nothing of SDL's to free.
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        log_warning("[Audio] WAV-Umwandlung fehlgeschlagen: " + path.string());
        return nullptr;
    }
    // len_cvt is filled in by SDL_ConvertAudio; without a conversion the loaded length holds.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->sample_rate = format.freq;
    // Dividing and multiplying by 2 drops a half frame at the end: 1001 floats become 1000.
    pcm->samples.resize(bytes / sizeof(float) / 2 * 2);
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
    return pcm;
}

}  // namespace engine
