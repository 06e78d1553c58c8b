#pragma once
// The sound card on output port 5 and the video card on output port 6: the byte written is
// looked up in the card's configuration file and names a file that the card plays, with
// its busy cell ($F005 or $F006) at 1 meanwhile.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondrakite {

class EngineHooks;
struct Machine;

inline constexpr int32_t sound_card_busy_cell = 0xF005;
inline constexpr int32_t video_card_busy_cell = 0xF006;

// What a card needs of its configuration and its player.
class MediaCardBackend {
public:
    virtual ~MediaCardBackend() = default;
    // The configuration entry whose key is the value's decimal text; nullopt when there is
    // none (missing file, section or key, or an empty entry).
    virtual std::optional<std::string> configured_name(int32_t value) = 0;
    // Plays the file and returns when it has ended, failed, or the wait was broken off.
    virtual void play(const std::string& path) = 0;
};

// The lookup key of a value: its decimal text, never cut to a narrower type (65539 is the
// key "65539", not "3").
std::string media_entry_key(int32_t value);

// The file a name from a configuration file stands for: folder + "/" + the name with
// surrounding blanks removed. No file for an empty name, an absolute one or one with a
// ".." part: names stay inside their folder.
std::optional<std::string> media_file_in(const std::string& folder, std::string_view name);

// The drivers that the output-port dispatcher calls for ports 5 and 6 (it has already
// reported a card that is not plugged in).
void output_sound_card(Machine& machine, EngineHooks& hooks, MediaCardBackend& card,
                       const std::string& sound_folder, int32_t value);
void output_video_card(Machine& machine, EngineHooks& hooks, MediaCardBackend& card,
                       const std::string& video_folder, int32_t value);

}  // namespace ondrakite
