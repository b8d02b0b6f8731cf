#pragma once
// PersonDialog: a person's names, date and hour of birth and note, to add them to the People
// book or to change them. The names are typed as in the input windows' name boxes; OK checks
// them by the book's rules and keeps the dialog open, with the focus on the field to mend,
// until they pass.
#include <QDialog>

#include "store/people.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

class PersonDialog final : public QDialog {
    Q_OBJECT
  public:
    // title: "Add Person" or "Edit Person"; shown holds the fields' first values.
    PersonDialog(platform::Platform& platform, const QString& title,
                 const store::PersonDetails& shown, QWidget* parent);

    // The details as OK accepted them: names in capitals, each name's words one blank apart.
    const store::PersonDetails& Details() const { return details_; }

    void accept() override;

  private:
    store::PersonDetails Entered() const;

    platform::Platform& platform_;
    QLineEdit* first_;
    QLineEdit* middle_;
    QLineEdit* last_;
    QComboBox* day_;
    QComboBox* month_;
    QComboBox* year_;
    QComboBox* hour_;
    QPlainTextEdit* note_;
    store::PersonDetails details_;
};

}  // namespace sefirune::app
