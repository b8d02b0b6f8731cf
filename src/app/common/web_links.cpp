/*
 * Opens web addresses in the browser and shows the periodic update reminder. OpenWebPage parses an
 * address strictly and hands it to the platform only when it is an http or https address with a
 * host. UpdateReminder keeps the date it last asked under a scrambled value name, as scrambled ISO
 * text. A missing date stores today and asks nothing; a readable date within 14 days either way
 * also asks nothing. Otherwise it asks, stores today whatever the answer, and opens the download
 * page on Yes.
 */
#include "app/common/web_links.h"

#include <QDateTime>
#include <QUrl>

#include "common/scramble.h"
#include "platform/platform.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

QByteArray Scrambled(std::string_view text) {
    return QByteArray::fromStdString(ScrambleText(text));
}

}  // namespace

void OpenWebPage(platform::Platform& platform, std::string_view address) {
    const QUrl url(ToQString(address),
                   QUrl::StrictMode);
    // Lowercased, so "HTTPS" passes the scheme test as well.
    const QString scheme = url.scheme().toLower();
    // A host is required too, so "http:page" is rejected even though it parses.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return;
    }
    platform.OpenWebAddress(url);
}

void OpenWebPage(platform::Platform& platform, WebPage page) {
    OpenWebPage(platform, WebPageAddress(page));
}

void UpdateReminder(platform::Platform& platform, QWidget* owner) {
    const QString section = QLatin1String(kReminderSection);
    const QByteArray name = Scrambled(kReminderValueName);
    const QDateTime now = platform.Now();
    const auto storeNow = [&] {
        platform.WriteSetting(section, name, Scrambled(now.toString(Qt::ISODate).toStdString()));
    };

    const QByteArray stored = platform.ReadSetting(section, name).value_or(QByteArray());
    const std::string text = UnscrambleText(stored.toStdString());
    if (text.empty()) {
        storeNow();
        return;
    }
    const QDateTime last = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    if (last.isValid()) {
        // Negative when the stored date is in the past: a question asked 20 days ago gives -20 and
        // is asked again, while one 10 days ago gives -10 and returns.
        const qint64 days = now.date().daysTo(last.date());
        if (days >= -14 && days <= 14) return;
    }

    const auto answer =
        platform.ShowMessage(owner, QLatin1String(kUpdateQuestion),
                             platform::MessageIcon::Information, platform::MessageButtons::YesNo);
    // Stored after the question whatever the answer, so No also postpones the next question by the
    // same span.
    storeNow();
    if (answer == platform::MessageAnswer::Yes) OpenWebPage(platform, WebPage::Download);
}

}  // namespace sefirune::app
