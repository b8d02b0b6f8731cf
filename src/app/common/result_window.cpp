#include "app/common/result_window.h"

#include <QLabel>

#include "app/common/controls.h"
#include "app/common/one_line_label.h"
#include "common/calendar.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

AttributeGrid::AttributeGrid() {
    setHorizontalSpacing(14);
    setVerticalSpacing(10);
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
    QLabel* label = CaptionLabel(value->objectName() + QStringLiteral("Caption"), caption, parent);
    LabelField(label, value);
    const int row = rowCount() == 1 && !itemAtPosition(0, 0) ? 0 : rowCount();
    addWidget(label, row, 0);
    addWidget(value, row, 1);
    return value;
}

void AttributeGrid::SetValue(QLabel* value, const QString& text) {
    value->setText(text);
    value->setAccessibleDescription(text);
}

void AttributeGrid::SetValue(QLabel* value, std::string_view text) {
    SetValue(value, ToQString(text));
}

store::RecordedInput ResultWindow::Recorded(Reading kind, const ReadingInput& input) {
    const int month = MonthIndexFromName(input.month).value_or(0);
    return store::RecordedInput::OneName(kind, {input.name, {input.day - 1, month, input.year}});
}

ResultWindow::ResultWindow(ReadingHost& host, const QString& formName)
    : ReadingWindow(host, formName, Role::Result) {}

ResultWindow::ReportingFileMenu ResultWindow::SetReportingMenus(std::function<void()> print,
                                                                std::function<void()> back,
                                                                UpdateItemCaption updateCaption) {
    const QList<QAction*> file =
        SetMenus({{"mnuFilePrint", QStringLiteral("Print"), std::move(print)},
                  {"mnuFileBack", QStringLiteral("&Back"), std::move(back)},
                  {"mnuFileExit", QStringLiteral("Exit"), [this] { Unload(); }}},
                 updateCaption);
    return {file[0], file[1], file[2]};
}

void ResultWindow::ReturnTo(ReadingWindow& input) {
    Host().ShowWindow(&input);
    Unload();
    Host().SetStartPanelVisible(false);
}

void ResultWindow::OpenReport(ReadingWindow* report) {
    Host().LoadWindow(report);
    hide();
    Host().ShowWindow(report);
}

}  // namespace sefirune::app
