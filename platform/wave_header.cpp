/*
 * Walks the chunks of a wave image in memory until it meets the samples, then accepts or refuses
 * the format read on the way. The format chunk must come before the data chunk, and other chunks
 * are skipped by their size. The duration is worked out from the result alone, without the image.
 */
#include "platform/wave_header.h"

#include <QtEndian>

namespace ondrakite {

namespace {
// Doesn't check the offset: the caller must have made sure that the bytes lie inside the image.
quint32 u32_at(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}
quint16 u16_at(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}
}  // namespace

std::optional<WaveFormat> parse_wave_header(const QByteArray& image) {
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveFormat format;
    bool have_format = false;
    qsizetype chunk = 12;
    // A chunk head takes 8 bytes, an id and a size; a shorter rest ends the walk.
    while (chunk + 8 <= image.size()) {
        const QByteArray id = image.mid(chunk, 4);
        const qsizetype size = u32_at(image, chunk + 4);
        const qsizetype body = chunk + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > image.size())
                return std::nullopt;
            format.format_tag = u16_at(image, body);
            format.channels = u16_at(image, body + 2);
            format.sample_rate = static_cast<int>(u32_at(image, body + 4));
            format.bits_per_sample = u16_at(image, body + 14);
            // WAVE_FORMAT_EXTENSIBLE keeps the real tag in its sub-format.
            if (format.format_tag == 0xFFFE && size >= 40 && body + 26 <= image.size())
                format.format_tag = u16_at(image, body + 24);
            have_format = true;
        } else if (id == "data") {
            if (!have_format)
                return std::nullopt;
            format.data_offset = body;
            // A cut image can announce more than it holds: with 800 announced and 400 left, the
            // size becomes 400.
            format.data_size = std::min<qsizetype>(size, image.size() - body);
            const bool pcm = format.format_tag == 1 &&
                             (format.bits_per_sample == 8 || format.bits_per_sample == 16 ||
                              format.bits_per_sample == 32);
            const bool float32 = format.format_tag == 3 && format.bits_per_sample == 32;
            if (!(pcm || float32) || format.channels < 1 || format.sample_rate < 1)
                return std::nullopt;
            return format;
        }
        chunk = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

std::chrono::milliseconds wave_duration(const WaveFormat& format) {
    const long long bytes_per_second =
        static_cast<long long>(format.sample_rate) * format.channels * (format.bits_per_sample / 8);
    // A default WaveFormat has a rate of 0 and would otherwise cause a division by zero below.
    if (bytes_per_second <= 0)
        return std::chrono::milliseconds(0);
    // Adding the divisor less one rounds up: one byte at 44100 a second gives (1000 + 44099) /
    // 44100 = 1, while an exact 120 ms stays 120.
    return std::chrono::milliseconds((format.data_size * 1000LL + bytes_per_second - 1) / bytes_per_second);
}

}  // namespace ondrakite
