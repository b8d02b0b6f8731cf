/*
 * Fills the day, month and year drop-down lists, and the number lists, with entries, and reads
 * back the date the user chose from them.
 */
#include "app/common/date_lists.h"

#include <QComboBox>
#include <QStringList>

#include "common/calendar.h"

namespace sefirune::app {
namespace {

void Fill(QComboBox* list, const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items) texts << QString::fromStdString(item);
    list->clear();
    list->addItems(texts);
    // Selecting index 0 after clearing leaves each list showing its first entry rather than
    // nothing.
    list->setCurrentIndex(0);
}

}  // namespace

void FillNumberList(QComboBox* list, int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n) texts << QString::number(n);
    list->clear();
    list->addItems(texts);
    list->setCurrentIndex(0);
}

void FillDateLists(QComboBox* day, QComboBox* month, QComboBox* year, int lastYear) {
    Fill(day, DayListItems());
    Fill(month, MonthListItems());
    Fill(year, YearListItems(kFirstYear, lastYear));
}

DateSelection SelectedDate(const QComboBox* day, const QComboBox* month, const QComboBox* year) {
    // Day and month are passed as zero-based positions, so "1" and "January" are 0. The year is
    // read from its text, because the year list starts at kFirstYear rather than at 0.
    return {day->currentIndex(), month->currentIndex(), year->currentText().toInt()};
}

}  // namespace sefirune::app
