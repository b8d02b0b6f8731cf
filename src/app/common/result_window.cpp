/*
 * Lays out result windows' caption and value rows in a grid, and holds the steps every result
 * window shares. These are the stored record of an input, the working window opened in the
 * result's place, the share picture saved as PNG, the bottom buttons with the File menu, and the
 * return to the input window.
 */
#include "app/common/result_window.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/common/controls.h"
#include "app/common/file_dialogs.h"
#include "app/common/one_line_label.h"
#include "app/common/reading_descriptor.h"
#include "app/common/working_window.h"
#include "common/calendar.h"
#include "platform/qtcore/file_writer.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

AttributeGrid::AttributeGrid() {
    setHorizontalSpacing(14);
    setVerticalSpacing(10);
    // Only the value column takes extra width; the caption column stays at its text's width.
    setColumnStretch(1, 1);
}

QLabel* AttributeGrid::CaptionLabel(const QString& objectName, const QString& text,
                                    QWidget* parent) {
    auto* label = new OneLineLabel(text, parent);
    NameControl(label, objectName, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* AttributeGrid::AddRow(const char* objectName, const QString& caption, QWidget* parent) {
    return AddRow(QLatin1String(objectName), caption, parent);
}

QLabel* AttributeGrid::AddRow(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* value = new QLabel(parent);
    value->setObjectName(objectName);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A value named "lblName" gets a caption named "lblNameCaption".
    QLabel* label = CaptionLabel(value->objectName() + QStringLiteral("Caption"), caption, parent);
    LabelField(label, value);
    // An empty grid still reports one row, so the first row goes at 0; after that rowCount() is
    // the next free row, so the second row goes at 1.
    const int row = rowCount() == 1 && !itemAtPosition(0, 0) ? 0 : rowCount();
    addWidget(label, row, 0);
    addWidget(value, row, 1);
    return value;
}

void AttributeGrid::SetValue(QLabel* value, const QString& text) {
    value->setText(text);
    // The accessible description follows the text, so screen readers read the current value.
    value->setAccessibleDescription(text);
}

void AttributeGrid::SetValue(QLabel* value, std::string_view text) {
    SetValue(value, ToQString(text));
}

store::RecordedInput ResultWindow::Recorded(const ReadingInput& input) const {
    // A month name that is not found counts as month 0; the day is stored from 0, so day 1 becomes
    // 0.
    const int month = MonthIndexFromName(input.month).value_or(0);
    return store::RecordedInput::OneName(Descriptor().reading,
                                         {input.name, {input.day - 1, month, input.year}});
}

void ResultWindow::ShowWorking() {
    // The working window stands in this window's place while this one waits hidden.
    OpenReport(new WorkingWindow(Host(), *this, ShownWorking()));
}

void ResultWindow::SavePicture(PictureSize size) {
    const QPointer<ResultWindow> self(this);
    const std::optional<QString> path = ChooseSaveFile(
        Platform(), this,
        SaveDialogRequest(size == PictureSize::Print ? QStringLiteral("Save Picture for Print")
                                                     : QStringLiteral("Save Picture"),
                          QStringLiteral("PNG Picture | *.png"), QStringLiteral("png")));
    if (!self || !path) return;
    // The picture is made only after a path is chosen and the window is known to still exist.
    const FileWriteResult written = WriteFileWhole(*path, PngBytes(SharePicture(size)));
    if (written.ok) return;
    Tell(QStringLiteral("Could not save %1: %2")
             .arg(QDir::toNativeSeparators(*path), written.reason),
         platform::MessageIcon::Critical);
}

ResultWindow::ResultWindow(ReadingHost& host, Reading reading)
    : ReadingWindow(host, reading, Role::Result) {}

QPushButton* ResultWindow::SetReportingControls(std::initializer_list<ReportingButton> buttons,
                                                std::function<void()> print,
                                                std::function<void()> back,
                                                UpdateItemCaption updateCaption) {
    QPushButton* backButton = nullptr;
    // Buttons are added in the order given; backButton stays null unless Back is listed.
    for (const ReportingButton button : buttons) {
        switch (button) {
            case ReportingButton::Back:
                backButton = Button("cmdBack", QStringLiteral("&Back"), Form(), back);
                AddBottomButton(backButton);
                break;
            case ReportingButton::Print:
                AddBottomButton(Button("cmdPrint", QStringLiteral("&Print"), Form(), print));
                break;
            case ReportingButton::Exit:
                AddBottomButton(
                    Button("cmdMdiExit", QStringLiteral("&Exit"), Form(), [this] { Unload(); }));
                break;
        }
    }
    // The File menu always holds all three items, whichever buttons were listed.
    SetMenus({{"mnuFilePrint", QStringLiteral("Print"), std::move(print)},
              {"mnuFileBack", QStringLiteral("&Back"), std::move(back)},
              {"mnuFileExit", QStringLiteral("Exit"), [this] { Unload(); }}},
             updateCaption);
    return backButton;
}

void ResultWindow::ReturnTo(ReadingWindow& input, bool toTop) {
    if (toTop) input.MoveToTop();
    Host().ShowWindow(&input);
    // Unload's handling runs at once and, for a result window, brings the start panel back; hiding
    // the panel afterwards leaves the input window shown alone.
    Unload();
    Host().SetStartPanelVisible(false);
}

}  // namespace sefirune::app
