#pragma once
// What every engine window shares: its form name and caption, its size in twips, its place
// in the main window's MDI area, and the rule that a close asked for while one of its
// sequences runs takes effect when the sequence has ended.
#include <QPointer>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

namespace ondrakite {

class EngineForm : public QWidget {
    Q_OBJECT
public:
    // Size in twips of the form's client area.
    EngineForm(const QString& form_name, const QString& caption, int width_twips,
               int height_twips, QWidget* parent = nullptr);

    // The design size: a sizeable form opens in it, not in its layout's hint.
    QSize sizeHint() const override;

    // Shows the form as a child of the MDI area at a place in twips. A fixed form keeps
    // its size and has no maximise button.
    QMdiSubWindow* show_in(QMdiArea& mdi_area, int left_twips, int top_twips, bool fixed_size);

    // True from the moment the close took effect (the Unload ran); the widget itself is
    // deleted later, when the event loop gets back to it.
    bool closed() const { return closed_; }
    // Closes the form (its MDI window with it).
    void close_form();

    // Held while a sequence with pauses runs: a close asked for meanwhile waits for it.
    class Sequence {
    public:
        explicit Sequence(EngineForm& form);
        ~Sequence();
        Sequence(const Sequence&) = delete;
        Sequence& operator=(const Sequence&) = delete;

    private:
        QPointer<EngineForm> form_;
    };

protected:
    // The form's Unload: runs once, when the close takes effect.
    virtual void unload() = 0;
    // For the destructors of derived forms: a form deleted without a close still unloads.
    void unload_if_open();
    void closeEvent(QCloseEvent* event) override;

private:
    QSize design_size_;
    bool closed_ = false;
    bool close_pending_ = false;
    int sequences_ = 0;
};

// A control at a place and size in twips.
void place_twips(QWidget& control, int left, int top, int width, int height);

}  // namespace ondrakite
