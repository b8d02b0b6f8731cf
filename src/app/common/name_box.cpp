#include "app/common/name_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/name_filter.h"
#include "platform/platform.h"

namespace sefirune::app {
namespace {

// Keys that bring no character of their own (arrows, Delete, Tab, Escape), the editing
// shortcuts (Ctrl+V pastes, which the filter leaves alone) and Alt combinations go to the
// box, and from there to the window, as the platform handles them. Ctrl with Alt is AltGr.
bool CarriesCharacter(const QKeyEvent& key) {
    const auto modifiers = key.modifiers();
    const bool altGr =
        modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier);
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !altGr) {
        return false;
    }
    const QString text = key.text();
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127) return false;
    }
    return true;
}

}  // namespace

void NameBoxFilter::Install(QLineEdit* box, platform::Platform& platform,
                            const QString& refusalMessage) {
    box->setMaxLength(static_cast<int>(kMaxNameLength));
    box->installEventFilter(new NameBoxFilter(box, platform, refusalMessage));
}

NameBoxFilter::NameBoxFilter(QLineEdit* box, platform::Platform& platform, QString refusalMessage)
    : QObject(box), box_(box), platform_(platform), refusalMessage_(std::move(refusalMessage)) {}

bool NameBoxFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress || forwarding_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Backspace pass unchanged, like the keys that carry no character.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->key() == Qt::Key_Backspace || !CarriesCharacter(*key)) {
        return false;
    }

    QString passed;
    for (const QChar c : key->text()) {
        const auto code = sefirune::NameKeyFilter(c.unicode());
        if (!code) {
            platform_.ShowMessage(box_, refusalMessage_, platform::MessageIcon::Information,
                                  platform::MessageButtons::Ok);
            return true;
        }
        passed += QChar(*code);
    }
    if (passed == key->text()) return false;

    // A lower-case letter reaches the box as its capital, through the box's own key
    // handling so that selection, overwrite and the length cap behave as for any key.
    QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier, passed,
                      key->isAutoRepeat(), static_cast<quint16>(key->count()));
    forwarding_ = true;
    QCoreApplication::sendEvent(box_, &capital);
    forwarding_ = false;
    return true;
}

}  // namespace sefirune::app
