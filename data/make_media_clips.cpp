// Makes the media clips of data/Theatre once by hand:
//   make_media_clips <Theatre folder>
// Each clip is a small AVI file of our own drawing: motion-JPEG pictures at 160 x 120 and a
// quiet 8-bit mono tone, which GStreamer's avidemux, jpegdec and wavparse elements play.
// It writes the credits clip about/about.avi and the three clips of the sample lab "lab1".
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int clip_width = 160;
constexpr int clip_height = 120;
constexpr int frames_per_second = 8;
constexpr int sample_rate = 11025;

// Builds a RIFF byte string piece by piece, lowest byte first. Nested parts are made from the
// inside out: fill one object, then pass its bytes() as the body of the next, because a size
// stands before its body and must be known by then.
class Chunks {
public:
    // Copies exactly four bytes and looks for no terminator, so code must point to at least four;
    // zero bytes are allowed among them.
    void fourcc(const char* code) { bytes_.append(code, 4); }
    void u32(quint32 v) {
        for (int i = 0; i < 4; ++i) bytes_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    void u16(quint16 v) {
        bytes_.append(static_cast<char>(v & 0xFF));
        bytes_.append(static_cast<char>(v >> 8));
    }
    void raw(const QByteArray& data) { bytes_.append(data); }
    // A chunk: its code, its size, its body, padded to an even length.
    void chunk(const char* code, const QByteArray& body) {
        fourcc(code);
        // The size leaves out the pad byte: a body of 5 bytes records 5 but takes 8 + 5 + 1 = 14
        // bytes.
        u32(static_cast<quint32>(body.size()));
        bytes_.append(body);
        if (body.size() % 2 != 0) bytes_.append('\0');
    }
    void list(const char* kind, const QByteArray& body) {
        fourcc("LIST");
        // The kind counts as part of the list, hence the 4. No padding is needed here, since the
        // bodies are made of whole chunks and are already even.
        u32(static_cast<quint32>(body.size() + 4));
        fourcc(kind);
        bytes_.append(body);
    }
    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }

private:
    QByteArray bytes_;
};

// Makes the body of a "strh" chunk. rate / scale is the number of units per second, pictures for
// the video and samples for the sound, and length counts the same units. A sample_size of 0 means
// that the units vary in size, as JPEG pictures do.
QByteArray stream_header(const char* type, const char* handler, quint32 scale, quint32 rate, quint32 length,
                         quint32 buffer, quint32 sample_size) {
    Chunks h;
    h.fourcc(type);
    h.fourcc(handler);
    h.u32(0);  // flags
    h.u16(0);  // priority
    h.u16(0);  // language
    h.u32(0);  // initial frames
    h.u32(scale);
    h.u32(rate);
    h.u32(0);  // start
    h.u32(length);
    h.u32(buffer);
    h.u32(0xFFFFFFFF);  // quality
    h.u32(sample_size);
    h.u16(0);
    h.u16(0);
    h.u16(clip_width);
    h.u16(clip_height);
    return h.bytes();
}

// Encodes all pictures and computes the tone first, because the headers need their sizes, then
// puts the file together in memory and writes it in one go. draw_frame gets the numbers 0 to
// frame_count - 1. The answer is false when the file cannot be opened or takes fewer bytes than
// given.
bool write_avi(const QString& path, int frame_count, const std::function<QImage(int)>& draw_frame) {
    std::vector<QByteArray> frames;
    quint32 largest = 0;
    for (int f = 0; f < frame_count; ++f) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        draw_frame(f).save(&buffer, "JPEG", 70);
        // The headers announce this as the buffer a player needs for one picture.
        largest = std::max(largest, static_cast<quint32>(jpeg.size()));
        frames.push_back(jpeg);
    }
    // 11025 / 8 is cut to 1378, so every picture carries the same whole number of samples. Sixteen
    // pictures then have 22048 samples, two short of two full seconds.
    const int samples_per_frame = sample_rate / frames_per_second;
    const int total_samples = samples_per_frame * frame_count;
    QByteArray tone(total_samples, '\0');
    for (int i = 0; i < total_samples; ++i) {
        // A soft two-note chime, fading out in each second.
        const double t = double(i) / sample_rate;
        // t * 2 counts half seconds: the even ones sound the lower note, the odd ones the higher.
        // The envelope falls from 1 towards 0 within each half second, so at t = 0.75 the higher
        // note is at half strength.
        const double note = (static_cast<int>(t * 2) % 2 == 0) ? 523.25 : 659.25;
        const double envelope = 1.0 - std::fmod(t * 2, 1.0);
        // 8-bit PCM is unsigned with silence at 128; a swing of 24 keeps the samples between 104
        // and 152.
        tone[i] = static_cast<char>(128 + static_cast<int>(24 * envelope * std::sin(2 * M_PI * note * t)));
    }

    Chunks video_format;
    // A bitmap header, which begins with its own size of 40 bytes. One plane and 24 bits describe
    // the unpacked picture, 160 * 120 * 3 = 57600 bytes.
    video_format.u32(40);
    video_format.u32(clip_width);
    video_format.u32(clip_height);
    video_format.u16(1);
    video_format.u16(24);
    video_format.fourcc("MJPG");
    video_format.u32(clip_width * clip_height * 3);
    video_format.u32(0);
    video_format.u32(0);
    video_format.u32(0);
    video_format.u32(0);
    Chunks audio_format;
    audio_format.u16(1);  // PCM
    audio_format.u16(1);
    // Samples per second and bytes per second are equal, because one mono 8-bit sample is one
    // byte.
    audio_format.u32(sample_rate);
    audio_format.u32(sample_rate);
    audio_format.u16(1);
    audio_format.u16(8);
    audio_format.u16(0);

    Chunks video_list;
    video_list.chunk("strh", stream_header("vids", "MJPG", 1, frames_per_second, frame_count, largest, 0));
    video_list.chunk("strf", video_format.bytes());
    Chunks audio_list;
    audio_list.chunk("strh", stream_header("auds", "\0\0\0\0", 1, sample_rate, total_samples, samples_per_frame, 1));
    audio_list.chunk("strf", audio_format.bytes());

    Chunks main_header;
    // Microseconds per picture: 1000000 / 8 = 125000.
    main_header.u32(1000000 / frames_per_second);
    main_header.u32(largest * frames_per_second);
    main_header.u32(0);
    main_header.u32(0x10);  // has an index
    main_header.u32(frame_count);
    main_header.u32(0);
    main_header.u32(2);  // streams
    main_header.u32(largest);
    main_header.u32(clip_width);
    main_header.u32(clip_height);
    for (int i = 0; i < 4; ++i) main_header.u32(0);

    Chunks header_list;
    header_list.chunk("avih", main_header.bytes());
    // The order of the two lists numbers the streams: video becomes 00 and sound 01, which the
    // codes "00dc" and "01wb" below rely on.
    header_list.list("strl", video_list.bytes());
    header_list.list("strl", audio_list.bytes());

    Chunks movie;
    Chunks index;
    // Each picture is followed by its own slice of sound, so both can be played in step while
    // reading forward.
    for (int f = 0; f < frame_count; ++f) {
        index.fourcc("00dc");
        index.u32(0x10);
        // Offsets count from the "movi" word, 4 bytes before the first chunk, so the first picture
        // is at 4. The entry must be made before chunk() lengthens movie.
        index.u32(static_cast<quint32>(movie.size() + 4));
        index.u32(static_cast<quint32>(frames[f].size()));
        movie.chunk("00dc", frames[f]);
        const QByteArray samples = tone.mid(f * samples_per_frame, samples_per_frame);
        index.fourcc("01wb");
        index.u32(0x10);
        index.u32(static_cast<quint32>(movie.size() + 4));
        index.u32(static_cast<quint32>(samples.size()));
        movie.chunk("01wb", samples);
    }

    Chunks body;
    body.list("hdrl", header_list.bytes());
    body.list("movi", movie.bytes());
    body.chunk("idx1", index.bytes());
    Chunks file;
    file.fourcc("RIFF");
    // Counts "AVI " and all that follows, but not the RIFF word or this size.
    file.u32(static_cast<quint32>(body.size() + 4));
    file.fourcc("AVI ");
    file.raw(body.bytes());

    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file.bytes()) == file.size();
}

// A title card: a coloured ground, a sweeping bar and two lines of text.
QImage title_frame(int frame, int frame_count, const QColor& ground, const QString& title, const QString& line) {
    QImage image(clip_width, clip_height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre of the bar runs from -20 to 180, so the bar, 20 pixels wide, starts and ends out
    // of sight. Dividing by frame_count - 1 puts the end on the last picture, and max() keeps a
    // clip of one picture from dividing by zero.
    const int bar = (clip_width + 40) * frame / std::max(1, frame_count - 1) - 20;
    painter.fillRect(bar - 10, clip_height - 22, 20, 10, Qt::white);
    painter.setPen(Qt::white);
    QFont font("DejaVu Sans", 11, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRect(0, 18, clip_width, 30), Qt::AlignCenter, title);
    font.setPointSize(8);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 52, clip_width, 40), Qt::AlignCenter | Qt::TextWordWrap, line);
    return image;
}

// The credits roll up the screen.
QImage credits_frame(int frame, int frame_count) {
    const QStringList lines = {"Ondrakite Computer", "", "The Crew", "", "Engine and panels", "Devices",
                               "Workbench", "Accessories", "", "Thank you for learning!"};
    QImage image(clip_width, clip_height, QImage::Format_RGB32);
    image.fill(QColor(10, 10, 60));
    QPainter painter(&image);
    painter.setPen(QColor(255, 230, 120));
    painter.setFont(QFont("DejaVu Sans", 8));
    const int line_height = 14;
    // Ten lines of 14 pixels and the height of the picture make 260. The top thus moves from 120,
    // just below the picture, to -140, where the last line has left it.
    const int travel = clip_height + line_height * static_cast<int>(lines.size());
    const int top = clip_height - travel * frame / std::max(1, frame_count - 1);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(0, top + i * line_height, clip_width, line_height), Qt::AlignCenter, lines[i]);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_media_clips <Theatre folder>\n");
        return 2;
    }
    const QString theatre = QString::fromLocal8Bit(argv[1]);
    struct Clip {
        const char* file;
        QColor ground;
        const char* title;
        const char* line;
    };
    const Clip lab_clips[] = {
        {"lab1/intro.avi", QColor(20, 90, 40), "Lab 1: Switches", "Power on, then key a byte in with the data switches."},
        {"lab1/store.avi", QColor(30, 50, 120), "Lab 1: Deposit", "Set an address and store the byte in memory."},
        {"lab1/run.avi", QColor(120, 40, 30), "Lab 1: Run", "Press Run and watch the lamps follow the program."},
    };
    constexpr int lab_frames = 2 * frames_per_second;
    bool ok = true;
    // write_avi stands before ok in the &&, so a clip that fails does not keep the later ones from
    // being made; the failure still reaches the exit code.
    for (const Clip& clip : lab_clips)
        ok = write_avi(theatre + "/" + clip.file, lab_frames,
                       [&](int f) { return title_frame(f, lab_frames, clip.ground, clip.title, clip.line); }) &&
             ok;
    constexpr int credits_frames = 4 * frames_per_second;
    ok = write_avi(theatre + "/about/about.avi", credits_frames, [](int f) { return credits_frame(f, credits_frames); }) &&
         ok;
    return ok ? 0 : 1;
}
