// The assembler library called as any editor may call it: loaded by its absolute path the way
// quillet loads it, and called through a pointer of the contract's own six-argument type.
#include "assembler_editor/tests/editor_fixture.h"

#include <QLibrary>
#include <cstring>

namespace ondrakite {
namespace {

// Path, then line, code, third, fourth and fifth output; a signed 32-bit result.
using ContractParse = int32_t (*)(char*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*);

constexpr std::size_t spare_bytes = 4096;

struct ContractCase {
    const char* name;
    const char* source;
    int32_t code;
    int32_t line;
};

const ContractCase contract_cases[] = {
    {"good.asm", "  .ORG $4000\r\n  NOP\r\n  .END\r\n", 0, 0},
    {"bad.asm", "  .ORG $4000\r\n  NOP\r\n  STA #5\r\n  .END\r\n", 17, 3},
};

using Contract = testing::EditorTest;

TEST_F(Contract, TheLibraryTakesTheContractsSixArguments) {
    QLibrary library(testing::build_root() + "/bin/asm.so");
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    const auto parse = reinterpret_cast<ContractParse>(library.resolve("parse"));
    ASSERT_NE(parse, nullptr);
    for (const ContractCase& c : contract_cases) {
        const QByteArray path = QFile::encodeName(write(c.name, c.source));
        // The path with its spare room, which holds a pattern the library must leave alone.
        std::vector<char> buffer(static_cast<std::size_t>(path.size()) + 1 + spare_bytes, '\x5A');
        std::memcpy(buffer.data(), path.constData(), static_cast<std::size_t>(path.size()) + 1);
        const std::vector<char> before = buffer;
        int32_t line = 0, code = 0, third = 0, fourth = 0, fifth = 0;
        const int32_t result = parse(buffer.data(), &line, &code, &third, &fourth, &fifth);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(line, c.line) << c.name;
        EXPECT_EQ(result, c.code) << c.name;
        EXPECT_EQ(buffer, before) << c.name << ": the library wrote into the path buffer";
        EXPECT_TRUE(QFile::exists(file(QString(c.name).replace(".asm", ".lst")))) << c.name;
    }
}

}  // namespace
}  // namespace ondrakite
