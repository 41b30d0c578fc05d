#include <gtest/gtest.h>

#include <GitHash.h>

#include <string>

namespace
{
// The generation itself is checked against scratch repositories by the CTest
// script GitHashTest.cmake; this checks the record the plug-in was built with.
TEST (GitHashRecord, IsEitherEmptyOrNamesOneCommit)
{
    const std::string sha1 (GitHash::sha1);

    if (sha1.empty())
    {
        EXPECT_STREQ (GitHash::branch, "");
        EXPECT_STREQ (GitHash::shortSha1, "");
        EXPECT_STREQ (GitHash::tags, "");
        EXPECT_FALSE (GitHash::dirty);
        return;
    }

    ASSERT_EQ (sha1.size(), 40u);
    EXPECT_EQ (sha1.find_first_not_of ("0123456789abcdef"), std::string::npos) << sha1;
    EXPECT_EQ (std::string (GitHash::shortSha1), sha1.substr (0, 7));
}
} // namespace
