#pragma once
// The paper tape machine on output port 10: a program calls $0030 to punch $4000-$41FF to
// a tape file and $0050 to read a tape back. The run loop hands each instruction address to
// the trap; the operation runs here, with its dialogs, frames, pauses and sounds asked of
// the window through PaperTapeMechanism, and then resets the machine.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/memory_image_file.h"

namespace ondrakite {

struct Machine;

inline constexpr int32_t paper_tape_punch_entry = 0x0030;
inline constexpr int32_t paper_tape_read_entry = 0x0050;
inline constexpr int32_t paper_tape_first_address = 0x4000;
inline constexpr int32_t paper_tape_last_address = 0x41FF;

// What the trap needs of the window and the platform.
class PaperTapeMechanism {
public:
    virtual ~PaperTapeMechanism() = default;
    // The Save and the Open dialog of the data folder; nullopt when cancelled.
    virtual std::optional<std::string> choose_tape_to_punch() = 0;
    virtual std::optional<std::string> choose_tape_to_read() = 0;
    virtual void show_frame(int picture_id) = 0;
    // Blocks the machine; paints and timers run meanwhile, user input waits for its end.
    virtual void pause(int milliseconds) = 0;
    virtual void play_tape_sound() = 0;
    // An information box with an OK button.
    virtual void show_message(std::string_view text, std::string_view title) = 0;
    virtual void refresh_memory_views() = 0;
};

// The tape's lines: header, $4000, $41FF, "Paper Tape File " and the label (control
// characters replaced, so that the tape keeps its lines), "Paper Tape File", the values.
MemoryImageFile punched_tape_image(const Machine& machine, std::string_view label);

// Writes the tape beside its place and renames it over the old file only once it is whole;
// false (and the old file untouched) when it cannot be written.
bool punch_tape_file(const std::string& path, const MemoryImageFile& image);

// The reader's report: the count with its sign place, the text, the start in hexadecimal.
std::string tape_loaded_text(std::size_t count, int32_t start_address);

class PaperTape {
public:
    PaperTape(Machine& machine, PaperTapeMechanism& mechanism);

    // Before each instruction in RUN and STEP: with the power on and the tape plugged in,
    // at $0030 a punch and at $0050 a read, then program counter 0 and mode RESET.
    void trap_paper_tape_calls();

    // The tape chosen for the next operation; "" when none.
    const std::string& label() const { return label_; }
    void clear_label() { label_.clear(); }

private:
    void set_paper_tape_label();
    void select_paper_tape_to_load();
    void write_paper_tape();
    void read_paper_tape();
    void show_frames(std::initializer_list<int> frames, int milliseconds);
    void sounded_frame(int frame, int milliseconds);
    bool power_went_off();

    Machine& machine_;
    PaperTapeMechanism& mechanism_;
    std::string label_;
};

inline constexpr std::string_view tape_write_error_title = "Paper Taper Write Error";
inline constexpr std::string_view tape_load_error_title = "Paper Taper Load Error";
inline constexpr std::string_view tape_reader_error_title = "Paper Tape Reader Error";
inline constexpr std::string_view tape_reader_title = "Paper Tape Reader";
inline constexpr std::string_view tape_no_label_text =
    "Before you can write a Paper Tape you need to give it a label.";
inline constexpr std::string_view tape_no_selection_text =
    "Before you can Load a Paper Tape you need to select the tape label that you want to "
    "load. You can select a label by using the icon on the paper tape machine";
inline constexpr std::string_view tape_missing_text =
    "The Paper Tape Lable you selected does not exist. Try again.";
inline constexpr std::string_view tape_damaged_text = " The Paper Tape has been damaged, sorry ";
inline constexpr std::string_view tape_not_written_text =
    " The Paper Tape could not be punched. Nothing was written to ";

}  // namespace ondrakite
