namespace kra
{
std::optional<juce::MemoryBlock> RegularFileReader::read (const std::string& path, size_t maxBytes)
{
    struct stat seen {};

    if (::stat (path.c_str(), &seen) != 0 || ! S_ISREG (seen.st_mode) || (std::uintmax_t) seen.st_size > maxBytes)
        return std::nullopt;

    const auto descriptor = ::open (path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);

    if (descriptor < 0)
        return std::nullopt;

    // The path may have been swapped between the look and the open.
    struct stat opened {};
    auto ok = ::fstat (descriptor, &opened) == 0 && S_ISREG (opened.st_mode)
              && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino;

    juce::MemoryBlock data;
    std::array<char, 65536> buffer;

    while (ok)
    {
        // One byte past the bound tells a file that has grown since.
        const auto room = maxBytes - data.getSize();
        const auto count = ::read (descriptor, buffer.data(), room == 0 ? 1 : std::min (room, buffer.size()));

        if (count > 0)
        {
            data.append (buffer.data(), (size_t) count);
            ok = data.getSize() <= maxBytes;
        }
        else if (count == 0)
        {
            break;
        }
        else if (errno != EINTR)
        {
            ok = false;
        }
    }

    ::close (descriptor);

    if (! ok)
        return std::nullopt;

    return data;
}

} // namespace kra
