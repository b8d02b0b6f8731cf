#pragma once
// QtPlatform: the real desktop behind the Platform interface (QMessageBox, QFileDialog,
// QPrintDialog, an INI settings file, QDesktopServices, QStandardPaths and a QLockFile).
#include <memory>

#include "platform/platform.h"

class QLockFile;

namespace sefirune::platform {

class QtPlatform final : public Platform {
  public:
    // Where the settings file and the instance lock live; the defaults are the user's
    // configuration folder and runtime folder.
    struct Paths {
        QString settingsFile;
        QString lockFile;
    };
    static Paths DefaultPaths();

    QtPlatform();
    explicit QtPlatform(Paths paths);
    ~QtPlatform() override;

    std::optional<QByteArray> ReadSetting(const QString& section, const QByteArray& name) override;
    void WriteSetting(const QString& section, const QByteArray& name,
                      const QByteArray& value) override;
    std::optional<QString> ReadTextSetting(const QString& group, const QString& name) override;
    void WriteTextSetting(const QString& group, const QString& name, const QString& value) override;
    QString DocumentsFolder() const override;
    bool OpenWebAddress(const QUrl& address) override;
    bool IsAnotherInstanceRunning() override;
    ScreenMetrics Screen() const override;
    QDateTime Now() const override;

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
    Paths paths_;
    std::unique_ptr<QLockFile> instanceLock_;
    bool anotherInstance_ = false;
};

}  // namespace sefirune::platform
