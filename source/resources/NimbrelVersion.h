#pragma once

#include <string>

/** The build number embedded from resources/VERSION.txt. */
struct NimbrelVersion
{
    /** The embedded text without any white space (line ends included), so
        every platform's line end gives the same number. */
    static std::string GetBuildNumberString();
    /** The same as the build number. */
    static std::string GetBuildVersionString();
};
