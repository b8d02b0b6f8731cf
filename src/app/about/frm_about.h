#pragma once
// frmAbout: names the suite and its version and offers the home page and the branding offer.
// Shown modally from every "&About Software" item; keeps no state.
#include <QDialog>

class QPushButton;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

class LinkLabel;

class frmAbout final : public QDialog {
    Q_OBJECT
  public:
    frmAbout(platform::Platform& platform, QWidget* parent);

  private:
    // The controls, each with its object name beside it.
    LinkLabel* homePageLink_;       // lblHomePage
    LinkLabel* brandingOfferLink_;  // lblCobrand
    QPushButton* okButton_;         // cmdOK
};

}  // namespace sefirune::app
