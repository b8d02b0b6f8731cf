#pragma once
// DescriptionBox: the read-only, multi-line box with a vertical scroll bar in which the
// result windows show a reading's long texts. Its text is laid out when the box is first
// shown, at its final width, rather than at every size it passes through while its window is
// built and placed; a screen reader gets the text as the box's description at once.
#include <QPlainTextEdit>
#include <optional>
#include <string_view>

namespace sefirune::app {

class DescriptionBox final : public QPlainTextEdit {
    Q_OBJECT
  public:
    // lines > 0 fixes the box's height to that many lines of its font.
    DescriptionBox(const QString& objectName, int lines, QWidget* parent);

    void SetText(const QString& text);
    // Where a window shows two or three boxes of one caption (one a sphere or a card), a
    // screen reader tells them apart by what each is about: "Netzach: About Your Archangel".
    void SetSubject(const QString& subject);
    void SetText(std::string_view text);
    // The box's text, also before it has been shown.
    QString Text() const { return pending_.value_or(toPlainText()); }
    // Lays out a text given while the box was hidden.
    void ShowPendingText();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::optional<QString> pending_;
    QString caption_;  // the name the box had before it was given a subject
};

}  // namespace sefirune::app
