/*
 * Opens a movie file through libavformat, decodes its picture track against a clock the caller
 * supplies, and resamples its sound track in one pass. Open keeps the demuxer and the codec in
 * owning handles while it checks the tracks, then moves them into the decoder, whose destructor
 * frees them. PictureAt pulls frames through receivePicture and receiveMovieFrame into frame_,
 * where a frame that is not due yet waits under pending_ for a later call. DecodeSound works on a
 * second demuxer and codec and shares only the path and the sound track's index with the picture
 * side.
 */
#include "engine/movie/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace Engine {
namespace {

std::string libavError(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

// The libav free functions take the pointer's address and null it. Each deleter passes the address
// of its own parameter, which is enough because the unique_ptr drops its copy itself.
struct AvFormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct AvCodecFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct AvFrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct AvPacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct AvResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using AvFormatHandle = std::unique_ptr<AVFormatContext, AvFormatCloser>;
using AvCodecHandle = std::unique_ptr<AVCodecContext, AvCodecFreer>;

AvFormatHandle openMovieFormat(const std::string& path, std::string& error) {
    AVFormatContext* format = nullptr;
    int result = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (result < 0) {
        error = "movie file cannot be read: " + path + " (" + libavError(result) + ")";
        return nullptr;
    }
    // A failed avformat_open_input leaves nothing to free; from here on the handle closes the file
    // on the error return below.
    AvFormatHandle handle(format);
    result = avformat_find_stream_info(format, nullptr);
    if (result < 0) {
        error = "movie file has no readable tracks: " + path + " (" + libavError(result) + ")";
        return nullptr;
    }
    return handle;
}

// One thread: pictures come out the same on every machine, and the movies played are small.
AvCodecHandle openMovieCodec(const AVStream* stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "no decoder for the movie's " + std::string(avcodec_get_name(stream->codecpar->codec_id));
        return nullptr;
    }
    AvCodecHandle context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
        error = "the movie's codec parameters are not usable";
        return nullptr;
    }
    context->thread_count = 1;
    const int result = avcodec_open2(context.get(), codec, nullptr);
    if (result < 0) {
        error = "the movie's decoder does not open: " + libavError(result);
        return nullptr;
    }
    return context;
}

// The container counts in AV_TIME_BASE units, so 2500000 is 2.5 s; a track counts in its own
// ticks, so 75 ticks of 1/30 s are 2.5 s too. An unknown duration is negative in libav and fails
// the test, and 0 comes back when neither is known.
double movieLengthOf(const AVFormatContext* format, const AVStream* stream) {
    if (format->duration > 0) {
        return static_cast<double>(format->duration) / AV_TIME_BASE;
    }
    return stream->duration > 0 ? static_cast<double>(stream->duration) * av_q2d(stream->time_base) : 0.0;
}

// Feeds the packets of one track to its decoder until it gives a frame; false at its end or on an error.
bool receiveMovieFrame(AVFormatContext* format, AVCodecContext* codec, int stream, AVPacket* packet,
                       AVFrame* frame, bool& flushed) {
    for (;;) {
        const int received = avcodec_receive_frame(codec, frame);
        if (received == 0) {
            return true;
        }
        // EAGAIN asks for more input. After the flush there is none left to give, so then it ends
        // the track just as the end code or an error does.
        if (received != AVERROR(EAGAIN) || flushed) {
            return false;
        }
        const int read = av_read_frame(format, packet);
        if (read < 0) {
            // A read error and the end of the file are treated alike. The null packet makes the
            // decoder give out the frames it still holds back, which the next rounds and calls
            // collect one at a time.
            flushed = true;
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (packet->stream_index == stream) {
            avcodec_send_packet(codec, packet);
        }
        // Packets of other tracks hold a reference too, so it is dropped whether or not the packet
        // was sent.
        av_packet_unref(packet);
    }
}

}  // namespace

MovieDecoder::Opened MovieDecoder::Open(const std::string& path) {
    std::string error;
    AvFormatHandle format = openMovieFormat(path, error);
    if (!format) {
        return {nullptr, std::move(error)};
    }
    const int video = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) {
        return {nullptr, "movie file has no pictures: " + path};
    }
    const AVStream* stream = format->streams[video];
    AvCodecHandle codec = openMovieCodec(stream, error);
    if (!codec) {
        return {nullptr, error + ": " + path};
    }
    if (codec->width <= 0 || codec->height <= 0 || codec->pix_fmt == AV_PIX_FMT_NONE) {
        return {nullptr, "movie file gives no picture size: " + path};
    }
    std::unique_ptr<MovieDecoder> decoder(new MovieDecoder());
    decoder->path_ = path;
    decoder->videoStream_ = video;
    // Naming the picture track makes libav prefer sound that belongs with it. A negative result is
    // kept and means no sound.
    decoder->soundStream_ = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
    decoder->width_ = codec->width;
    decoder->height_ = codec->height;
    decoder->length_ = movieLengthOf(format.get(), stream);
    decoder->timeBase_ = av_q2d(stream->time_base);
    // Source and target sizes are equal, so the scaler only changes the pixel format and point
    // sampling loses no detail.
    decoder->scaler_ = sws_getContext(codec->width, codec->height, codec->pix_fmt, codec->width,
                                      codec->height, AV_PIX_FMT_RGBA,
                                      SWS_POINT | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    decoder->frame_ = av_frame_alloc();
    decoder->packet_ = av_packet_alloc();
    // From here the decoder owns both, so the error return below frees them through its
    // destructor.
    decoder->format_ = format.release();
    decoder->video_ = codec.release();
    if (!decoder->scaler_ || !decoder->frame_ || !decoder->packet_) {
        return {nullptr, "movie pictures cannot be converted: " + path};
    }
    return {std::move(decoder), {}};
}

// These calls accept null, so a decoder that Open gives up half built can be destroyed as well.
MovieDecoder::~MovieDecoder() {
    sws_freeContext(scaler_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&video_);
    avformat_close_input(&format_);
}

// Each due picture is converted over the one before, so the newest due one remains. With pictures
// at 0, 0.04 and 0.08 s, a call for 0.05 converts the first two and leaves the third in frame_ for
// a later call. A picture without a timestamp counts as due.
bool MovieDecoder::PictureAt(double time, std::span<Color32> pixels) {
    bool converted = false;
    for (;;) {
        if (!pending_ && !receivePicture()) {
            break;
        }
        const int64_t stamp = frame_->best_effort_timestamp;
        if (stamp != AV_NOPTS_VALUE && static_cast<double>(stamp) * timeBase_ > time) {
            break;
        }
        convert(pixels);
        av_frame_unref(frame_);
        pending_ = false;
        converted = true;
    }
    return converted;
}

// The flush drops frames from before the seek and also takes the codec out of the draining state
// the null packet put it in; without it, no picture would follow a rewind from the end.
void MovieDecoder::Rewind() {
    av_seek_frame(format_, videoStream_, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(video_);
    av_frame_unref(frame_);
    pending_ = drained_ = flushed_ = false;
}

// Once no frame came, whether at the end or on an error, drained_ keeps later calls away from the
// codec until Rewind.
bool MovieDecoder::receivePicture() {
    if (drained_) {
        return false;
    }
    pending_ = receiveMovieFrame(format_, video_, videoStream_, packet_, frame_, flushed_);
    drained_ = !pending_;
    return pending_;
}

// RGBA is one packed plane of 4 bytes a pixel with no padding between rows, so the span must hold
// width_ times height_ pixels.
void MovieDecoder::convert(std::span<Color32> pixels) const {
    uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
    const int strides[4] = {width_ * 4, 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, height_, planes, strides);
}

std::vector<int16_t> MovieDecoder::DecodeSound(int sampleRate) const {
    std::vector<int16_t> samples;
    std::string error;
    // A demuxer of its own, so that reading the whole track leaves the pictures where they are.
    AvFormatHandle format = soundStream_ >= 0 ? openMovieFormat(path_, error) : nullptr;
    AvCodecHandle codec = format ? openMovieCodec(format->streams[soundStream_], error) : nullptr;
    if (!codec) {
        return samples;
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    if (swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, sampleRate, &codec->ch_layout,
                            codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(raw) < 0) {
        swr_free(&raw);
        return samples;
    }
    std::unique_ptr<SwrContext, AvResamplerFreer> resampler(raw);
    std::unique_ptr<AVFrame, AvFrameFreer> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, AvPacketFreer> packet(av_packet_alloc());
    bool flushed = false;
    // The room is an upper bound in samples per channel, doubled for left and right, and the
    // vector is cut to what was made: room 1100 and 1024 made grow it by 2200, then leave 2048. A
    // failed conversion adds nothing.
    const auto append = [&](const uint8_t** input, int count) {
        const int room = swr_get_out_samples(resampler.get(), count);
        const std::size_t start = samples.size();
        samples.resize(start + static_cast<std::size_t>(room) * 2);
        uint8_t* output = reinterpret_cast<uint8_t*>(samples.data() + start);
        const int made = swr_convert(resampler.get(), &output, room, input, count);
        samples.resize(start + static_cast<std::size_t>(made > 0 ? made : 0) * 2);
    };
    while (receiveMovieFrame(format.get(), codec.get(), soundStream_, packet.get(), frame.get(), flushed)) {
        append(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        av_frame_unref(frame.get());
    }
    // Null input drains the samples the resampler still holds; without this call the sound's tail
    // would be missing.
    append(nullptr, 0);
    return samples;
}

}  // namespace Engine
