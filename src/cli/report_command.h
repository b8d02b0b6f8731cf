#pragma once
// `sefirune report`: the combined report of one person, as text, JSON, RTF or PDF.
#include <QStringList>

namespace sefirune::cli {

// `sefirune report ...` (the arguments after "report").
int Report(const QStringList& arguments);

// Whether the arguments after "report" ask for a PDF, as Report reads them: the one thing
// the tool needs Qt Gui for, and so the one case it starts a QGuiApplication for.
bool ReportWritesPdf(const QStringList& arguments);

}  // namespace sefirune::cli
