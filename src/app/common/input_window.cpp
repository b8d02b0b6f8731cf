/*
 * Builds the controls that input windows share, and the one-name input window that puts them
 * together. The InputWindow helpers make captions, wrapped text lines, filtered name boxes,
 * drop-down lists and centred button rows. NameBox records each box under its FocusField, so that
 * Accepts can move the focus to it after a failed check. The OneNameInputWindow constructor lays
 * out the introduction lines, the details group, the button rows and a File menu, all wired to
 * Proceed, OpenSaved and Unload. EnterAndProceed and OpenSaved both write into the same name box
 * and date lists and then call Proceed.
 */
#include "app/common/input_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <QPointer>

#include "app/common/controls.h"
#include "app/common/date_lists.h"
#include "app/common/file_dialogs.h"
#include "app/common/name_box.h"
#include "app/common/reading_descriptor.h"
#include "app/common/web_links.h"
#include "common/calendar.h"
#include "common/saved_reading.h"
#include "platform/qtcore/saved_reading_file.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

InputWindow::InputWindow(ReadingHost& host, Reading reading)
    : ReadingWindow(host, reading, Role::Input) {}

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
        // The heading grows by 15 percent; for example, a 10-point font becomes 11.5 points.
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
    // A box made with FocusField::Unchanged is never a focus target. A second box with the same
    // FocusField replaces the first in the map.
    if (focus != FocusField::Unchanged) focusFields_[focus] = box;
    return box;
}

QComboBox* InputWindow::List(const char* objectName, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setMaxVisibleItems(12);
    return list;
}

QHBoxLayout* InputWindow::ButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretches on both sides share the spare width equally, which keeps the buttons centred
    // as a group.
    row->addStretch();
    for (QWidget* button : buttons) row->addWidget(button);
    row->addStretch();
    return row;
}

bool InputWindow::RunUpdateReminder() {
    // QPointer clears itself when the window is destroyed, so a window deleted during the reminder
    // is detected without touching its members.
    const QPointer<InputWindow> self(this);
    UpdateReminder(Platform(), this);
    return !self.isNull();
}

bool InputWindow::Accepts(const Validation& check) {
    if (check.ok) return true;
    // A false from Tell returns at once, before focusFields_ is read.
    if (!Tell(ToQString(check.message))) return false;
    // A check whose focus names no registered box leaves the focus where it is.
    if (const auto field = focusFields_.find(check.focus); field != focusFields_.end()) {
        field->second->setFocus();
    }
    return false;
}

OneNameInputWindow::OneNameInputWindow(ReadingHost& host, Reading reading, const Texts& texts)
    : InputWindow(host, reading) {
    QVBoxLayout* content = SetBandedForm(texts.formWidth, texts.homeBusinessName);
    QWidget* form = Form();

    // YourDetails sets nameBox_ and the three lists. It must run before anything that uses them,
    // including the focus proxy set at the end.
    QGroupBox* details = YourDetails(ToQString(texts.refusal), form);

    // A reading that saves its input to a file of its own reopens such files here.
    const bool reopens = !Descriptor().savedFileSuffix.empty();
    const Command& read = texts.reading;
    readingButton_ =
        Button(read.buttonName, QLatin1String(read.buttonCaption), form, [this] { Proceed(); });
    // openButton stays null without a saved-file suffix. It is only placed in a row under that
    // same condition.
    QPushButton* openButton = nullptr;
    if (reopens) {
        openButton = Button("cmdOpen", QLatin1String(texts.openButtonCaption), form,
                            [this] { OpenSaved(); });
    }
    QPushButton* exitButton =
        Button("cmdExit", QStringLiteral("&Exit"), form, [this] { Unload(); });

    for (const Line& line : texts.introduction) {
        content->addWidget(TextLine(line.objectName, QLatin1String(line.text), form, line.heading));
    }
    content->addWidget(details);
    // The get-reading and Exit buttons share a row; Open, when present, gets its own row below
    // them.
    content->addLayout(ButtonRow({readingButton_, exitButton}));
    if (reopens) content->addLayout(ButtonRow({openButton}));

    // The File items call the same members as the buttons, so a menu choice and a button press
    // behave alike.
    std::vector<MenuItem> file;
    file.push_back({read.itemName, QLatin1String(read.itemCaption), [this] { Proceed(); }});
    if (reopens) {
        file.push_back({"mnuOpen", QLatin1String(texts.openItemCaption), [this] { OpenSaved(); }});
    }
    file.push_back({"mnuFileExit", QStringLiteral("E&xit"), [this] { Unload(); }});
    SetMenus(file, UpdateItemCaption::AccessKeyU);

    // The window opens on the name box.
    form->setFocusProxy(nameBox_);
}

QGroupBox* OneNameInputWindow::YourDetails(const QString& refusal, QWidget* parent) {
    auto* group = new QGroupBox(QStringLiteral("Your Details"), parent);
    NameControl(group, QStringLiteral("fraYourDetails"), group->title());

    QLabel* lblName = Caption("lblName", QStringLiteral("Name"), group);
    // Registering the box under FocusField::Name lets a check that names that field focus it.
    nameBox_ = NameBox("txtName", lblName, refusal, FocusField::Name, group);

    QLabel* lblDateOfBirth = Caption("lblDateOfBirth", QStringLiteral("Date Of Birth"), group);
    QFont bold = lblDateOfBirth->font();
    bold.setBold(true);
    lblDateOfBirth->setFont(bold);

    dayList_ = List("cboDate", group);
    monthList_ = List("cboMonth", group);
    yearList_ = List("cboYear", group);
    QLabel* lblDate = Caption("lblDate", QStringLiteral("Date"), group);
    QLabel* lblMonth = Caption("lblMonth", QStringLiteral("Month"), group);
    QLabel* lblYear = Caption("lblYear", QStringLiteral("Year"), group);
    LabelField(lblDate, dayList_);
    LabelField(lblMonth, monthList_);
    LabelField(lblYear, yearList_);

    // Row 0 holds the name box across columns 1 to 6, and row 1 holds the caption across all seven
    // columns. Row 2 holds the three caption and list pairs. Column 6 takes the stretch, so the
    // lists keep their natural width on the left.
    auto* grid = new QGridLayout(group);
    grid->addWidget(lblName, 0, 0);
    grid->addWidget(nameBox_, 0, 1, 1, 6);
    grid->addWidget(lblDateOfBirth, 1, 0, 1, 7);
    grid->addWidget(lblDate, 2, 0);
    grid->addWidget(dayList_, 2, 1);
    grid->addWidget(lblMonth, 2, 2, Qt::AlignRight);
    grid->addWidget(monthList_, 2, 3);
    grid->addWidget(lblYear, 2, 4, Qt::AlignRight);
    grid->addWidget(yearList_, 2, 5);
    grid->setColumnStretch(6, 1);
    grid->setVerticalSpacing(10);
    return group;
}

void OneNameInputWindow::FillDetailLists() {
    // kLastReadingYear is passed as the upper year bound.
    FillDateLists(dayList_, monthList_, yearList_, kLastReadingYear);
}

void OneNameInputWindow::EnterAndProceed(const store::ReadingRequest& request) {
    // Only the SunSignRequest alternative is handled. Any other request returns without changing a
    // field or calling Proceed.
    const auto* oneName = std::get_if<treeoflife::SunSignRequest>(&request);
    if (!oneName) return;
    nameBox_->setText(QString::fromStdString(oneName->name));
    dayList_->setCurrentIndex(oneName->date.dayIndex);
    monthList_->setCurrentIndex(oneName->date.monthIndex);
    // The year is matched by text, not by index. On a non-editable list, a year it lacks leaves
    // the current choice unchanged.
    yearList_->setCurrentText(QString::number(oneName->date.year));
    Proceed();
}

OneNameInputWindow::Details OneNameInputWindow::EnteredDetails() const {
    // The values are read fresh at each call, so a later edit is seen by the next call.
    return {nameBox_->text().toStdString(), SelectedDate(dayList_, monthList_, yearList_)};
}

void OneNameInputWindow::OpenSaved() {
    const QPointer<OneNameInputWindow> self(this);
    const std::string_view suffix = Descriptor().savedFileSuffix;
    const QString extension = ToQString(suffix);
    const QString pattern = QStringLiteral("*.") + extension;
    // For the description "Readings" and the suffix "xyz", the filter becomes "Readings
    // (*.xyz)|*.xyz".
    const QString filter = QLatin1String(Descriptor().savedFileDescription) + QStringLiteral(" (") +
                           pattern + QStringLiteral(")|") + pattern;
    const std::optional<QString> path = ChooseOpenFile(
        Platform(), this,
        OpenDialogRequest(QStringLiteral("Select the source file"), filter, extension));
    // The dialog can outlive the window. A destroyed window or a cancelled dialog returns before
    // any member is touched.
    if (!self || !path) return;
    if (!HasSavedReadingSuffix(path->toStdString(), suffix)) {
        Tell(ToQString(kCheckFileMessage), platform::MessageIcon::Critical);
        return;
    }
    // An unreadable file reads as no lines: the name empties and the lists stay.
    const SavedReadingLines lines = ReadSavedReadingFile(*path).value_or(SavedReadingLines{});
    // The current values go in as fallbacks, so that a field the file cannot supply keeps its
    // value.
    ReadingFields current;
    current.name = nameBox_->text().toStdString();
    current.date = SelectedDate(dayList_, monthList_, yearList_);
    // The year index is carried as well as the date because the year list is restored by index.
    current.yearIndex = yearList_->currentIndex();
    const ReadingFields restored =
        RestoreReadingFields(lines, current, kFirstYear, kLastReadingYear);
    nameBox_->setText(QString::fromStdString(restored.name));
    dayList_->setCurrentIndex(restored.date.dayIndex);
    monthList_->setCurrentIndex(restored.date.monthIndex);
    yearList_->setCurrentIndex(restored.yearIndex);
    // Proceed runs with the restored values, exactly as if the button had been pressed.
    Proceed();
}

}  // namespace sefirune::app
