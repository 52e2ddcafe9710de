// Movie decoding, beside a baseline in the same run: the engine's player (LibavMoviePlayback) playing a
// 10-second cut of the sample movie (180 x 320, 24 pictures a second, 16-bit stereo sound) to its end
// on frames of 1/24 s, every picture converted into its texture and the whole sound track decoded into
// a clip; beside a bare loop over the same FFmpeg libraries and file that reads every packet once,
// decodes the pictures and converts them to RGBA, and decodes and resamples the sound to 44.1 kHz
// 16-bit stereo.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/movie/LibavMoviePlayback.h"

namespace {

// One step per picture at 24 pictures a second: ten seconds of movie are 240 steps.
constexpr float kFrame = 1.0f / 24.0f;

void PlayTenSecondMovieToItsEnd(benchmark::State& state) {
    Engine::Session session;
    Engine::Loop::BindMainThread();
    int frames = 0;
    for (auto _ : state) {
        // A new player for each pass, so that opening the file and tearing the player down are
        // timed, as they are in the bare loop.
        Engine::LibavMoviePlayback playback;
        playback.Open(BREVANT_BENCH_MOVIE);
        playback.Play();
        frames = 0;
        // An error has to end the wait too, or a movie that fails would keep the loop stepping for
        // ever.
        while (playback.Status() != Engine::MovieStatus::Ended &&
               playback.Status() != Engine::MovieStatus::Error) {
            Engine::Loop::Step(kFrame);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(PlayTenSecondMovieToItsEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

// Returns a context that the caller owns and frees with avcodec_free_context(). The stream's
// parameters go in before the open, because many codecs need the setup data they carry.
AVCodecContext* openDecoder(AVFormatContext* format, int stream) {
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_decoder(parameters->codec_id));
    avcodec_parameters_to_context(codec, parameters);
    // This has to be set before avcodec_open2() to count; one thread keeps the decoding on the
    // calling thread.
    codec->thread_count = 1;
    avcodec_open2(codec, codec->codec, nullptr);
    return codec;
}

void BaselineBareDecodeLoop(benchmark::State& state) {
    // Both buffers outlive the passes and keep their capacity, so later passes can reuse the
    // memory.
    std::vector<uint8_t> rgba;
    std::vector<int16_t> sound;
    for (auto _ : state) {
        AVFormatContext* format = nullptr;
        avformat_open_input(&format, BREVANT_BENCH_MOVIE, nullptr, nullptr);
        avformat_find_stream_info(format, nullptr);
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
        AVCodecContext* pictures = openDecoder(format, video);
        AVCodecContext* samples = openDecoder(format, audio);
        SwsContext* scaler = sws_getContext(
            pictures->width, pictures->height, pictures->pix_fmt, pictures->width, pictures->height,
            AV_PIX_FMT_RGBA, SWS_POINT | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* resampler = nullptr;
        swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, 44100, &samples->ch_layout,
                            samples->sample_fmt, samples->sample_rate, 0, nullptr);
        swr_init(resampler);
        // Four bytes a pixel: 180 x 320 takes 230,400 bytes, and each picture overwrites the one
        // before.
        rgba.resize(static_cast<size_t>(pictures->width) * static_cast<size_t>(pictures->height) * 4);
        sound.clear();
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        // One packet may give no frame, one or several, so this takes frames until the decoder has
        // none ready. Pictures and sound share one frame and are told apart by the context.
        const auto drain = [&](AVCodecContext* codec) {
            while (avcodec_receive_frame(codec, frame) == 0) {
                if (codec == pictures) {
                    uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
                    const int strides[4] = {pictures->width * 4, 0, 0, 0};
                    sws_scale(scaler, frame->data, frame->linesize, 0, pictures->height, planes, strides);
                } else {
                    // An upper bound per channel. The vector grows by twice that for stereo and is
                    // then cut back to what was made: with room for 1,040 and 1,024 made, 2,080
                    // values shrink to 2,048.
                    const int room = swr_get_out_samples(resampler, frame->nb_samples);
                    const size_t start = sound.size();
                    sound.resize(start + static_cast<size_t>(room) * 2);
                    uint8_t* out = reinterpret_cast<uint8_t*>(sound.data() + start);
                    const int made =
                        swr_convert(resampler, &out, room, const_cast<const uint8_t**>(frame->extended_data),
                                    frame->nb_samples);
                    sound.resize(start + static_cast<size_t>(made) * 2);
                }
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            AVCodecContext* codec = packet->stream_index == video   ? pictures
                                    : packet->stream_index == audio ? samples
                                                                    : nullptr;
            if (codec) {
                // Draining after each packet keeps finished frames from piling up in the decoder,
                // which would otherwise refuse a further packet with EAGAIN.
                avcodec_send_packet(codec, packet);
                drain(codec);
            }
            // Packets of other streams hold a reference as well, so this runs whether or not the
            // packet was decoded.
            av_packet_unref(packet);
        }
        // A null packet tells a decoder that its input has ended, and drain then collects the
        // frames it still held back. It takes no more packets after that, so each pass opens
        // decoders of its own.
        for (AVCodecContext* codec : {pictures, samples}) {
            avcodec_send_packet(codec, nullptr);
            drain(codec);
        }
        benchmark::DoNotOptimize(rgba.data());
        benchmark::DoNotOptimize(sound.data());
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        sws_freeContext(scaler);
        avcodec_free_context(&samples);
        avcodec_free_context(&pictures);
        avformat_close_input(&format);
    }
}
BENCHMARK(BaselineBareDecodeLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
