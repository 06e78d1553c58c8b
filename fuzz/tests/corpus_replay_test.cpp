// Replays the seed corpus of every reader through its check, as a regression test.
#include "fuzz/reader_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace ondrakite::fuzz;
namespace fs = std::filesystem;

namespace ondrakite::fuzz {
// Test names and failures show the reader's name.
void PrintTo(const NamedCheck& check, std::ostream* out) { *out << check.reader; }
}  // namespace ondrakite::fuzz

namespace {

// Without the environment variable the path is relative to the current folder, so the test must
// then run from the source root.
fs::path corpus_folder(const char* reader) {
    const char* source = std::getenv("ONDRAKITE_SOURCE_DIR");
    return fs::path(source ? source : ".") / "fuzz" / "corpus" / reader;
}

std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CorpusReplay : public ::testing::TestWithParam<NamedCheck> {};

}  // namespace

TEST_P(CorpusReplay, EverySeedKeepsTheReadersRules) {
    const fs::path folder = corpus_folder(GetParam().reader);
    // Stops the test here, since iterating a missing folder would throw.
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    // Directory order is unspecified; sorting makes the failures appear in the same order on each
    // run.
    std::sort(seeds.begin(), seeds.end());
    ASSERT_GE(seeds.size(), 3u) << "a reader's corpus holds its faults and a good file";
    // EXPECT rather than ASSERT, so one failing seed does not hide the ones after it.
    for (const fs::path& seed : seeds) EXPECT_EQ(GetParam().check(bytes_of(seed)), "") << seed.filename();
}

// Makes one test per entry of reader_checks(), so a check added there is replayed without a change
// here.
INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay, ::testing::ValuesIn(reader_checks()),
                         [](const ::testing::TestParamInfo<NamedCheck>& info) { return std::string(info.param.reader); });
