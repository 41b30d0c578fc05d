#pragma once

namespace kra
{
/** Reads whole files from paths that may name anything: a FIFO, a device,
    a folder, a link to one of them, or a file far too large for what it is
    said to hold. The path is looked at before it is opened, so that nothing
    but a regular file is ever opened (opening a FIFO can block, opening a
    device can have effects of its own); it is then opened without blocking
    and read only when it is still the same regular file.

    POSIX only. Any thread; nothing is shared.
*/
class RegularFileReader
{
public:
    /** The file's bytes, or nothing when the path (links followed) names no
        regular file, the file holds more than maxBytes or cannot be read. */
    static std::optional<juce::MemoryBlock> read (const std::string& path, size_t maxBytes);
};

} // namespace kra
