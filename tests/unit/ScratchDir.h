#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder of the test's own under the system's temporary folder, gone
// after the test; `prefix` keeps the suites' folders apart.
class ScratchDir : public ::testing::Test {
protected:
    explicit ScratchDir(const std::string &prefix) : prefix(prefix) {}

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              (prefix + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string at(const std::string &name) const { return (dir / name).string(); }
    static void spit(const std::string &path, const std::string &text) { std::ofstream(path) << text; }
    static std::string slurp(const std::string &path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string prefix;
    std::filesystem::path dir;
};
