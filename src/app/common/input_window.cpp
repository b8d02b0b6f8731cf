#include "app/common/input_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <QPointer>

#include "app/common/controls.h"
#include "app/common/date_lists.h"
#include "app/common/file_dialogs.h"
#include "app/common/name_box.h"
#include "app/common/web_links.h"
#include "common/calendar.h"
#include "common/saved_reading.h"
#include "platform/qtcore/saved_reading_file.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

InputWindow::InputWindow(ReadingHost& host, const QString& formName)
    : ReadingWindow(host, formName, Role::Input) {}

QLabel* InputWindow::Caption(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    NameControl(label, QLatin1String(objectName), text);
    return label;
}

QLabel* InputWindow::TextLine(const char* objectName, const QString& text, QWidget* parent,
                              bool heading) {
    QLabel* line = Caption(objectName, text, parent);
    line->setWordWrap(true);
    if (heading) {
        QFont font = line->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.15);
        line->setFont(font);
        line->setAlignment(Qt::AlignCenter);
    }
    return line;
}

QLineEdit* InputWindow::NameBox(const char* objectName, QLabel* caption, const QString& refusal,
                                FocusField focus, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(objectName));
    LabelField(caption, box);
    NameBoxFilter::Install(box, Platform(), refusal);
    if (focus != FocusField::Unchanged) focusFields_[focus] = box;
    return box;
}

QComboBox* InputWindow::List(const char* objectName, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setMaxVisibleItems(12);
    return list;
}

InputWindow::Details InputWindow::YourDetails(const QString& refusal, QWidget* parent) {
    Details details{};
    details.group = new QGroupBox(QStringLiteral("Your Details"), parent);
    QGroupBox* group = details.group;
    NameControl(group, QStringLiteral("fraYourDetails"), group->title());

    QLabel* lblName = Caption("lblName", QStringLiteral("Name"), group);
    details.txtName = NameBox("txtName", lblName, refusal, FocusField::Name, group);

    QLabel* lblDateOfBirth = Caption("lblDateOfBirth", QStringLiteral("Date Of Birth"), group);
    QFont bold = lblDateOfBirth->font();
    bold.setBold(true);
    lblDateOfBirth->setFont(bold);

    details.cboDate = List("cboDate", group);
    details.cboMonth = List("cboMonth", group);
    details.cboYear = List("cboYear", group);
    QLabel* lblDate = Caption("lblDate", QStringLiteral("Date"), group);
    QLabel* lblMonth = Caption("lblMonth", QStringLiteral("Month"), group);
    QLabel* lblYear = Caption("lblYear", QStringLiteral("Year"), group);
    LabelField(lblDate, details.cboDate);
    LabelField(lblMonth, details.cboMonth);
    LabelField(lblYear, details.cboYear);

    auto* grid = new QGridLayout(group);
    grid->addWidget(lblName, 0, 0);
    grid->addWidget(details.txtName, 0, 1, 1, 6);
    grid->addWidget(lblDateOfBirth, 1, 0, 1, 7);
    grid->addWidget(lblDate, 2, 0);
    grid->addWidget(details.cboDate, 2, 1);
    grid->addWidget(lblMonth, 2, 2, Qt::AlignRight);
    grid->addWidget(details.cboMonth, 2, 3);
    grid->addWidget(lblYear, 2, 4, Qt::AlignRight);
    grid->addWidget(details.cboYear, 2, 5);
    grid->setColumnStretch(6, 1);
    grid->setVerticalSpacing(10);
    return details;
}

ReadingInput InputWindow::CapturedInput(const Details& details) {
    return CaptureReadingInput(details.txtName->text().toStdString(),
                               SelectedDate(details.cboDate, details.cboMonth, details.cboYear));
}

void InputWindow::OpenSavedReading(const QString& filter, std::string_view suffix,
                                   const Details& details, const std::function<void()>& proceed) {
    const QPointer<InputWindow> self(this);
    const std::optional<QString> path = Platform().ChooseOpenFile(
        this, OpenDialogRequest(QStringLiteral("Select the source file"), filter, ToQString(suffix)));
    if (!self || !path) return;
    if (!HasSavedReadingSuffix(path->toStdString(), suffix)) {
        Tell(ToQString(kCheckFileMessage), platform::MessageIcon::Critical);
        return;
    }
    // An unreadable file reads as no lines: the name empties and the lists stay.
    const SavedReadingLines lines = ReadSavedReadingFile(*path).value_or(SavedReadingLines{});
    ReadingFields current;
    current.name = details.txtName->text().toStdString();
    current.date = SelectedDate(details.cboDate, details.cboMonth, details.cboYear);
    current.yearIndex = details.cboYear->currentIndex();
    const ReadingFields restored =
        RestoreReadingFields(lines, current, kFirstYear, kLastReadingYear);
    details.txtName->setText(QString::fromStdString(restored.name));
    details.cboDate->setCurrentIndex(restored.date.dayIndex);
    details.cboMonth->setCurrentIndex(restored.date.monthIndex);
    details.cboYear->setCurrentIndex(restored.yearIndex);
    proceed();
}

QHBoxLayout* InputWindow::ButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons) row->addWidget(button);
    row->addStretch();
    return row;
}

bool InputWindow::RunUpdateReminder() {
    const QPointer<InputWindow> self(this);
    UpdateReminder(Platform(), this);
    return !self.isNull();
}

bool InputWindow::Accepts(const Validation& check) {
    if (check.ok) return true;
    if (!Tell(ToQString(check.message))) return false;
    if (const auto field = focusFields_.find(check.focus); field != focusFields_.end()) {
        field->second->setFocus();
    }
    return false;
}

}  // namespace sefirune::app
