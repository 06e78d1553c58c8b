/*
 * Pins down how settings files are read, written and converted, down to the bytes on disk. The
 * tests work in temporary folders of their own, so no test sees another's file. Reads are checked
 * through the single lookups and through ProfileSnapshot, which must agree. Writes are checked
 * twice over: by reading the value back, and by comparing the whole file, since line ends,
 * comments and the spelling of names must survive. Most tests walk a table of cases and name the
 * failing one in the message.
 */
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/special_files.h"
#include "platform/testing/file_name_cases.h"

namespace ondrakite {
namespace {

// Replaces whatever the file held. The ASSERT leaves only this helper: the calling test is marked
// as failed but runs on.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker keeps a file that cannot be opened apart from an empty one, which would otherwise
// compare alike.
QByteArray read_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QByteArray fixture =
    "; settings of the workbench\r\n"
    "stray=before any section\r\n"
    "[Multimedia]\r\n"
    "cd_drive = D:\\ \r\n"
    "quoted=\"  spaced  \"\r\n"
    "empty=\r\n"
    "; cd_note=a comment, not a key\r\n"
    "Count= 2400\r\n"
    "Left=-120\r\n"
    "Mixed=12abc\r\n"
    "Word=abc\r\n"
    "\r\n"
    "[Recent Files]\r\n"
    "RecentFile1=/home/learner/A.prj\r\n";

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a folder that was not made.
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("zelko.ini");
        // The file is written anew before each test, so a test that writes to it leaves nothing
        // behind for the next.
        write_bytes(file, fixture);
    }
    QTemporaryDir dir;
    QString file;
};

struct ReadCase {
    const char* section;
    const char* key;
    const char* default_value;
    // Counts the end mark of a C string as well, so at most size - 1 characters come back. With 8,
    // "/home/learner/A.prj" gives the 7 characters "/home/l"; 1 and 0 both give an empty string.
    int size;
    const char* expected;
};

TEST_F(ProfileTest, ReadsStringsLikeTheWindowsFunction) {
    // The default takes the same way out as a value that was found: at size 4, "Not Used" comes
    // back as "Not". The default differs from the expected value where a key exists, so falling
    // back to it cannot pass for a successful read.
    const ReadCase cases[] = {
        {"multimedia", "CD_DRIVE", "Not Used", 255, "D:\\"},        // names without case, blanks trimmed
        {"MULTIMEDIA", "cd_drive", "Not Used", 255, "D:\\"},
        {"Multimedia", "quoted", "", 255, "  spaced  "},            // one pair of quotes removed
        {"Multimedia", "empty", "Not Used", 255, ""},               // present but empty: not the default
        {"Multimedia", "missing", "Not Used", 255, "Not Used"},
        {"No Such Section", "cd_drive", "Not Used", 255, "Not Used"},
        {"Multimedia", "stray", "none", 255, "none"},               // lines before the first section
        {"Multimedia", "cd_note", "none", 255, "none"},             // comment lines hold no key
        {"Multimedia", "RecentFile1", "none", 255, "none"},         // a key of the next section
        {"Recent Files", "RecentFile1", "", 8, "/home/l"},          // cut to size - 1
        {"Recent Files", "RecentFile1", "", 1, ""},
        {"Recent Files", "RecentFile1", "", 0, ""},
        {"Multimedia", "missing", "Not Used", 4, "Not"},            // the default is cut too
        {"Multimedia", "missing", "trail   ", 255, "trail"},        // and loses its trailing blanks
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(get_private_profile_string(c.section, c.key, c.default_value, c.size, file),
                  QString(c.expected))
            << c.section << " / " << c.key << " size " << c.size;
    }
}

// An absent file is no error for a reader: both lookups answer with the caller's default.
TEST_F(ProfileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(get_private_profile_string("Multimedia", "cd_drive", "Not Used", 255,
                                         dir.filePath("absent.ini")),
              "Not Used");
    EXPECT_EQ(get_private_profile_int("Multimedia", "Count", 7, dir.filePath("absent.ini")), 7);
}

TEST_F(ProfileTest, FileNameMatchesWithoutRegardToCase) {
    EXPECT_EQ(get_private_profile_string("Multimedia", "cd_drive", "", 255, dir.filePath("ZELKO.INI")),
              "D:\\");
    // The write must land in the existing zelko.ini. On a file system that tells case apart, a
    // second file ZELKO.INI would otherwise appear, and readers would see one or the other.
    ASSERT_TRUE(write_private_profile_string("Multimedia", "cd_drive", "E:\\", dir.filePath("ZELKO.INI")));
    // Exactly one file, under its old spelling, shows that the write made no second one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"zelko.ini"});
    EXPECT_EQ(get_private_profile_string("Multimedia", "cd_drive", "", 255, file), "E:\\");
}

TEST_F(ProfileTest, ReadsLeadingNumbers) {
    // The default 99 is none of the numbers in the file, so the table tells a parsed 0 from a
    // fallback. "12abc" stops at the first letter and gives 12; "abc" is present but has no digits
    // and gives 0, not 99.
    const struct {
        const char* key;
        int expected;
    } cases[] = {
        {"Count", 2400},   // the blank in the sign place is skipped
        {"Left", -120},
        {"Mixed", 12},
        {"Word", 0},       // no number at all
        {"empty", 99},     // empty: the default
        {"missing", 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_private_profile_int("multimedia", c.key, 99, file), c.expected) << c.key;
}

struct WriteCase {
    const char* name;
    // An empty array stands for no file at all, so this table cannot describe a file that exists
    // but is empty.
    QByteArray before;  // empty: no file
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

TEST(ProfileWrite, ChangesOnlyWhatItWrites) {
    // Holds what a careless rewrite would lose: a comment, a line without an equals sign, an
    // indented key with blanks around its value, and a blank line and comment that belong to the
    // section after them.
    const QByteArray two_sections =
        "; keep me\r\n"
        "odd line without equals\r\n"
        "[A]\r\n"
        "  Key = old \r\n"
        "other=1\r\n"
        "\r\n"
        "; about B\r\n"
        "[B]\r\n"
        "x=2\r\n";
    // Replacing a value keeps the line up to and including the equals sign and renews the rest, so
    // "  Key = old " becomes "  Key =new". A new key goes in before the blank line that ends its
    // section, so "; about B" stays next to [B]. A last line without an end gets one first;
    // otherwise "k=1" and "[B]" would run together. New lines take the file's own line end, LF or
    // CRLF.
    const WriteCase cases[] = {
        {"an existing key keeps its spelling", two_sections, "a", "KEY", "new",
         "; keep me\r\nodd line without equals\r\n[A]\r\n  Key =new\r\nother=1\r\n\r\n; about B\r\n[B]\r\nx=2\r\n"},
        {"a new key goes after the section's last key", two_sections, "A", "added", "3",
         "; keep me\r\nodd line without equals\r\n[A]\r\n  Key = old \r\nother=1\r\nadded=3\r\n\r\n; about B\r\n[B]\r\nx=2\r\n"},
        {"a new section is appended", two_sections, "Menu 1", "Name", "CPU_Panel",
         two_sections + "[Menu 1]\r\nName=CPU_Panel\r\n"},
        {"a file without a last line end", "[A]\r\nk=1", "B", "k", "2", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n"},
        {"a key after a last line without end", "[A]\r\nk=1", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
        {"a section without keys", "[A]\r\n[B]\r\nx=1\r\n", "A", "k", "v", "[A]\r\nk=v\r\n[B]\r\nx=1\r\n"},
        {"lines ending in LF stay so", "[A]\nk=1\n", "B", "k", "2", "[A]\nk=1\n[B]\nk=2\n"},
        {"header lines before the first section", " ZeLkoComputer Project File\r\n", "Menu 1", "Top",
         " 2400", " ZeLkoComputer Project File\r\n[Menu 1]\r\nTop=\" 2400\"\r\n"},  // quoted: the blank stays
        {"a missing file is created", "", "Recent Files", "RecentFile1", "/p/a.prj",
         "[Recent Files]\r\nRecentFile1=/p/a.prj\r\n"},
    };
    for (const WriteCase& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("test.ini");
        if (!c.before.isEmpty())
            write_bytes(file, c.before);
        // EXPECT rather than ASSERT, so the bytes are still compared when the call reports
        // failure.
        EXPECT_TRUE(write_private_profile_string(c.section, c.key, c.value, file)) << c.name;
        EXPECT_EQ(read_bytes(file), c.after) << c.name;
    }
}

TEST(ProfileWrite, RefusesWhatWouldBreakTheFileOrCouldNotBeReadBack) {
    QTemporaryDir dir;
    const QString file = dir.filePath("test.ini");
    const QByteArray before = "[A]\r\nk=1\r\n";
    write_bytes(file, before);
    // Each entry would be read back as something else. "k=j" with the value 1 would give the line
    // "k=j=1", which reads as key k with the value "j=1". A key that starts with "[" or ";" would
    // look like a section header or a comment, and outer blanks are trimmed on reading, so " k"
    // would never be found again.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"A", "k", "two\nlines"}, {"A", "k=j", "1"}, {"A]", "k", "1"}, {"A", "", "1"},
        {"A", " k", "1"},  {"A", "k ", "1"}, {"A", "\tk", "1"}, {" A", "k", "1"}, {"A ", "k", "1"},
        {"A", "[k", "1"},  {"A", ";k", "1"}, {"A", " ", "1"},
    };
    for (const auto& c : refused) {
        // Twice: a refused key must not be appended again and again either.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_FALSE(write_private_profile_string(c.section, c.key, c.value, file))
                << '"' << c.section << "\" / \"" << c.key << '"';
    }
    EXPECT_EQ(read_bytes(file), before);
    // A folder missing from the path makes the write report failure.
    EXPECT_FALSE(write_private_profile_string("A", "k", "1", dir.filePath("no/such/folder/x.ini")));
}

// The counterpart of the refusals: brackets and semicolons are refused only where they would
// mislead the reader. The section ";odd" is written as "[;odd]", which starts with a bracket and
// so is no comment, and "x[1]" does not start like a header. The names share one file, so the
// later ones are also found behind the earlier ones.
TEST(ProfileWrite, NamesWithInnerBlanksAndBracketsAreReadBack) {
    QTemporaryDir dir;
    const QString file = dir.filePath("test.ini");
    const struct {
        const char* section;
        const char* key;
    } accepted[] = {{"Recent Files", "Recent File 1"}, {"[odd", "k]"}, {";odd", "k;"}, {"A", "x[1]"}};
    for (const auto& c : accepted) {
        ASSERT_TRUE(write_private_profile_string(c.section, c.key, "v", file)) << c.section << " / " << c.key;
        EXPECT_EQ(get_private_profile_string(c.section, c.key, "missing", 255, file), "v")
            << c.section << " / " << c.key;
    }
}

TEST(ProfileWrite, ValueWrittenIsTheValueRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath("test.ini");
    ASSERT_TRUE(write_private_profile_string("Message Section", "Message_Field_12", "Fetch the opcode", file));
    // Other case, same section and key: the second write must replace the first. The bytes below
    // show one section and one key, still in the spelling first written.
    ASSERT_TRUE(write_private_profile_string("message section", "message_field_12", "Decode it", file));
    EXPECT_EQ(get_private_profile_string("Message Section", "Message_Field_12", "", 128, file), "Decode it");
    EXPECT_EQ(read_bytes(file), "[Message Section]\r\nMessage_Field_12=Decode it\r\n");
}

TEST(ProfileFifo, AFifoIsNoFileAndIsNeverOpened) {
    QTemporaryDir dir;
    const testing_support::FilledFifo fifo(dir.filePath("zelko.ini").toStdString(), "[multimedia]\r\ncd_drive=D:\\\r\n");
    ASSERT_TRUE(fifo.ok());
    const QString file = QString::fromStdString(fifo.path());
    EXPECT_EQ(get_private_profile_string("multimedia", "cd_drive", "Not Used", 255, file), "Not Used");
    EXPECT_EQ(get_private_profile_int("multimedia", "cd_drive", 7, file), 7);
    EXPECT_FALSE(write_private_profile_string("multimedia", "cd_drive", "E:\\", file));
    EXPECT_TRUE(ProfileSnapshot::read(file).section_names().isEmpty());
}

TEST(ProfileSnapshot, OneParseAnswersAsTheSingleLookups) {
    QTemporaryDir dir;
    const QString file = dir.filePath("zelko.ini");
    // Adds a second section of the same name in other case and a key given twice, to settle which
    // one counts.
    write_bytes(file, fixture + "[multimedia]\r\ncd_drive=second section of the name\r\n[A]\r\nk=1\r\nk=2\r\n");
    const ProfileSnapshot snapshot = ProfileSnapshot::read(file);
    // Names come in file order, and the repeated section is listed once, in the spelling met
    // first.
    EXPECT_EQ(snapshot.section_names(), (QStringList{"Multimedia", "Recent Files", "A"}));
    const struct {
        const char* section;
        const char* key;
    } lookups[] = {{"multimedia", "cd_drive"}, {"Multimedia", "quoted"}, {"Multimedia", "empty"},
                   {"Multimedia", "stray"},    {"A", "k"},              {"none", "k"},
                   {"Recent Files", "RecentFile1"}};
    // Size 6 brings the cut into the comparison: "/home/learner/A.prj" becomes "/home". This loop
    // only shows that the two ways agree, so a mistake common to both would pass; the fixed values
    // after it guard against that.
    for (const auto& l : lookups) {
        EXPECT_EQ(snapshot.get_string(l.section, l.key, "dflt", 6),
                  get_private_profile_string(l.section, l.key, "dflt", 6, file))
            << l.section << " / " << l.key;
        EXPECT_EQ(snapshot.get_int(l.section, l.key, 9), get_private_profile_int(l.section, l.key, 9, file))
            << l.section << " / " << l.key;
    }
    // The first of two equal keys wins, and likewise the first of two sections with the same name.
    EXPECT_EQ(snapshot.get_string("A", "k", "", 255), "1");
    EXPECT_EQ(snapshot.get_string("multimedia", "cd_drive", "", 255), "D:\\");
}

// A whole number is read as its low 32 bits, the way a 32-bit integer wraps, whatever its
// length; the sign applies before the wrap.
TEST(ProfileInt, TakesTheLowThirtyTwoBitsOfTheNumber) {
    // 42949672961 is 10 times 4294967296 plus 1, so 1 remains. 2147483648 is one past the largest
    // positive value and turns negative. The number of 23 digits does not fit 64 bits either, so a
    // reader that parses into a wider integer and stops at its limit would fail here. Only one
    // sign is taken: "+-5" has no digit after the first and gives 0. The literal "\xE9" "5" is in
    // two parts because the escape would otherwise take the 5 as a further hex digit.
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"42949672961", 1},
        {"50550050550", -989557002},
        {"99999999999999999999999", -159383553},
        {"4294967295", -1},
        {"4294967296", 0},
        {"2147483647", 2147483647},
        {"2147483648", -2147483648},
        {"-2147483648", -2147483648},
        {"-2147483649", 2147483647},
        {"-42949672961", -1},
        {"-1", -1},
        {"+17", 17},
        {"-0", 0},
        {" 2400", 2400},
        {"12.9", 12},
        {"+-5", 0},
        {"-", 0},
        {"\xE9" "5", 0},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath("n.ini");
    for (const auto& c : cases) {
        // The same file is rewritten for each case, so a lookup that held on to an earlier parse
        // would give the number of the case before.
        write_bytes(file, QByteArray("[N]\r\nk=") + c.value + "\r\n");
        EXPECT_EQ(get_private_profile_int("N", "k", 99, file), c.expected) << c.value;
    }
}

// What is written is read back as written, blanks, quotes and 8-bit characters included,
// or the write is refused and the file left as it was.
TEST(ProfileWrite, EveryValueReadsBackAsWrittenOrIsRefused) {
    // Reading trims outer blanks and removes one pair of quotes, so a value that has either of its
    // own needs an extra pair in the file: "x.cro" with its quotes would otherwise come back
    // without them. A lone return does not end a line and is accepted, unlike the line feed
    // refused further down. The null string counts as equal to the empty one that is read back.
    const QString read_back[] = {
        QStringLiteral(" \"q\" "), QStringLiteral("\"x.cro\""), QStringLiteral("trailing blank "),
        QStringLiteral(" leading blank"), QStringLiteral("'single'"), QStringLiteral("\"\""),
        QStringLiteral("\""), QStringLiteral(" "), QStringLiteral("\ttab"), QStringLiteral("caf\u00e9 \u00ff"),
        QStringLiteral("\u00a0no-break blanks\u00a0"), QStringLiteral("a=b;c[d]"), QString(),
        QStringLiteral("a\rb"), QStringLiteral("ends in a return\r"), QStringLiteral("\r"),
    };
    for (const QString& value : read_back) {
        QTemporaryDir dir;
        const QString file = dir.filePath("test.ini");
        ASSERT_TRUE(write_private_profile_string("S", "k", value, file)) << value.toStdString();
        // The default is a text no case uses, so an empty value that was stored is told from a key
        // that was not.
        EXPECT_EQ(get_private_profile_string("S", "k", "<missing>", 255, file), value) << value.toStdString();
        // A second write over the existing key reads back alike too.
        ASSERT_TRUE(write_private_profile_string("S", "k", value, file)) << value.toStdString();
        EXPECT_EQ(get_private_profile_string("S", "k", "<missing>", 255, file), value) << value.toStdString();
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("test.ini");
    const QByteArray before = "[S]\r\nk=1\r\n";
    write_bytes(file, before);
    // U+0159 and U+20AC lie above U+00FF and have no single byte to stand for them; the line feed
    // would split the entry. Each is tried on an existing key and on a new one, since replacing
    // and adding must both refuse.
    for (const QString& value : {QStringLiteral("\u0159"), QStringLiteral("a\nb"), QStringLiteral("\u20ac")}) {
        EXPECT_FALSE(write_private_profile_string("S", "k", value, file)) << value.toStdString();
        EXPECT_FALSE(write_private_profile_string("S", "new", value, file)) << value.toStdString();
    }
    // Section and key names are bound to the same 8-bit range as values.
    EXPECT_FALSE(write_private_profile_string("S\u0159", "k", "1", file));
    EXPECT_FALSE(write_private_profile_string("S", "k\u0159", "1", file));
    EXPECT_EQ(read_bytes(file), before);
}

// Settings files are 8-bit text: each byte is one character, read and written as it is.
TEST(ProfileWrite, EightBitBytesAreCharactersBothWays) {
    QTemporaryDir dir;
    const QString file = dir.filePath("test.ini");
    // C4 and E9 are the characters U+00C4 and U+00E9. A writer that used UTF-8 would store C3 A9
    // for the latter, and the comparison after writing the same value back would fail.
    const QByteArray before = "[S\xC4]\r\nname=caf\xE9\r\n";
    write_bytes(file, before);
    const QString name = get_private_profile_string("S\u00c4", "name", "", 128, file);
    EXPECT_EQ(name, QStringLiteral("caf\u00e9"));
    ASSERT_TRUE(write_private_profile_string("S\u00c4", "name", name, file));
    EXPECT_EQ(read_bytes(file), before);
    ASSERT_TRUE(write_private_profile_string("S\u00c4", "other", QStringLiteral("\u00ff"), file));
    EXPECT_EQ(read_bytes(file), before + "other=\xFF\r\n");
}

// A file name is stored as the file system's bytes, one character each: every name goes in
// and comes back, the file holds its UTF-8 bytes, and ASCII names keep the bytes they had.
TEST(ProfileFileNames, ANameIsStoredAsTheFileSystemsBytes) {
    for (const FileNameCase& c : file_name_cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("test.ini");
        // Turning the name into its UTF-8 bytes, one character per byte, lets it pass a writer
        // that refuses characters above U+00FF. U+0159 becomes U+00C5 and U+0099, which are stored
        // as the bytes C5 99 and joined again on reading.
        const QString value = profile_value_of_file_name(c.name);
        EXPECT_EQ(value, QString::fromLatin1(c.name.toUtf8())) << c.why;
        EXPECT_EQ(file_name_of_profile_value(value), c.name) << c.why;
        ASSERT_TRUE(write_private_profile_string("S", "path", value, file)) << c.why;
        // Either form is accepted, plain or quoted, because a name with blanks at its ends needs
        // quotes to keep them; the bytes of the name itself must be there in both.
        EXPECT_TRUE(read_bytes(file).contains("path=" + c.name.toUtf8()) ||
                    read_bytes(file).contains("path=\"" + c.name.toUtf8() + "\""))
            << c.why;
        EXPECT_EQ(file_name_of_profile_value(get_private_profile_string("S", "path", "", 255, file)), c.name)
            << c.why;
    }
    EXPECT_EQ(profile_value_of_file_name("/labs/A.prj"), "/labs/A.prj");
}

// What the header says of names whose bytes are no UTF-8: they arrive decoded, each such
// byte a U+FFFD, and it is that decoding's bytes that are stored, not the name's own.
TEST(ProfileFileNames, ANameThatIsNoUtf8IsNotKeptAsItsBytes) {
    // Two bytes go in and six come out, EF BF BD twice, so afterwards FF and FE can no longer be
    // told apart.
    const QString arrived = QFile::decodeName(QByteArray("/labs/\xFF\xFE.prj"));
    EXPECT_EQ(profile_value_of_file_name(arrived).toLatin1(), QByteArray("/labs/\xEF\xBF\xBD\xEF\xBF\xBD.prj"));
}

}  // namespace
}  // namespace ondrakite
