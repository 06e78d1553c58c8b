// Makes the example files of the sound and video cards once by hand:
//   make_media_samples <chime.wav> <clip.avi>
// The wave is a two-note chime (mono, 16-bit, 11025 Hz); the clip is two seconds of a
// ball crossing a screen that names the card, as Motion-JPEG frames in an AVI file.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

// Lowest byte first: 11025 is $2B11 and goes out as 11 2B.
void put16(Bytes& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(Bytes& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}
// The size is that of the body alone; the pad byte that keeps the next chunk on an even offset is
// not counted. id must hold at least four bytes.
Bytes chunk(const char* id, const Bytes& body) {
    Bytes out(id, 4);
    put32(out, static_cast<uint32_t>(body.size()));
    out += body;
    if (body.size() % 2) out += '\0';
    return out;
}
// The type goes in front of the body, so chunk() counts it in the size.
Bytes list(const char* type, const Bytes& body) { return chunk("LIST", Bytes(type, 4) + body); }

bool write(const char* path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so one check covers opening and
    // writing.
    return static_cast<bool>(file);
}

Bytes chime_wave() {
    constexpr int rate = 11025;
    constexpr double length = 0.7;
    const double pi = std::acos(-1.0);
    Bytes samples;
    const int count = static_cast<int>(rate * length);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0;
        if (t < 0.3) v += std::sin(2 * pi * 880 * t) * std::exp(-6 * t);  // ding
        // The notes overlap from 0.25 to 0.3 seconds, where they add up. The second counts time
        // from its own start, so its sine begins at zero and sets in without a jump.
        if (t >= 0.25) v += std::sin(2 * pi * 660 * (t - 0.25)) * std::exp(-5 * (t - 0.25));  // dong
        // Both notes together stay within 2 * 0.45 = 0.9 of full scale, so the sum fits 16 bits.
        // The second cast keeps the bit pattern of negative samples for put16.
        put16(samples, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 0.45 * 32767))));
    }
    Bytes format;
    put16(format, 1);  // PCM
    put16(format, 1);
    put32(format, rate);
    // Bytes per second: a mono 16-bit sample takes two, which is also the block size that follows.
    put32(format, rate * 2);
    put16(format, 2);
    put16(format, 16);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

QImage clip_frame(int frame, int frames, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 60));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(240, 240, 240));
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 6, width, 20), Qt::AlignHCenter, "ONDRAKITE");
    font.setPixelSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, height - 20, width, 16), Qt::AlignHCenter, "video card test clip");
    // The centre runs from 12 to 148 in a picture 160 wide, so a ball of radius 9 stays inside.
    // The division needs at least two frames.
    const double x = 12 + (width - 24) * frame / static_cast<double>(frames - 1);
    const double y = height / 2.0 + 18 * std::sin(frame * 0.6);
    painter.setPen(Qt::NoPen);
    // The hue goes once round the colour circle: frame 5 of 20 gives 90, and the last gives 342,
    // one step short of the first colour.
    painter.setBrush(QColor::fromHsv((frame * 360 / frames) % 360, 220, 240));
    painter.drawEllipse(QPointF(x, y), 9, 9);
    return image;
}

Bytes clip_avi() {
    constexpr int width = 160, height = 120, fps = 10, frames = 20;
    std::vector<Bytes> jpegs;
    uint32_t largest = 0;
    for (int i = 0; i < frames; ++i) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        clip_frame(i, frames, width, height).save(&buffer, "JPEG", 70);
        // The length is passed along because JPEG data may contain zero bytes, where a plain C
        // string would end.
        jpegs.emplace_back(jpeg.constData(), static_cast<std::size_t>(jpeg.size()));
        largest = std::max(largest, static_cast<uint32_t>(jpeg.size()));
    }
    Bytes avih;
    put32(avih, 1000000 / fps);
    put32(avih, largest * fps);
    put32(avih, 0);
    put32(avih, 0x10);  // has an index
    put32(avih, frames);
    put32(avih, 0);
    put32(avih, 1);
    put32(avih, largest);
    put32(avih, width);
    put32(avih, height);
    for (int i = 0; i < 4; ++i) put32(avih, 0);

    // Two four-byte codes in one string, the stream type and its codec.
    Bytes strh = "vidsMJPG";
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put32(strh, 0);
    // Scale 1 and rate 10 mean ten pictures per second, matching the 100000 microseconds per
    // picture in the main header.
    put32(strh, 1);
    put32(strh, fps);
    put32(strh, 0);
    put32(strh, frames);
    put32(strh, largest);
    put32(strh, 0xFFFFFFFF);
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put16(strh, width);
    put16(strh, height);

    Bytes strf;
    put32(strf, 40);
    put32(strf, width);
    put32(strf, height);
    put16(strf, 1);
    put16(strf, 24);
    strf += "MJPG";
    put32(strf, width * height * 3);
    for (int i = 0; i < 4; ++i) put32(strf, 0);

    const Bytes hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    Bytes movi, index;
    uint32_t offset = 4;  // from the "movi" word
    for (const Bytes& jpeg : jpegs) {
        const Bytes frame_chunk = chunk("00dc", jpeg);
        index += "00dc";
        put32(index, 0x10);  // key frame
        put32(index, offset);
        put32(index, static_cast<uint32_t>(jpeg.size()));
        movi += frame_chunk;
        // Moves on by the whole chunk and not by the picture: 5001 bytes of JPEG take 8 + 5001 + 1
        // = 5010. Without the header and pad byte, later index entries would point into the wrong
        // place.
        offset += static_cast<uint32_t>(frame_chunk.size());
    }
    // "AVI " is joined to the body, so chunk() can make the outermost RIFF level as well.
    return chunk("RIFF", "AVI " + hdrl + list("movi", movi) + chunk("idx1", index));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before text can be painted into the pictures.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_media_samples <chime.wav> <clip.avi>\n");
        return 2;
    }
    // The wave comes first; if it cannot be written, the clip is not made and the exit code is 1.
    return write(argv[1], chime_wave()) && write(argv[2], clip_avi()) ? 0 : 1;
}
