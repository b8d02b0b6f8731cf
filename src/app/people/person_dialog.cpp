/*
 * Builds the person dialog's fields from the shown details and reads them back as PersonDetails.
 * On OK, store::NormalizePerson checks and tidies them: a refusal is shown and the dialog stays
 * open with the focus moved; otherwise the normalized details are kept for Details() and the
 * dialog closes.
 */
#include "app/people/person_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/date_lists.h"
#include "app/common/name_box.h"
#include "common/name_filter.h"
#include "platform/platform.h"
#include "platform/qtcore/text.h"
#include "store/people.h"

namespace sefirune::app {
namespace {

QLineEdit* NameField(const char* objectName, const QString& text, platform::Platform& platform,
                     QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(objectName));
    NameBoxFilter::Install(box, platform, ToQString(kNumerologyNameRefusal));
    box->setText(text);
    return box;
}

QComboBox* List(const char* objectName, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    // At most twelve items show when a list drops down.
    list->setMaxVisibleItems(12);
    return list;
}

QLabel* Caption(const QString& text, QWidget* field, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    LabelField(caption, field);
    return caption;
}

}  // namespace

PersonDialog::PersonDialog(platform::Platform& platform, const QString& title,
                           const store::PersonDetails& shown, QWidget* parent)
    : QDialog(parent), platform_(platform) {
    setObjectName(QStringLiteral("dlgPerson"));
    setWindowTitle(title);
    setModal(true);

    first_ = NameField("txtFirstName", shown.first, platform, this);
    middle_ = NameField("txtMiddleName", shown.middle, platform, this);
    last_ = NameField("txtLastName", shown.last, platform, this);

    day_ = List("cboDate", this);
    month_ = List("cboMonth", this);
    year_ = List("cboYear", this);
    // The year list ends at the book's last birth year.
    FillDateLists(day_, month_, year_, store::kLastBirthYear);
    // Day and month lists start at 1, so day 1 is index 0. The year is chosen by its text, and a
    // year not in the list leaves the selection as it was.
    day_->setCurrentIndex(shown.birth.day - 1);
    month_->setCurrentIndex(shown.birth.month - 1);
    year_->setCurrentText(QString::number(shown.birth.year));
    day_->setAccessibleName(QStringLiteral("Day of birth"));
    month_->setAccessibleName(QStringLiteral("Month of birth"));
    year_->setAccessibleName(QStringLiteral("Year of birth"));
    auto* date = new QHBoxLayout;
    date->addWidget(day_);
    date->addWidget(month_);
    date->addWidget(year_);
    date->addStretch();

    hour_ = List("cboHour", this);
    FillNumberList(hour_, 0, 23);
    // The hour list starts at 0, so its index is the hour itself.
    hour_->setCurrentIndex(shown.hour);

    note_ = new QPlainTextEdit(shown.note, this);
    note_->setObjectName(QStringLiteral("txtNote"));
    // Tab moves the focus instead of typing a tab into the note.
    note_->setTabChangesFocus(true);

    auto* form = new QFormLayout;
    form->addRow(Caption(QStringLiteral("&First Name:"), first_, this), first_);
    form->addRow(Caption(QStringLiteral("&Middle Name:"), middle_, this), middle_);
    form->addRow(Caption(QStringLiteral("&Last Name:"), last_, this), last_);
    auto* dateCaption = Caption(QStringLiteral("&Date of Birth:"), day_, this);
    // The date's caption is tied to the day list, so its shortcut lands on the day.
    form->addRow(dateCaption, date);
    form->addRow(Caption(QStringLiteral("&Hour of Birth (0 If Not Known):"), hour_, this), hour_);
    form->addRow(Caption(QStringLiteral("&Note:"), note_, this), note_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    first_->setFocus();
}

store::PersonDetails PersonDialog::Entered() const {
    store::PersonDetails details;
    details.first = first_->text();
    details.middle = middle_->text();
    details.last = last_->text();
    // BirthDate takes year, month, day in that order; the month and day indices get +1 back to
    // their 1-based values.
    details.birth = {year_->currentText().toInt(), month_->currentIndex() + 1,
                     day_->currentIndex() + 1};
    details.hour = hour_->currentIndex();
    details.note = note_->toPlainText();
    return details;
}

void PersonDialog::accept() {
    store::PersonDetails details = Entered();
    // NormalizePerson may rewrite details in place; it returns a refusal text, or nothing when the
    // details pass.
    if (const std::optional<QString> refusal = store::NormalizePerson(details)) {
        platform_.ShowMessage(this, *refusal, platform::MessageIcon::Information,
                              platform::MessageButtons::Ok);
        // The focus goes to the first name when it is empty or when the birth date is valid (so
        // the names are at fault); otherwise it goes to the day list.
        const bool names = details.first.isEmpty() || store::IsBirthDate(details.birth);
        QWidget* mend = names ? static_cast<QWidget*>(first_) : static_cast<QWidget*>(day_);
        mend->setFocus(Qt::OtherFocusReason);
        return;
    }
    // details_ is set only after the details pass, so Details() always holds their normalized
    // form.
    details_ = details;
    QDialog::accept();
}

}  // namespace sefirune::app
