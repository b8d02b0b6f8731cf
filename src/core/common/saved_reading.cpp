#include "common/saved_reading.h"

#include "common/calendar.h"
#include "common/cp1252.h"
#include "common/name_filter.h"
#include "common/scramble.h"

namespace sefirune {
namespace {

void AppendLine(std::string& out, std::string_view text) {
    out += ScrambleText(text);
    out += "\r\n";
}

// The list position whose item text equals the value, if any.
std::optional<int> MatchNumberItem(std::string_view value, int first, int last) {
    for (int n = first; n <= last; ++n) {
        if (value == std::to_string(n)) return n - first;
    }
    return std::nullopt;
}

}  // namespace

std::string SavedReadingBytes(const ReadingInput& input) {
    std::string out;
    AppendLine(out, Utf8ToCp1252(input.name));
    AppendLine(out, std::to_string(input.day));
    AppendLine(out, Utf8ToCp1252(input.month));
    AppendLine(out, std::to_string(input.year));
    return out;
}

bool HasSavedReadingSuffix(std::string_view path, std::string_view suffix) {
    return path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix;
}

namespace {

using Traits = std::char_traits<char>;

// Takes a line end (CR LF, CR or LF) if one comes next.
bool TakeLineEnd(std::streambuf& buf) {
    const auto ch = buf.sgetc();
    if (ch == '\n') {
        buf.sbumpc();
        return true;
    }
    if (ch == '\r') {
        buf.sbumpc();
        if (Traits::eq_int_type(buf.sgetc(), '\n')) buf.sbumpc();
        return true;
    }
    return false;
}

void ReadLines(std::streambuf& buf, SavedReadingLines& result) {
    while (result.count < kSavedReadingMaxLines) {
        std::string& line = result.lines[result.count];
        bool ended = false;
        bool sawAnything = false;
        while (line.size() < kSavedReadingMaxLineBytes) {
            if (TakeLineEnd(buf)) {
                ended = sawAnything = true;
                break;
            }
            const auto ch = buf.sbumpc();
            if (Traits::eq_int_type(ch, Traits::eof())) break;
            sawAnything = true;
            line.push_back(Traits::to_char_type(ch));
        }
        if (!sawAnything) break;
        ++result.count;
        if (line.size() == kSavedReadingMaxLineBytes) {
            TakeLineEnd(buf);  // a full-length line may still be followed by its own line end
            continue;
        }
        if (!ended) break;  // the end of the file
    }
}

}  // namespace

SavedReadingLines ReadSavedReadingLines(std::istream& in) {
    SavedReadingLines result;
    std::streambuf* buf = in.rdbuf();
    if (!in.good() || buf == nullptr) return result;
    try {
        ReadLines(*buf, result);
    } catch (const std::exception&) {
        // A file that fails part-way (a folder, a broken disk) gives what was read before.
        if (result.count < kSavedReadingMaxLines && !result.lines[result.count].empty()) {
            ++result.count;
        }
    }
    return result;
}

ReadingFields RestoreReadingFields(const SavedReadingLines& saved, const ReadingFields& current,
                                   int firstYear, int lastYear) {
    ReadingFields fields = current;
    const auto value = [&saved](std::size_t i) { return UnscrambleText(saved.lines[i]); };
    // The name box takes no more than any name box does.
    std::string name = value(0);
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    fields.name = Cp1252ToUtf8(name);
    if (const auto day = MatchNumberItem(value(1), 1, 31)) fields.date.dayIndex = *day;
    if (const auto month = MonthIndexFromName(value(2))) fields.date.monthIndex = *month;
    if (const auto year = MatchNumberItem(value(3), firstYear, lastYear)) {
        fields.yearIndex = *year;
        fields.date.year = firstYear + *year;
    }
    return fields;
}

}  // namespace sefirune
