/*
 * Helpers for the suite's window captions and for the names screen readers announce, taken from
 * captions with their access-key ampersands removed.
 */
#include "app/common/controls.h"

#include <QLabel>

#include "common/version.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

QString SuiteCaption() {
    return ToQString(kSuiteCaption);
}

QString WithoutAccessKey(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand drops out and the character after it is kept: "E&xit" keeps 'x', and "&&"
        // keeps the second '&'. A lone '&' at the very end is kept as it stands.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    return spoken;
}

void NameControl(QWidget* control, const QString& objectName, const QString& caption) {
    control->setObjectName(objectName);
    control->setAccessibleName(WithoutAccessKey(caption));
}

void LabelField(QLabel* caption, QWidget* field) {
    caption->setBuddy(field);
    field->setAccessibleName(WithoutAccessKey(caption->text()));
}

}  // namespace sefirune::app
