// Makes data/default.jed, the default character set, once by hand:
//   make_default_glyphs <output.jed> [font file]
// It draws every printable code (ASCII $20-$7E and Latin-1 $A0-$FF) from the public-domain
// 9 x 15 "fixed" bitmap font of the X.Org misc fonts (Debian: xfonts-base) into the left
// nine columns of a 10 x 15 glyph, so the tenth column spaces the characters. Control codes
// stay blank. The inverse images are the complements of the codes.
#include "common/jedec_file.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace ondrakite;

namespace {

bool is_printable(int code) { return (code >= 0x20 && code <= 0x7E) || code >= 0xA0; }

GlyphRows draw_glyph(const QFont& font, int code) {
    QImage cell(glyph_column_count, glyph_row_count, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, QFontMetrics(font).ascent(), QString(QChar(code)));
    painter.end();
    GlyphRows rows{};
    for (int r = 0; r < glyph_row_count; ++r)
        for (int c = 0; c < glyph_column_count; ++c)
            if (qGray(cell.pixel(c, r)) < 128) rows[r] |= 1 << c;
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_default_glyphs <output.jed> [font file]\n");
        return 2;
    }
    const QString font_file = argc > 2 ? argv[2] : "/usr/share/fonts/X11/misc/9x15-ISO8859-1.pcf.gz";
    const int id = QFontDatabase::addApplicationFont(font_file);
    if (id < 0) {
        std::fprintf(stderr, "cannot load the font %s\n", qPrintable(font_file));
        return 1;
    }
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(glyph_row_count);
    font.setStyleStrategy(QFont::NoAntialias);

    GlyphTable table{};
    for (int code = 0; code < glyph_count / 2; ++code)
        if (is_printable(code)) table[code] = draw_glyph(font, code);
    fill_inverse_images(table);
    if (!write_jedec_file(argv[1], table)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
