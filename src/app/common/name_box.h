#pragma once
// The name boxes of the input windows: at most kMaxNameLength characters, and every typed
// key passes NameKeyFilter (letters become capitals; the blank, Enter and Backspace pass;
// anything else is refused with the window's own message). Text that arrives another way,
// pasted or restored from a saved reading, is not filtered.
#include <QObject>
#include <QString>

class QLineEdit;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

class NameBoxFilter final : public QObject {
    Q_OBJECT
  public:
    // Filters the keys typed into box and caps its length; refusals show refusalMessage.
    // The filter belongs to the box.
    static void Install(QLineEdit* box, platform::Platform& platform,
                        const QString& refusalMessage);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    NameBoxFilter(QLineEdit* box, platform::Platform& platform, QString refusalMessage);

    QLineEdit* box_;
    platform::Platform& platform_;
    QString refusalMessage_;
    bool forwarding_ = false;  // the filter's own capital letter on its way to the box
};

}  // namespace sefirune::app
