// The library as the editor calls it: parse on a file, the listing and the module beside it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "assembler_editor/asm/asm_abi.h"
#include "assembler_editor/asm/output_files.h"
#include "assembler_editor/asm/tests/assembly_fixture.h"
#include "common/memory_image_file.h"
#include "common/testing/special_files.h"
#include "common/testing/temp_folder.h"

namespace ondrakite::assembler {
namespace {

using testing::source;
using testing_support::TempFolder;

// What one call handed back. The result starts at -1, which no outcome uses, while the integers
// passed by pointer start at 0 as the contract asks.
struct Outputs {
    int32_t result = -1, line = 0, code = 0, line_end = 0, error = 0, line_start = 0;
    std::string path_after;
};

// Loads the built library at run time and calls it through its exported symbol, so the tests cover
// the export and the C contract as well as the assembling. Each test gets its own load and its own
// temporary folder.
class ParseEntry : public ::testing::Test {
protected:
    ParseEntry() {
        library_ = dlopen(ASM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        // When loading fails parse_ stays null; the tests that call it therefore begin by
        // asserting that it is set.
        if (library_ != nullptr) parse_ = reinterpret_cast<asm_parse_fn>(dlsym(library_, asm_parse_symbol));
    }
    ~ParseEntry() override {
        if (library_ != nullptr) dlclose(library_);
    }

    Outputs parse(const std::string& path) {
        Outputs out;
        std::vector<char> buffer(path.begin(), path.end());
        // Lays the buffer out as the contract asks: the path, its closing zero and 4,096 spare
        // bytes. A path of 20 characters gets 4,117 bytes.
        buffer.resize(path.size() + 1 + asm_path_spare_bytes, '\0');
        // The argument order matters: third receives the line's end, fourth the repeated code and
        // fifth the line's start.
        out.result = parse_(buffer.data(), &out.line, &out.code, &out.line_end, &out.error, &out.line_start);
        // Reads up to the first zero byte, so a path that was changed, cut or extended by the
        // library would differ from the one passed in.
        out.path_after = buffer.data();
        return out;
    }

    void* library_ = nullptr;
    asm_parse_fn parse_ = nullptr;
    TempFolder folder;
};

TEST_F(ParseEntry, ASuccessWritesTheListingAndARamModuleNamedForTheStem) {
    ASSERT_NE(parse_, nullptr) << dlerror();
    // Only the last extension is replaced, so the outputs are my.prog.lst and my.prog.ram.
    const std::string path = folder.write(
        "my.prog.asm", source({"  .ORG $4000", "start: LDA #5", "  .ORG $4004", "  NOP", "  .END start"}));
    const Outputs out = parse(path);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.line, 0);
    EXPECT_EQ(out.path_after, path);

    const std::string listing = TempFolder::read(folder.file("my.prog.lst"));
    // The row is a four-wide line number and two blanks, the address padded to 8 and the bytes
    // padded to 17, then the source text as written.
    EXPECT_NE(listing.find("   2  4000    90 05            start: LDA #5\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("  start     $4000\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("No errors."), std::string::npos);

    MemoryImageFile module;
    ASSERT_EQ(read_memory_image_file(folder.file("my.prog.ram"), module), ImageFileStatus::loaded);
    EXPECT_EQ(module.header, "ONDRAKITE RAM FILE Version 1.0.0.0");
    EXPECT_EQ(module.tag, "ondrakite");
    EXPECT_EQ(module.comment, "my.prog.asm");
    EXPECT_EQ(module.start_address, 0x4000);
    EXPECT_EQ(module.end_address, 0x4004);
    // LDA #5 fills $4000 and $4001, NOP is the 0 at $4004, and the two cells skipped by the second
    // .ORG hold the RAM marker 256.
    EXPECT_EQ(module.values, (std::vector<int32_t>{0x90, 5, 256, 256, 0}));
    EXPECT_FALSE(std::filesystem::exists(folder.file("my.prog.rom")));
}

// The source has no extension, so the outputs gain one. $1000 lies below $4000, which selects the
// ROM header, the .rom name and the marker 257 for the gap at $1001, between NOP (0) and HALT (1).
TEST_F(ParseEntry, CodeBelowRamMakesARomModuleWithRomGaps) {
    ASSERT_NE(parse_, nullptr);
    const std::string path = folder.write("boot", source({".ORG $1000", " NOP", ".ORG $1002", " HALT", ".END"}));
    EXPECT_EQ(parse(path).code, 0);
    MemoryImageFile module;
    ASSERT_EQ(read_memory_image_file(folder.file("boot.rom"), module), ImageFileStatus::loaded);
    EXPECT_EQ(module.header, "ONDRAKITE ROM FILE Version 1.0.0.0");
    EXPECT_EQ(module.comment, "boot");
    EXPECT_EQ(module.values, (std::vector<int32_t>{0, 257, 1}));
    EXPECT_TRUE(std::filesystem::exists(folder.file("boot.lst")));
}

// The module's comment is the source's name on its one line: a line break of the name is a
// blank there, so the module still reads (a line feed would leave "START OF DATA" off line 6).
TEST_F(ParseEntry, ALineBreakInTheSourcesNameIsABlankInTheModulesComment) {
    ASSERT_NE(parse_, nullptr);
    // The module's file name keeps the breaks; only the comment changes. CR LF together becomes
    // one blank, while a lone CR or LF becomes one blank each.
    const struct { const char* name; const char* module; const char* comment; } cases[] = {
        {"two\nlines.asm", "two\nlines.ram", "two lines.asm"},
        {"two\r\nlines.asm", "two\r\nlines.ram", "two lines.asm"},
        {"two\rlines\n.asm", "two\rlines\n.ram", "two lines .asm"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write(c.name, source({".ORG $4000", " NOP", ".END"}));
        EXPECT_EQ(parse(path).code, 0) << c.comment;
        MemoryImageFile module;
        ASSERT_EQ(read_memory_image_file(folder.file(c.module), module), ImageFileStatus::loaded) << c.comment;
        EXPECT_EQ(module.comment, c.comment);
        EXPECT_EQ(module.values, std::vector<int32_t>{0}) << c.comment;
    }
}

TEST_F(ParseEntry, AnErrorWritesTheListingWithTheErrorButNoModule) {
    ASSERT_NE(parse_, nullptr);
    const std::string text = source({".ORG $4000", " NOP", " STA #5", ".END"});
    const std::string path = folder.write("bad.asm", text);
    const Outputs out = parse(path);
    // The same code comes back three ways: as the result, through code and through fourth.
    EXPECT_EQ(out.result, 17);
    EXPECT_EQ(out.code, 17);
    EXPECT_EQ(out.error, 17);
    EXPECT_EQ(out.line, 3);
    EXPECT_EQ(out.line_start, static_cast<int32_t>(text.find(" STA")));
    EXPECT_EQ(out.line_end, static_cast<int32_t>(text.find("\r\n.END")));
    const std::string listing = TempFolder::read(folder.file("bad.lst"));
    EXPECT_NE(listing.find("*** ERROR 17 on line 3: This instruction doesn't support this addressing mode"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("bad.ram")));
}

TEST_F(ParseEntry, FileErrors) {
    ASSERT_NE(parse_, nullptr);
    EXPECT_EQ(parse("").code, 23);
    EXPECT_EQ(parse(folder.file("missing.asm")).code, 23);
    // A folder exists but is no regular file, so it gives the same code as a missing source.
    EXPECT_EQ(parse(folder.path().string()).code, 23);
    {
        // A FIFO holding a whole program is no source file: it is never opened.
        const testing_support::FilledFifo fifo(folder.file("pipe.asm"), source({".ORG $4000", " NOP", ".END"}));
        ASSERT_TRUE(fifo.ok());
        EXPECT_EQ(parse(fifo.path()).code, 23);
        EXPECT_FALSE(std::filesystem::exists(folder.file("pipe.lst")));
    }

    // The listing's name is taken by a folder: 24.
    const std::string program = source({".ORG $4000", " NOP", ".END"});
    // A folder can't be opened as an output file, which makes the listing fail without depending
    // on access rights.
    std::filesystem::create_directory(folder.file("a.lst"));
    const Outputs listing = parse(folder.write("a.asm", program));
    EXPECT_EQ(listing.code, 24);
    EXPECT_EQ(listing.line, 0);

    std::filesystem::create_directory(folder.file("b.ram"));
    EXPECT_EQ(parse(folder.write("b.asm", program)).code, 25);
    // The listing is written before the module, so it is there even though the module failed.
    EXPECT_TRUE(std::filesystem::exists(folder.file("b.lst")));

    // No path at all: 23, every output set.
    int32_t line = 9, code = 9, a = 9, b = 9, c = 9;
    EXPECT_EQ(parse_(nullptr, &line, &code, &a, &b, &c), 23);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(code, 23);
}

// A source named like its own listing or module: the output is refused and the source kept.
struct OutputOverSource {
    const char* name;
    // The origin decides which module name is tried: $4000 leads to .ram and $1000 to .rom, so
    // each row's source collides with exactly one output.
    const char* origin;
    int32_t code;
};

// src.lst meets its own listing first and gives 24. The other two get a separate .lst file and
// collide only at the module, which gives 25.
const OutputOverSource outputs_over_source[] = {
    {"src.lst", ".ORG $4000", 24},
    {"src2.ram", ".ORG $4000", 25},
    {"src3.rom", ".ORG $1000", 25},
};

TEST_F(ParseEntry, NoOutputIsWrittenOverItsSource) {
    ASSERT_NE(parse_, nullptr);
    for (const OutputOverSource& c : outputs_over_source) {
        const std::string text = source({c.origin, " NOP", ".END"});
        const std::string path = folder.write(c.name, text);
        const Outputs out = parse(path);
        EXPECT_EQ(out.code, c.code) << c.name;
        EXPECT_EQ(out.line, 0) << c.name;
        // The content is compared too, since an output opened for writing would have emptied the
        // source before any error was returned.
        EXPECT_EQ(TempFolder::read(path), text) << c.name;
    }
    // The same file under another name: a listing that is a link to the source.
    const std::string text = source({".ORG $4000", " NOP", ".END"});
    const std::string path = folder.write("real.asm", text);
    // The names differ, so only a check that follows links sees that writing real.lst would
    // overwrite real.asm.
    std::filesystem::create_symlink(path, folder.file("real.lst"));
    EXPECT_EQ(parse(path).code, 24);
    EXPECT_EQ(TempFolder::read(path), text);
    // Code 24 returns before the module is tried, so real.ram is not created although the program
    // has no error.
    EXPECT_FALSE(std::filesystem::exists(folder.file("real.ram")));
}

// Dots in folder names such as .config and MY.DIR must not be taken for the extension. The new
// extension is lower case even when the old one was upper case.
TEST(OutputPaths, TheStemKeepsItsFolders) {
    EXPECT_EQ(listing_path_of("/home/u/.config/p/prog.asm"), "/home/u/.config/p/prog.lst");
    EXPECT_EQ(listing_path_of("/w/MY.DIR/PROG.ASM"), "/w/MY.DIR/PROG.lst");
    EXPECT_EQ(listing_path_of("/w/prog"), "/w/prog.lst");
    EXPECT_EQ(module_path_of("/w/prog.asm", true), "/w/prog.rom");
    EXPECT_EQ(module_path_of("/w/prog.asm", false), "/w/prog.ram");
}

}  // namespace
}  // namespace ondrakite::assembler
