#include "NimbrelVersion.h"

#include <NimbrelVersionBin.h>

#include <algorithm>
#include <cctype>

std::string NimbrelVersion::GetBuildNumberString()
{
    std::string text (NimbrelVersionBin::VERSION_txt);
    text.erase (std::remove_if (text.begin(), text.end(),
                                [] (char c) { return std::isspace (static_cast<unsigned char> (c)) != 0; }),
                text.end());
    return text;
}

std::string NimbrelVersion::GetBuildVersionString()
{
    return GetBuildNumberString();
}
