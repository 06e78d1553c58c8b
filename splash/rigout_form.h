#pragma once
// The harness window of rigout: one button for each about box and one for the splash.

#include <QString>
#include <QWidget>
#include <memory>

namespace ondrakite {

// The harness's version information.
inline constexpr char rigout_product_name[] = "rigout";
inline constexpr int rigout_revision = 0;

class RigoutForm : public QWidget {
    Q_OBJECT
public:
    // Creates the component object from the components of `install_root`; throws
    // ComponentError when it cannot.
    explicit RigoutForm(const QString& install_root, QWidget* parent = nullptr);
    ~RigoutForm() override;

private:
    void show_about(const QString& tool);
    void show_splash();

    std::unique_ptr<QObject> component_;
};

}  // namespace ondrakite
