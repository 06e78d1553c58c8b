#pragma once
// ABOUT: the about box of a calling program, captioned and iconed by the program's key.

#include <QDialog>

class QLabel;

namespace ondrakite {

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);

    void fill(const QString& tool, const QString& app_name, const QString& app_version);

private:
    QLabel* icon_picture_;
    QLabel* info_string1_;
    QLabel* info_string2_;
    QLabel* notice_line_;
    QLabel* notice_block_;
};

}  // namespace ondrakite
