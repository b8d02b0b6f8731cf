#include "app/runes/frm_kabbalah_rune_main.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/date_lists.h"
#include "app/common/help_menus.h"
#include "app/common/link_label.h"
#include "app/common/name_box.h"
#include "app/runes/frm_kabbalah_rune_display.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "platform/platform.h"
#include "runes/runes.h"

namespace sefirune::app {
namespace {

constexpr char kCaption[] = "Zorvane Dadidedo Duvud";
constexpr char kGenerateCaption[] = "Generate My &Dadidedo Duvud Reading";

QLabel* Caption(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    NameControl(label, QLatin1String(objectName), text);
    return label;
}

QComboBox* DateList(const char* objectName, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setMaxVisibleItems(12);
    return list;
}

}  // namespace

frmKabbalahRuneMain::frmKabbalahRuneMain(ReadingHost& host)
    : ReadingWindow(host, QLatin1String(kFormName), Role::Input) {
    setWindowTitle(QLatin1String(kCaption));
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("frmKabbalahRuneMainBody"));
    platform::Platform& platform = host.Platform();

    auto* lblHeading = Caption(
        "lblHeading",
        QStringLiteral("Enter Your Name and Date of Birth and Get Your Dadidedo Duvud Reading"),
        form);
    QFont headingFont = lblHeading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.15);
    lblHeading->setFont(headingFont);
    lblHeading->setWordWrap(true);
    lblHeading->setAlignment(Qt::AlignCenter);

    auto* lblWelcome = Caption(
        "lblWelcome",
        QStringLiteral("Welcome to Zorvane Dadidedo Duvud. This software aims to give you a "
                       "better idea about the relationship of your sun sign with the Runes "
                       "Stones."),
        form);
    lblWelcome->setWordWrap(true);

    auto* fraYourDetails = new QGroupBox(QStringLiteral("Your Details"), form);
    NameControl(fraYourDetails, QStringLiteral("fraYourDetails"), fraYourDetails->title());

    auto* lblName = Caption("lblName", QStringLiteral("Name"), fraYourDetails);
    txtName = new QLineEdit(fraYourDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    LabelField(lblName, txtName);
    NameBoxFilter::Install(txtName, platform,
                           QString::fromUtf8(kRuneNameRefusal.data(), kRuneNameRefusal.size()));

    auto* lblDateOfBirth =
        Caption("lblDateOfBirth", QStringLiteral("Date Of Birth"), fraYourDetails);
    QFont boldFont = lblDateOfBirth->font();
    boldFont.setBold(true);
    lblDateOfBirth->setFont(boldFont);

    cboDate = DateList("cboDate", fraYourDetails);
    cboMonth = DateList("cboMonth", fraYourDetails);
    cboYear = DateList("cboYear", fraYourDetails);
    auto* lblDate = Caption("lblDate", QStringLiteral("Date"), fraYourDetails);
    auto* lblMonth = Caption("lblMonth", QStringLiteral("Month"), fraYourDetails);
    auto* lblYear = Caption("lblYear", QStringLiteral("Year"), fraYourDetails);
    LabelField(lblDate, cboDate);
    LabelField(lblMonth, cboMonth);
    LabelField(lblYear, cboYear);
    FillDateLists(cboDate, cboMonth, cboYear, kLastReadingYear);

    auto* details = new QGridLayout(fraYourDetails);
    details->addWidget(lblName, 0, 0);
    details->addWidget(txtName, 0, 1, 1, 6);
    details->addWidget(lblDateOfBirth, 1, 0, 1, 7);
    details->addWidget(lblDate, 2, 0);
    details->addWidget(cboDate, 2, 1);
    details->addWidget(lblMonth, 2, 2, Qt::AlignRight);
    details->addWidget(cboMonth, 2, 3);
    details->addWidget(lblYear, 2, 4, Qt::AlignRight);
    details->addWidget(cboYear, 2, 5);
    details->setColumnStretch(6, 1);
    details->setVerticalSpacing(10);

    cmdKabbalahRunes = new QPushButton(QLatin1String(kGenerateCaption), form);
    NameControl(cmdKabbalahRunes, QStringLiteral("cmdKabbalahRunes"), cmdKabbalahRunes->text());
    cmdExit = new QPushButton(QStringLiteral("&Exit"), form);
    NameControl(cmdExit, QStringLiteral("cmdExit"), cmdExit->text());
    // Enter presses the button that has the focus; elsewhere it asks for the reading.
    cmdKabbalahRunes->setDefault(true);
    cmdKabbalahRunes->setAutoDefault(true);
    cmdExit->setAutoDefault(true);
    connect(cmdKabbalahRunes, &QPushButton::clicked, this, &frmKabbalahRuneMain::GenerateReading);
    connect(cmdExit, &QPushButton::clicked, this, &ReadingWindow::Unload);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdKabbalahRunes);
    buttons->addWidget(cmdExit);
    buttons->addStretch();

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 12, 16, 12);
    content->setSpacing(10);
    content->addWidget(lblHeading);
    content->addWidget(lblWelcome);
    content->addWidget(fraYourDetails);
    content->addLayout(buttons);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(DiscussionBoardBand(platform, form));
    layout->addLayout(content);
    layout->addWidget(HomeBusinessBand(platform, form));
    form->setFixedWidth(700);
    setWidget(form);

    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuGenerateKabbalahRunes = file->addAction(QLatin1String(kGenerateCaption));
    mnuGenerateKabbalahRunes->setObjectName(QStringLiteral("mnuGenerateKabbalahRunes"));
    connect(mnuGenerateKabbalahRunes, &QAction::triggered, this,
            &frmKabbalahRuneMain::GenerateReading);
    auto* mnuFileExit = file->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuFileExit, &QAction::triggered, this, &ReadingWindow::Unload);
    SetMenuActions(QList<QAction*>{file->menuAction()} +
                   HelpMenuEntries(this, host, UpdateItemCaption::AccessKeyU));

    form->setFocusProxy(txtName);
    PlaceOnLoad();
}

bool frmKabbalahRuneMain::ValidateRuneInput() {
    const std::string name = txtName->text().toStdString();
    const Validation check =
        runes::ValidateRuneInput(name, SelectedDate(cboDate, cboMonth, cboYear));
    if (check.ok) return true;
    Host().Platform().ShowMessage(
        this, QString::fromUtf8(check.message.data(), static_cast<qsizetype>(check.message.size())),
        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    if (check.focus == FocusField::Name) txtName->setFocus();
    return false;
}

void frmKabbalahRuneMain::GenerateReading() {
    if (!ValidateRuneInput()) return;
    auto& display = LoadedOrNew<frmKabbalahRuneDisplay>(Host());
    ShowRuneReading(display, cboMonth->currentIndex(), cboDate->currentIndex());
    hide();
    Host().ShowWindow(&display);
}

void frmKabbalahRuneMain::keyPressEvent(QKeyEvent* event) {
    // Buttons take Enter themselves (they are auto-default), so Enter arriving here comes
    // from the name box or a list.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            GenerateReading();
            return;
        default:
            ReadingWindow::keyPressEvent(event);
    }
}

}  // namespace sefirune::app
