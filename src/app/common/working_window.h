#pragma once
// frmWorking: how a reading was worked out, as plain read-only text, one step's line after
// another, that a screen reader reads line by line and that can be selected and copied. It
// stands in its result window's place; closing it (Close, Escape or the close box) brings the
// result window back.
#include <QPointer>

#include "app/common/reading_window.h"
#include "common/working.h"

class QPlainTextEdit;
class QPushButton;

namespace sefirune::app {

class ResultWindow;

class WorkingWindow final : public ReadingWindow {
    Q_OBJECT
  public:
    static constexpr char kFormName[] = "frmWorking";

    WorkingWindow(ReadingHost& host, ResultWindow& result, const Working& working);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls, each with its object name beside it.
    QPlainTextEdit* text_;      // txtWorking
    QPushButton* closeButton_;  // cmdClose

    QPointer<ResultWindow> result_;
};

}  // namespace sefirune::app
