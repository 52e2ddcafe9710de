#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Engine {

// Reads a movie file with FFmpeg's libraries: whatever container and codecs they know, whatever the
// file is named. Pictures come in order, converted to RGBA at the movie's own size; the sound track
// comes whole, as 16-bit stereo. Not thread-safe; one decoder per player.
class MovieDecoder {
public:
    struct Opened {
        std::unique_ptr<MovieDecoder> decoder;
        std::string error;  // why there is none
    };

    // A file without a picture track, or whose picture track no decoder reads, gives none.
    static Opened Open(const std::string& path);

    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Seconds, from the container, else from the picture track.
    double Length() const { return length_; }
    bool HasSound() const { return soundStream_ >= 0; }

    // Decodes up to the picture shown at `time` (seconds from the start) and converts it into
    // `pixels` (Width x Height, rows from the top); false when no picture newer than the last one
    // converted is due by then. Times must not go back without a Rewind.
    bool PictureAt(double time, std::span<Color32> pixels);
    // Back to the first picture.
    void Rewind();

    // The whole sound track as interleaved left and right samples at `sampleRate`; empty without one.
    std::vector<int16_t> DecodeSound(int sampleRate) const;

private:
    MovieDecoder() = default;

    bool receivePicture();
    void convert(std::span<Color32> pixels) const;

    std::string path_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int videoStream_ = -1;
    int soundStream_ = -1;
    int width_ = 0;
    int height_ = 0;
    double length_ = 0.0;
    double timeBase_ = 0.0;
    bool pending_ = false;  // frame_ holds a decoded picture not converted yet
    bool drained_ = false;  // the decoder has given its last picture
    bool flushed_ = false;  // the end of the file has been told to the decoder
};

}  // namespace Engine
