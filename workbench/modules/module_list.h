#pragma once
// The module list that Load RAM and the EPROM burner share: the module files of the data
// folder ("File1"), the modules listed so far ("Detail_List": start, end, name) and their
// names ("File_list", hidden, each padded with blanks to 255 characters), and the ">" and
// "<" buttons ("ADD_Command", "REMOVE_Command").
#include "common/memory_image_file.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace ondrakite {

class ModuleList : public QWidget {
    Q_OBJECT
public:
    ModuleList(const QString& data_folder, QWidget* parent = nullptr);

    // Lists the files of the data folder that match the pattern ("*.ram"), in name order.
    void list_files(const QString& pattern);

    // The file highlighted in File1 (by mouse or keys): the file the next add takes.
    void select_file(const QString& name);
    const QString& selected_file_name() const { return selected_file_name_; }

    // Adds the selected file's row (its heading read from the data folder); the same file may
    // be added again. Nothing without a selection; a file whose heading cannot be read is
    // named in a message and not added.
    void add_module();
    // Removes the selected row; nothing when none is selected.
    void remove_module();

    // The listed modules' file names, first row first.
    QStringList module_names() const;
    QString module_path(const QString& name) const;

private:
    QString data_folder_;
    QString selected_file_name_;
    QListWidget* file1_;
    QListWidget* detail_list_;
    QListWidget* file_list_;
};

// The row of a module: "$4000  $41FF    name".
QString module_row(const MemoryImageFile& heading, const QString& name);

// Reads a listed module whole and checks that its range lies in memory; false for a file
// that cannot be read or fails its check.
bool read_listed_module(const QString& path, MemoryImageFile& module);

// The message that names the modules a tool left out, one name a line, under `why`; nothing
// when there are none.
void report_modules_left_out(const QString& title, const QString& why, const QStringList& names);

}  // namespace ondrakite
