#pragma once
// How the tests, the benchmarks and the window grabs reach a window's controls: by the object
// names the windows give them, the names the controls have always had. The windows keep the
// controls themselves to themselves.
//
//   auto* back = Control<QPushButton>(*display, "cmdBack");
//
// A control that is missing, or that the window holds more than once under that name, ends
// the run at once with a message naming it and the line that asked: under QtTest a failure of
// the test that is running ("Received a fatal error"), elsewhere an abort.
#include <QAnyStringView>
#include <QList>
#include <QObject>
#include <QString>
#include <source_location>

namespace sefirune::test {

// The one object of type T named objectName among window's children, however deep.
template <class T>
T* Control(const QObject& window, QAnyStringView objectName,
           const std::source_location& caller = std::source_location::current()) {
    const QString name = objectName.toString();
    const QList<T*> found = window.findChildren<T*>(name);
    if (found.size() != 1) {
        qFatal("%s:%u: %s holds %s %s named \"%s\"", caller.file_name(),
               static_cast<unsigned>(caller.line()), qUtf8Printable(window.objectName()),
               found.isEmpty() ? "no" : "more than one", T::staticMetaObject.className(),
               qUtf8Printable(name));
    }
    return found.first();
}

}  // namespace sefirune::test
