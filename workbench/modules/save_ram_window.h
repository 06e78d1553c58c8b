#pragma once
// Save RAM ("Save_Ram"): writes a stretch of memory to a RAM module file. Fields
// "start_add", "end_add", "comment_string"; buttons "Apply_Command", "Cancel_Command".
#include "engine/panels/engine_form.h"

#include <cstdint>

class QLineEdit;

namespace ondrakite {

struct ModuleToolsContext;

inline constexpr const char* save_ram_tag = "Save_Ram";

class SaveRamWindow : public EngineForm {
    Q_OBJECT
public:
    explicit SaveRamWindow(ModuleToolsContext& context, QWidget* parent = nullptr);

    // "&Apply": checks the addresses (a refused pair blanks both fields), then saves.
    void apply();
    // With the power on, asks for the file and writes the module; a failed write is
    // reported. The window stays open.
    void write_ram_file(int32_t start, int32_t end, const QString& tag, const QString& comment);

protected:
    void unload() override {}

private:
    ModuleToolsContext& context_;
    QLineEdit* start_add_;
    QLineEdit* end_add_;
    QLineEdit* comment_string_;
};

SaveRamWindow* open_save_ram(ModuleToolsContext& context);

}  // namespace ondrakite
