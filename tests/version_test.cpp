// The version the header names, the one the build was given and the one the
// library answers are one and the same, and the soname follows its major.
#include <gtest/gtest.h>
#include <rivevare/rivevare.h>

#include <string>

namespace {

TEST(Version, HeaderMacrosAreTheProjectsVersion) {
    EXPECT_STREQ(RIVEVARE_VERSION_STRING, PROJECT_VERSION);
    std::string joined = std::to_string(RIVEVARE_VERSION_MAJOR) + "." + std::to_string(RIVEVARE_VERSION_MINOR) +
                         "." + std::to_string(RIVEVARE_VERSION_PATCH);
    EXPECT_EQ(joined, RIVEVARE_VERSION_STRING);
    EXPECT_EQ(std::string(PROJECT_SONAME), "librivevare.so." + std::to_string(RIVEVARE_VERSION_MAJOR));
}

TEST(Version, TheLibraryAnswersTheHeadersVersion) {
    ASSERT_NE(rv_version(), nullptr);
    EXPECT_STREQ(rv_version(), RIVEVARE_VERSION_STRING);
}

}  // namespace
