/*
 * Resolves a sound's name to a shared entry with its file and length, held in an index that is
 * read from the sound folder. Clips share the entry by pointer, so two clips compare equal when
 * they hold the same entry. An unknown name raises in the constructor, while Read rejects it
 * through the source it came from.
 */
#include "engine/audio/sound_clip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/source.h"
#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/engine.h"

namespace qm {

struct SoundClip::Entry {
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
};

// The sounds that the build has rendered. It knows their lengths, so that timing needs no sound device.
class SoundClip::Index {
public:
    Index() {
        const std::filesystem::path folder = Engine::AssetsDir() / "sound";
        const Json index = ReadContentFile(folder / "index.json");
        Source(index, {.origin = "sound/index.json"})
            .ForEachMember([&](const std::string& name, const Source& sound) {
                entries[name] = std::make_shared<Entry>(name, folder / sound.Member("file").Text(),
                                                        static_cast<float>(sound.Member("seconds").Number()));
            });
    }

    std::shared_ptr<const Entry> Find(std::string_view name) const {
        const auto found = entries.find(name);
        return found == entries.end() ? nullptr : found->second;
    }

private:
    // std::less<> lets Find search by string_view without building a string.
    std::map<std::string, std::shared_ptr<const Entry>, std::less<>> entries;
};

SoundClip::SoundClip(std::string_view name) : entry(RunState<Index>().Find(name)) {
    if (!entry) Fail("there is no sound \"{}\"", name);
}

void SoundClip::Read(const Source& source) {
    // Cleared first, so null or empty text leaves an empty clip and not the previous one.
    entry = nullptr;
    if (source.IsNull() || source.Text().empty()) return;
    entry = RunState<Index>().Find(source.Text());
    if (!entry) source.Reject(fmt::format("there is no sound \"{}\"", source.Text()));
}

// Static, so the references that the accessors return stay valid for an empty clip. Its length is
// 0.
const SoundClip::Entry& SoundClip::EntryOrSilence() const {
    static const Entry kSilence;
    return entry ? *entry : kSilence;
}

const std::string& SoundClip::name() const {
    return EntryOrSilence().name;
}

float SoundClip::length() const {
    return EntryOrSilence().seconds;
}

const std::filesystem::path& SoundClip::file() const {
    return EntryOrSilence().file;
}

}  // namespace qm
