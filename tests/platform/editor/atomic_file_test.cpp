// Atomic writes: a failure at any point leaves the old file and no temporary file.

#include "platform/editor/atomic_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings untranslated. A file that can't be opened reads as an empty
// string, so it fails a comparison with "old\n" instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class AtomicFileTest : public ::testing::Test {
protected:
    // Each test gets a randomly named folder holding just the target, which is what lets a count
    // of 1 mean that nothing was left behind.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brevant-atomic-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        target = folder / "table.json";
        std::ofstream(target) << "old\n";
    }
    // The hook is set through a free function and not held by the fixture, so it is cleared here
    // to keep it from reaching the next test.
    void TearDown() override {
        engine::SetAtomicWriteHookForTests({});
        fs::remove_all(folder);
    }
    // Counts the folder's entries; a temporary file left beside the target would make it 2.
    std::size_t Files() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
    fs::path target;
};

TEST_F(AtomicFileTest, ReplacesTheFile) {
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(target.string(), "new\n", &error)) << error;
    EXPECT_EQ(ReadFile(target), "new\n");
    EXPECT_EQ(Files(), 1u);
}

TEST_F(AtomicFileTest, AFailureAfterTheTemporaryFileIsWrittenLeavesTheOldFile) {
    std::string seen;
    // The hook gets the temporary file's path, and returning false makes the write fail. Reading
    // the file here shows that the new text is already complete on disk while the target still
    // holds the old.
    engine::SetAtomicWriteHookForTests([&](const std::string& temporary) {
        seen = ReadFile(temporary);
        return false;
    });
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(target.string(), "new\n", &error));
    EXPECT_EQ(seen, "new\n");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(target), "old\n");
    EXPECT_EQ(Files(), 1u);
}

TEST_F(AtomicFileTest, AMissingFolderFailsCleanly) {
    EXPECT_FALSE(engine::WriteFileAtomically((folder / "none" / "x.json").string(), "new\n"));
    EXPECT_EQ(ReadFile(target), "old\n");
}

TEST_F(AtomicFileTest, DyingBeforeTheRenameLeavesTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The abort ends only the child process that EXPECT_DEATH starts; the empty pattern accepts
    // whatever it prints.
    EXPECT_DEATH(
        {
            engine::SetAtomicWriteHookForTests([](const std::string&) -> bool { std::abort(); });
            engine::WriteFileAtomically(target.string(), "new\n");
        },
        "");
    EXPECT_EQ(ReadFile(target), "old\n");
}

}  // namespace
