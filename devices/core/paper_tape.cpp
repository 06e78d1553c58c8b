/*
 * Stands in for a program's paper tape calls: when the program counter is at the punch or read
 * entry, a dialog picks a file, and the tape range of memory is written to it or its bytes are
 * loaded into memory. The chosen path travels in label_, so the dialog step has to run before the
 * punch or read step. Frames, sounds and message boxes go through the mechanism, while the memory
 * cells are accessed directly. Power is tested again after the sounded stretches, before memory is
 * touched or a load is reported.
 */
#include "devices/core/paper_tape.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/file_paths.h"
#include "common/hex_format.h"
#include "common/image_lines.h"
#include "engine/core/machine.h"

namespace ondrakite {
namespace {

constexpr const char* tape_tag_prefix = "Paper Tape File ";
constexpr const char* tape_comment = "Paper Tape File";
constexpr int no_delay = 0;

// A label shorter than two characters names no tape.
bool names_a_tape(const std::string& label) { return label.size() >= 2; }

// Replaces one byte with one '?', so a path containing a line feed (0x0A) cannot split the tag
// over two lines. The unsigned cast matters: where char is signed, a byte such as 0xC3 would be
// negative, pass the test for below 0x20 and be replaced too.
std::string without_control_characters(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return clean;
}

}  // namespace

MemoryImageFile punched_tape_image(const Machine& machine, std::string_view label) {
    MemoryImageFile image;
    image.header = paper_tape_file_header;
    image.start_address = paper_tape_first_address;
    image.end_address = paper_tape_last_address;
    image.tag = tape_tag_prefix + without_control_characters(label);
    image.comment = tape_comment;
    // Both ends of the range belong to the tape, hence the + 1 here and the <= in the loop.
    image.values.reserve(paper_tape_last_address - paper_tape_first_address + 1);
    for (int32_t address = paper_tape_first_address; address <= paper_tape_last_address; ++address)
        image.values.push_back(machine.memory_cells[address].cell_value);
    return image;
}

bool punch_tape_file(const std::string& path, const MemoryImageFile& image) {
    // The image goes to a side file first, so a write that fails halfway leaves an older tape at
    // this path untouched. The side file sits in the same folder, which keeps the rename within
    // one file system.
    const std::string part = path + ".punching";
    if (!write_memory_image_file(part, image)) {
        std::remove(part.c_str());
        return false;
    }
    // With an error code, rename reports failure through the return value instead of throwing.
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) std::remove(part.c_str());
    return !error;
}

std::string tape_loaded_text(std::size_t count, int32_t start_address) {
    return " " + std::to_string(count) + " Bytes of RAM data have been loaded starting at address $" +
           hex_text(start_address);
}

PaperTape::PaperTape(Machine& machine, PaperTapeMechanism& mechanism)
    : machine_(machine), mechanism_(mechanism) {}

void PaperTape::trap_paper_tape_calls() {
    if (machine_.power_on != 1 || !machine_.output_plugged(paper_tape_port)) return;
    CpuState& cpu = machine_.cpu;
    if (cpu.program_counter == paper_tape_punch_entry) {
        set_paper_tape_label();
        write_paper_tape();
    } else if (cpu.program_counter == paper_tape_read_entry) {
        select_paper_tape_to_load();
        read_paper_tape();
        mechanism_.refresh_memory_views();
    } else {
        return;
    }
    // A power-off during the operation leaves the machine as it made it.
    if (machine_.power_on != 1) return;
    // Reached after a cancelled dialog or a failed operation as well, so the program does not
    // continue behind its call.
    cpu.program_counter = 0;
    machine_.machine_mode = MachineMode::reset;
}

// A cancelled dialog names no tape, so nothing is punched over an older file.
void PaperTape::set_paper_tape_label() { label_ = mechanism_.choose_tape_to_punch().value_or(""); }

// A cancelled dialog leaves an empty label, which read_paper_tape reports as no selection. The
// assignment also replaces a path kept from an earlier read that ended early.
void PaperTape::select_paper_tape_to_load() { label_ = mechanism_.choose_tape_to_read().value_or(""); }

void PaperTape::show_frames(std::initializer_list<int> frames, int milliseconds) {
    for (int frame : frames) {
        mechanism_.show_frame(frame);
        if (milliseconds > 0) mechanism_.pause(milliseconds);
    }
}

void PaperTape::sounded_frame(int frame, int milliseconds) {
    mechanism_.play_tape_sound();
    show_frames({frame}, milliseconds);
}

// The sounds let events run, so the power lever may act during the operation: with the power
// gone there is no memory to punch, to load into or to report on, and the operation ends.
bool PaperTape::power_went_off() {
    if (machine_.power_on == 1) return false;
    label_.clear();
    return true;
}

void PaperTape::write_paper_tape() {
    if (!names_a_tape(label_)) {
        mechanism_.show_message(tape_no_label_text, tape_write_error_title);
        label_.clear();
        return;
    }
    show_frames({400, 420, 430, 440, 450, 460, 470}, 100);
    sounded_frame(480, 100);
    sounded_frame(490, 100);
    if (power_went_off()) return;

    // The file is complete before the long punching animation starts, so a power-off during those
    // frames does not lose the tape.
    if (!punch_tape_file(label_, punched_tape_image(machine_, label_))) {
        mechanism_.show_message(std::string(tape_not_written_text) + label_, tape_write_error_title);
        label_.clear();
        return;
    }

    // 20 rounds of two 50 ms frames make 2000 ms of pauses.
    for (int i = 0; i < 20; ++i) {
        sounded_frame(500, 50);
        sounded_frame(510, 50);
    }
    sounded_frame(520, 50);
    sounded_frame(530, 50);
    sounded_frame(540, 75);
    label_.clear();
}

void PaperTape::read_paper_tape() {
    if (!names_a_tape(label_)) {
        mechanism_.show_message(tape_no_selection_text, tape_load_error_title);
        label_.clear();
        return;
    }
    // file_exists answers -1 for a file that is there, so its result cannot be tested as a plain
    // boolean.
    if (file_exists(label_) != -1) {
        show_frames({410}, no_delay);
        mechanism_.show_message(tape_missing_text, tape_load_error_title);
        return;
    }
    show_frames({410, 420, 430, 440, 450}, 100);
    mechanism_.play_tape_sound();
    show_frames({460, 470}, 100);
    if (power_went_off()) return;

    // Read and checked whole before anything is stored.
    MemoryImageFile tape;
    if (read_memory_image_file(label_, tape) != ImageFileStatus::loaded) {
        mechanism_.show_message(tape_damaged_text, tape_reader_error_title);
        mechanism_.refresh_memory_views();
        return;
    }
    // The tape's own start address decides where the bytes go: three values starting at 0x2000
    // fill 0x2000 to 0x2002.
    for (std::size_t i = 0; i < tape.values.size(); ++i)
        machine_.memory_cells[tape.start_address + static_cast<int32_t>(i)].cell_value = tape.values[i];

    for (int i = 0; i < 10; ++i) sounded_frame(300, 50);
    sounded_frame(310, 60);
    show_frames({530}, 100);
    show_frames({540}, 130);
    if (power_went_off()) return;
    mechanism_.show_message(tape_loaded_text(tape.values.size(), tape.start_address), tape_reader_title);
    label_.clear();
}

}  // namespace ondrakite
