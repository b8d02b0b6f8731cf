/*
 * Each dialog or question first records its request, then runs the matching during-hook, and only
 * then takes the front of its script deque. An empty script yields the negative answer (No,
 * nothing or false) and counts one unscripted answer. The hooks run inside the ModalScope of the
 * Platform wrappers, so IsModalOpen() is true while they run. Settings live in two maps keyed by
 * (section, name) pairs; the other methods report the fields a test sets and record or count the
 * calls.
 */
#include "platform/fake/fake_platform.h"

namespace sefirune::platform {

QStringList FakePlatform::MessageTexts() const {
    QStringList texts;
    for (const auto& message : messages) texts << message.text;
    return texts;
}

MessageAnswer FakePlatform::DoShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                          MessageButtons buttons) {
    const RecordedMessage message{text, icon, buttons, owner};
    messages << message;
    if (duringMessage) duringMessage(message);
    // Ok-only messages consume no scripted answer; only YesNo questions take from questionAnswers.
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (questionAnswers.empty()) {
        ++unscriptedAnswers;
        return MessageAnswer::No;
    }
    const MessageAnswer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<QString> FakePlatform::NextFileAnswer(std::deque<std::optional<QString>>& script,
                                                    const FileDialogRequest& request) {
    fileRequests << request;
    if (duringFileDialog) duringFileDialog(request);
    if (script.empty()) {
        ++unscriptedAnswers;
        return std::nullopt;
    }
    // A nullopt entry is a cancel and is used up like a chosen path; has_value is read before
    // pop_front removes the entry.
    const bool chosen = script.front().has_value();
    const QString path = script.front().value_or(QString());
    script.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

std::optional<QString> FakePlatform::DoChooseOpenFile(QWidget*, const FileDialogRequest& request) {
    return NextFileAnswer(openFileAnswers, request);
}

std::optional<QString> FakePlatform::DoChooseSaveFile(QWidget*, const FileDialogRequest& request) {
    return NextFileAnswer(saveFileAnswers, request);
}

bool FakePlatform::DoChoosePrinter(QWidget*, QPrinter& printer, bool hasSelection,
                                   const QString& outputFile) {
    printerSelectionOffered << hasSelection;
    printerFilesOffered << outputFile;
    if (duringPrinterDialog) duringPrinterDialog();
    if (printerAnswers.empty()) {
        ++unscriptedAnswers;
        return false;
    }
    const auto answer = printerAnswers.front();
    printerAnswers.pop_front();
    // A cancel leaves the printer untouched; otherwise the printer is pointed at the PDF file, so
    // a test can read what was printed.
    if (!answer) return false;
    printer.setPrintRange(answer->range);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->pdfPath);
    return true;
}

std::optional<QByteArray> FakePlatform::ReadSetting(const QString& section,
                                                    const QByteArray& name) {
    // Byte and text settings sit in separate maps, so a value written by WriteSetting is never
    // seen by ReadTextSetting.
    const auto found = settings.find({section, name});
    if (found == settings.end()) return std::nullopt;
    return found->second;
}

void FakePlatform::WriteSetting(const QString& section, const QByteArray& name,
                                const QByteArray& value) {
    settings[{section, name}] = value;
}

std::optional<QString> FakePlatform::ReadTextSetting(const QString& group, const QString& name) {
    const auto found = textSettings.find({group, name});
    if (found == textSettings.end()) return std::nullopt;
    return found->second;
}

void FakePlatform::WriteTextSetting(const QString& group, const QString& name,
                                    const QString& value) {
    textSettings[{group, name}] = value;
}

QString FakePlatform::DocumentsFolder() const {
    // An empty documentsFolder falls back to documents_, a temporary folder removed with the fake.
    return documentsFolder.isEmpty() ? documents_.path() : documentsFolder;
}

bool FakePlatform::OpenWebAddress(const QUrl& address) {
    // The address is recorded even when webAddressesOpen makes the call report failure.
    openedAddresses << address;
    return webAddressesOpen;
}

bool FakePlatform::IsAnotherInstanceRunning() {
    ++instanceQueries;
    return anotherInstance;
}

}  // namespace sefirune::platform
