#pragma once
// The find-address dialog: moves the memory walker to an address typed in hexadecimal.
#include <QPointer>

#include "engine/panels/engine_form.h"

class QLineEdit;
class QMdiArea;

namespace ondrakite {

class MemoryWalkerWindow;

inline constexpr const char* find_address_tag = "find_add";

class FindAddressDialog : public EngineForm {
    Q_OBJECT
public:
    explicit FindAddressDialog(MemoryWalkerWindow& walker, QWidget* parent = nullptr);
    // The walker that Find moves: the dialog can outlive one walker and serve the next.
    void set_walker(MemoryWalkerWindow& walker) { walker_ = &walker; }

protected:
    void unload() override {}

private:
    void find();

    QPointer<MemoryWalkerWindow> walker_;  // the walker may close first
    QLineEdit* address_string_;
};

// Opens the dialog 500 twips below the walker's top, or brings the open one to the front;
// either way it moves this walker.
FindAddressDialog* open_find_address_dialog(QMdiArea& area, MemoryWalkerWindow& walker);

}  // namespace ondrakite
