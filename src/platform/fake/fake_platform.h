#pragma once
// FakePlatform: the Platform of the tests. It records every message, web address and
// setting, and answers questions and dialogs from a script the test fills in beforehand.
#include <QList>
#include <QPrinter>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/platform.h"

namespace sefirune::platform {

struct RecordedMessage {
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
    QWidget* owner;
};

class FakePlatform final : public Platform {
  public:
    // --- script ---
    // Answers to Yes/No questions, taken in order. A question beyond the script is
    // answered No and counted in unscriptedAnswers.
    std::deque<MessageAnswer> questionAnswers;
    std::deque<std::optional<QString>> openFileAnswers;
    std::deque<std::optional<QString>> saveFileAnswers;
    // Printer dialog answers: nothing = cancelled, otherwise the range the user chose and the
    // PDF file the pages go to.
    struct PrinterChoice {
        QPrinter::PrintRange range = QPrinter::AllPages;
        QString pdfPath;
    };
    std::deque<std::optional<PrinterChoice>> printerAnswers;
    bool anotherInstance = false;
    bool webAddressesOpen = true;  // what OpenWebAddress reports
    QDateTime now = QDateTime(QDate(2024, 6, 1), QTime(12, 0));
    // The user's documents folder. Empty: an empty folder of the fake's own, gone with the
    // fake, so that no test reaches a real user's documents.
    QString documentsFolder;
    ScreenMetrics screen{QSize(1280, 1024), 96.0};
    // Run while a message or a dialog is "on screen", before it is answered.
    std::function<void(const RecordedMessage&)> duringMessage;
    std::function<void(const FileDialogRequest&)> duringFileDialog;
    std::function<void()> duringPrinterDialog;

    // --- record ---
    QList<RecordedMessage> messages;
    QList<QUrl> openedAddresses;
    QList<FileDialogRequest> fileRequests;
    QList<bool> printerSelectionOffered;
    QStringList printerFilesOffered;  // the file each printer dialog offered to print to
    // The settings store. A test "restarts" the suite by opening a new main window on the
    // same FakePlatform, which keeps the store.
    std::map<std::pair<QString, QByteArray>, QByteArray> settings;
    std::map<std::pair<QString, QString>, QString> textSettings;
    int instanceQueries = 0;
    int unscriptedAnswers = 0;

    QStringList MessageTexts() const;

    std::optional<QByteArray> ReadSetting(const QString& section, const QByteArray& name) override;
    void WriteSetting(const QString& section, const QByteArray& name,
                      const QByteArray& value) override;
    std::optional<QString> ReadTextSetting(const QString& group, const QString& name) override;
    void WriteTextSetting(const QString& group, const QString& name, const QString& value) override;
    QString DocumentsFolder() const override;
    bool OpenWebAddress(const QUrl& address) override;
    bool IsAnotherInstanceRunning() override;
    ScreenMetrics Screen() const override { return screen; }
    QDateTime Now() const override { return now; }

  protected:
    MessageAnswer DoShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                MessageButtons buttons) override;
    std::optional<QString> DoChooseOpenFile(QWidget* owner,
                                            const FileDialogRequest& request) override;
    std::optional<QString> DoChooseSaveFile(QWidget* owner,
                                            const FileDialogRequest& request) override;
    bool DoChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection,
                         const QString& outputFile) override;

  private:
    QTemporaryDir documents_;
    std::optional<QString> NextFileAnswer(std::deque<std::optional<QString>>& script,
                                          const FileDialogRequest& request);
};

}  // namespace sefirune::platform
