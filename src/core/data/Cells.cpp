/*
 * Converts the text cells of one table row into typed values. Each conversion fetches its cell
 * through Text, so a short row is reported before any parsing, and each broken rule ends in Fail,
 * which throws with the table, row and column.
 */
#include "core/data/Cells.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "core/data/Utils.h"

namespace DataLoader::Runtime {

void Cells::Fail(size_t column, const std::string& reason) const {
    throw TableError(table_.name, static_cast<int>(row_), static_cast<int>(column), reason);
}

const std::string& Cells::Text(size_t column) const {
    if (column >= Row().size()) Fail(column, "the cell is missing");
    return Row()[column];
}

// Spaces around the number are allowed, but inside it they fail: " 42 " gives 42, "4 2" throws.
int Cells::Int(size_t column) const {
    const std::string& text = Text(column);
    size_t start = 0, end = text.size();
    while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    const std::string trimmed = text.substr(start, end - start);
    // Skips one optional sign; an empty cell or a lone sign has no digits left and fails.
    size_t digits = trimmed.empty() ? 0 : (trimmed[0] == '-' || trimmed[0] == '+');
    if (digits >= trimmed.size()) Fail(column, "\"" + text + "\" is not a whole number");
    for (size_t i = digits; i < trimmed.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(trimmed[i])))
            Fail(column, "\"" + text + "\" is not a whole number");
    const long long value = std::strtoll(trimmed.c_str(), nullptr, 10);
    // strtoll clamps huge values, which the range test then rejects. The length limit also refuses
    // long zero-padded numbers.
    if (value < INT_MIN || value > INT_MAX || trimmed.size() > 12)
        Fail(column, "\"" + text + "\" is out of range");
    return static_cast<int>(value);
}

float Cells::Float(size_t column) const {
    bool ok = false;
    const float value = Utils::ParseFloat(Text(column), &ok);
    if (!ok) Fail(column, "\"" + Text(column) + "\" is not a number");
    return value;
}

bool Cells::Bool(size_t column) const {
    std::string text = Text(column);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    Fail(column, "\"" + Text(column) + "\" is neither true nor false");
}

// "a,,b" gives three parts with an empty middle one, and an empty cell gives one empty part, never
// an empty list.
std::vector<std::string> Cells::List(size_t column) const {
    std::vector<std::string> parts;
    const std::string& text = Text(column);
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// An empty part is not a number, so an empty cell or a trailing comma throws.
std::vector<int> Cells::IntList(size_t column) const {
    std::vector<int> values;
    for (const std::string& part : List(column)) {
        // Wraps the part in a one-cell table so that Int applies the same rules to it.
        RowContainerData one{table_.name, {{{part}}}};
        try {
            values.push_back(Cells(one, 0).Int(0));
        } catch (const TableError&) {
            // The caught error points at the temporary table's cell, so it is raised again with
            // the real row and column.
            Fail(column, "\"" + part + "\" in the list is not a whole number");
        }
    }
    return values;
}

}  // namespace DataLoader::Runtime
