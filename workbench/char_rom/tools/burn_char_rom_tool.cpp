// Build-time tool: burns a glyph file into a character ROM image with the workbench's own
// burner, so the install root's default.cro always matches data/default.jed.
//   burn_char_rom_tool <input.jed> <output.cro>
#include "workbench/char_rom/char_rom_burner.h"

#include <cstdio>

using namespace ondrakite;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: burn_char_rom_tool <input.jed> <output.cro>\n");
        return 2;
    }
    GlyphTable table{};
    switch (load_glyph_file(argv[1], table)) {
        case GlyphFileStatus::loaded: break;
        case GlyphFileStatus::cut_short: std::fprintf(stderr, "%s is cut short\n", argv[1]); return 1;
        default: std::fprintf(stderr, "%s is not a glyph file\n", argv[1]); return 1;
    }
    if (!save_char_rom(burn_char_rom(table), argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
