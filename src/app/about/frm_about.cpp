/*
 * Builds the modal About dialog: the icon and a bold title in one row, then the description, a
 * link to the home page, the offer text with its own link, a rule and the OK button, stacked in
 * one column. Both links are LinkLabels given the platform, which they use for the pages they
 * name. The dialog's size is fixed once, at the end of the constructor, from the height the layout
 * asks for at a width of 460 pixels.
 */
#include "app/about/frm_about.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/link_label.h"
#include "app/pictures/pictures.h"
#include "platform/platform.h"

namespace sefirune::app {
namespace {

// Word wrap lets a label break its text across lines, so the dialog's height at its fixed width
// follows from the text.
QLabel* TextLabel(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    NameControl(label, QLatin1String(objectName), text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

frmAbout::frmAbout(platform::Platform& platform, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(SuiteCaption());
    setFont(QFont(QLatin1String(kCaptionFontFamily), font().pointSize()));
    setModal(true);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(ApplicationIcon().pixmap(32, 32));
    picIcon->setFixedSize(32, 32);
    picIcon->setAccessibleName(QLatin1String(platform::kApplicationTitle));

    auto* lblTitle = TextLabel("lblTitle", SuiteCaption(), this);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The title is a quarter larger than the dialog's font, so at 8 points it becomes 10.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    lblTitle->setFont(titleFont);

    auto* lblDescription = TextLabel(
        "lblDescription",
        QStringLiteral("Zorvane Sefirune is a combination of Kabbalah softwares. This comprises "
                       "of the Duzuvuvu ruzezovod, kabbalah numerology and Dazavaru dizez "
                       "softwares."),
        this);

    homePageLink_ = new LinkLabel(QStringLiteral("lblHomePage"),
                                  QStringLiteral("Click here to visit ") +
                                      QString::fromStdString(WebPageAddress(WebPage::Home)),
                                  WebPage::Home, platform, this);

    auto* lblOffer = TextLabel(
        "lblOffer",
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website. "),
        this);

    brandingOfferLink_ =
        new LinkLabel(QStringLiteral("lblCobrand"), QStringLiteral("Click here for more details."),
                      WebPage::BrandingOffer, platform, this);
    // The offer link stays on one line, aligned right under the offer text.
    brandingOfferLink_->setWordWrap(false);

    auto* linRule = new QFrame(this);
    linRule->setObjectName(QStringLiteral("linRule"));
    linRule->setFrameShape(QFrame::HLine);
    linRule->setFrameShadow(QFrame::Sunken);

    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    NameControl(okButton_, QStringLiteral("cmdOK"), okButton_->text());
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and the close box end the dialog like OK: reject() is QDialog's answer to both.

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(picIcon);
    titleRow->addWidget(lblTitle, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addWidget(lblDescription);
    layout->addSpacing(8);
    layout->addWidget(homePageLink_);
    layout->addSpacing(8);
    layout->addWidget(lblOffer);
    layout->addWidget(brandingOfferLink_, 0, Qt::AlignRight);
    layout->addWidget(linRule);
    layout->addWidget(okButton_, 0, Qt::AlignRight);

    constexpr int kWidth = 460;
    // The width is fixed first and the layout asked for its height at that width, so the wrapped
    // labels decide how tall the dialog is; the dialog cannot be resized afterwards.
    setFixedSize(kWidth, layout->heightForWidth(kWidth));
}

}  // namespace sefirune::app
