#pragma once
// "Swap EPROM's" ("epromswp"): copies a whole-ROM image (".epr" of the data folder) straight
// into $0000-$3FFE. List "File1", buttons "Swap_Command", "Cancel_Command".
#include "engine/panels/engine_form.h"

class QListWidget;

namespace ondrakite {

struct ModuleToolsContext;

inline constexpr const char* eprom_swap_tag = "epromswp";

class EpromSwapWindow : public EngineForm {
    Q_OBJECT
public:
    explicit EpromSwapWindow(ModuleToolsContext& context, QWidget* parent = nullptr);

    void select_file(const QString& name);
    const QString& selected_file_name() const { return selected_file_name_; }
    // "&Swap": nothing without a selection. Reads and checks the whole image first (a short
    // or damaged one changes nothing and says so), asks, stores it whatever the power state,
    // refreshes the memory views; then the window closes.
    void swap_legacy_eprom();

protected:
    void unload() override {}

private:
    ModuleToolsContext& context_;
    QString selected_file_name_;
    QListWidget* file1_;
};

EpromSwapWindow* open_eprom_swap(ModuleToolsContext& context);

}  // namespace ondrakite
