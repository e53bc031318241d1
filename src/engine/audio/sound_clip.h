#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

class Source;

// Names a sound effect or a piece of music, such as "pickup/coin" or "music/boss". A cheap value; content
// gives it as text. Playing an empty clip does nothing.
class SoundClip {
public:
    SoundClip() = default;
    // Raises when there is no such sound.
    explicit SoundClip(std::string_view name);

    const std::string& name() const;
    // In seconds.
    float length() const;
    const std::filesystem::path& file() const;

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const SoundClip&) const = default;

    void Read(const Source& source);

private:
    struct Entry;
    class Index;

    const Entry& EntryOrSilence() const;

    std::shared_ptr<const Entry> entry;
};

}  // namespace qm
