// The docs' quotes of the program, checked against the built program: the
// example runs, every result line quoted ("7 / 0 = 0"), every worked
// example ("-7 / 2 gives -3"), how an input is read ("3.5 + 2 reads 3, the
// operator . and 5"), the trace numbers and the list of operators, the
// items that are not read, the exit statuses and the program's texts. A
// stale quote is named by its file and line, with what the program writes
// instead.
//
// The docs are read as a user reads them: a manual page's escapes and font
// macros become plain text, README.md's backticks go, and the lines of a
// paragraph are joined, so that a quote may wrap. The quotes are found by
// the shapes the docs write them in, in English and in German; a doc that
// lacks one of the facts every doc states fails too.
//
// Usage: doc_quotes_test PROGRAM SOURCE_DIR DOC...

#include "child_process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One paragraph of a doc as plain text, with the doc line each of its
// pieces comes from.
struct Paragraph {
    std::string text;
    std::vector<std::pair<std::size_t, int>> lineAt; // offset in text, doc line

    int lineOf(std::size_t offset) const
    {
        int line = lineAt.front().second;
        for (const auto& [start, docLine] : lineAt)
            if (start <= offset)
                line = docLine;
        return line;
    }
};

// A run shown in a doc: its lines as plain text, and the doc line of each.
struct Example {
    std::vector<std::string> lines;
    std::vector<int> docLines;
};

struct Doc {
    std::string name; // as the source tree names it
    std::vector<Paragraph> paragraphs;
    std::vector<Example> examples;
    // Markdown tables, each row its cells, with the row's doc line.
    std::vector<std::vector<std::pair<std::vector<std::string>, int>>> tables;
};

class DocBuilder {
public:
    explicit DocBuilder(Doc& doc) : doc_(doc) {}
    void add(std::string_view text, int line)
    {
        if (text.empty())
            return;
        if (!current_.text.empty())
            current_.text += ' ';
        current_.lineAt.emplace_back(current_.text.size(), line);
        current_.text += text;
    }
    void endParagraph()
    {
        if (!current_.text.empty())
            doc_.paragraphs.push_back(std::move(current_));
        current_ = {};
    }

private:
    Doc& doc_;
    Paragraph current_;
};

// The text as a regular expression that matches it literally.
std::string regexEscaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// A manual page's text with its escapes as the characters they stand for.
std::string unescapedRoff(std::string_view text)
{
    static const std::map<std::string, std::string> named{
        {"aq", "'"}, {"dq", "\""}, {":u", "ü"}, {":U", "Ü"}, {":a", "ä"}, {":A", "Ä"}, {":o", "ö"},
        {":O", "Ö"}, {"ss", "ß"},  {"lq", "“"}, {"rq", "”"}, {"Bq", "„"}, {"em", "—"}, {"en", "–"}};
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char escape = text[++i];
        if (escape == '-' || escape == ' ' || escape == '\\')
            plain += escape == '\\' ? '\\' : escape;
        else if (escape == 'e')
            plain += '\\';
        else if (escape == '(' && i + 2 < text.size()) {
            const auto found = named.find(std::string(text.substr(i + 1, 2)));
            plain += found != named.end() ? found->second : "?";
            i += 2;
        } else if (escape == 'f')
            i += text.substr(i + 1, 1) == "(" ? 3 : 1; // a font change
        // \& and \% (no width, no hyphenation) stand for nothing.
    }
    return plain;
}

// The arguments of a macro line: words split at unescaped blanks, a quoted
// argument whole.
std::vector<std::string> macroArguments(std::string_view rest)
{
    std::vector<std::string> arguments;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\\' && i + 1 < rest.size()) {
            word += c;
            word += rest[++i];
            inWord = true;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord)
                arguments.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        arguments.push_back(word);
    return arguments;
}

Doc readManualPage(const std::string& name, std::istream& in)
{
    Doc doc{name, {}, {}, {}};
    DocBuilder builder(doc);
    std::optional<Example> example;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (example) {
            if (line == ".EE") {
                doc.examples.push_back(std::move(*example));
                example.reset();
            } else {
                example->lines.push_back(unescapedRoff(line));
                example->docLines.push_back(number);
            }
            continue;
        }
        if (line.empty() || (line[0] != '.' && line[0] != '\'')) {
            builder.add(unescapedRoff(line), number);
            continue;
        }
        const auto space = line.find(' ');
        const std::string macro = line.substr(1, space == std::string::npos ? space : space - 1);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (macro == "B" || macro == "I") {
            const std::vector<std::string> words = macroArguments(rest);
            std::string joined;
            for (const std::string& word : words)
                joined += (joined.empty() ? "" : " ") + unescapedRoff(word);
            builder.add(joined, number);
        } else if (macro.size() == 2 &&
                   std::string_view("BIR").find(macro[0]) != std::string::npos &&
                   std::string_view("BIR").find(macro[1]) != std::string::npos) {
            std::string alternating; // .BR and the like: the fonts alternate, no blank between
            for (const std::string& word : macroArguments(rest))
                alternating += unescapedRoff(word);
            builder.add(alternating, number);
        } else if (macro == "\\\"" || macro.starts_with("\\\"")) {
            // a comment
        } else {
            builder.endParagraph();
            if (macro == "EX")
                example = Example{};
        }
    }
    builder.endParagraph();
    return doc;
}

std::vector<std::string> tableCells(const std::string& row)
{
    std::vector<std::string> cells;
    std::size_t start = 1;
    for (std::size_t bar = row.find('|', start); bar != std::string::npos;
         bar = row.find('|', start)) {
        cells.push_back(trimmed(row.substr(start, bar - start)));
        start = bar + 1;
    }
    return cells;
}

Doc readMarkdown(const std::string& name, std::istream& in)
{
    Doc doc{name, {}, {}, {}};
    DocBuilder builder(doc);
    std::optional<Example> example;
    bool inTable = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("```")) {
            builder.endParagraph();
            if (example) {
                doc.examples.push_back(std::move(*example));
                example.reset();
            } else {
                example = Example{};
            }
            continue;
        }
        if (example) {
            example->lines.push_back(line);
            example->docLines.push_back(number);
            continue;
        }
        std::string plain;
        std::copy_if(line.begin(), line.end(), std::back_inserter(plain),
                     [](char c) { return c != '`'; });
        plain = trimmed(plain);
        const bool tableRow = plain.starts_with('|');
        if (tableRow) {
            if (!inTable)
                doc.tables.emplace_back();
            if (plain.find("---") == std::string::npos)
                doc.tables.back().emplace_back(tableCells(plain), number);
        }
        inTable = tableRow;
        if (plain.empty() || plain.starts_with('#') || plain.starts_with("- ") || tableRow)
            builder.endParagraph();
        builder.add(plain, number);
        if (tableRow || plain.starts_with('#'))
            builder.endParagraph();
    }
    builder.endParagraph();
    return doc;
}

// The program, run on one input.
struct Run {
    std::vector<std::string> lines; // standard output, the "ü" in UTF-8
    std::string error;
    int status = -1;
};

std::string inUtf8(std::string_view latin1)
{
    std::string text;
    for (const char c : latin1) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            text += static_cast<char>(0xC0 | (static_cast<unsigned char>(c) >> 6));
            text += static_cast<char>(0x80 | (static_cast<unsigned char>(c) & 0x3F));
        } else {
            text += c;
        }
    }
    return text;
}

class Program {
public:
    explicit Program(std::string path) : path_(std::move(path)) {}

    const Run& run(const std::string& input, const ChildOptions& options = {})
    {
        const std::string key = input + '\0' + options.stdinPath + '\0' + options.stdoutPath;
        if (const auto found = runs_.find(key); found != runs_.end())
            return found->second;
        ChildProcess child({path_}, options);
        if (options.stdinPath.empty()) {
            child.write(input);
            child.closeInput();
        }
        child.readToEnd(10s);
        Run run;
        run.status = child.waitForExit(10s).value_or(-1);
        const std::string output = inUtf8(child.output());
        std::size_t start = 0;
        for (std::size_t end = output.find('\n'); end != std::string::npos;
             end = output.find('\n', start)) {
            run.lines.push_back(output.substr(start, end - start));
            start = end + 1;
        }
        if (start < output.size())
            run.lines.push_back(output.substr(start));
        run.error = inUtf8(child.error());
        return runs_.emplace(key, std::move(run)).first->second;
    }

    const Run& expression(const std::string& typed) { return run(typed + "\n\n"); }

    // The line before the closing prompt, without the not-understood
    // message that may stand before it.
    std::string resultLine(const std::string& typed)
    {
        const Run& result = expression(typed);
        if (result.lines.size() < 2)
            return "(no result line)";
        std::string line = result.lines[result.lines.size() - 2];
        const std::string message = notUnderstoodText();
        if (!message.empty() && line.starts_with(message) && line != message)
            line.erase(0, message.size());
        return line;
    }

    // The trace lines of a run, as trace number, operator and operands.
    struct Trace {
        int number;
        std::string op;
        std::string operand1;
        std::string operand2;
    };
    static std::vector<Trace> traces(const Run& result)
    {
        static const std::regex traceLine(
            R"(^In Zeile (-?\d+): '(.)' operand 1 = (-?\d+) and operand 2 = (-?\d+)$)");
        std::vector<Trace> found;
        for (const std::string& line : result.lines) {
            std::smatch match;
            if (std::regex_search(line, match, traceLine))
                found.push_back({std::stoi(match[1]), match[2], match[3], match[4]});
        }
        return found;
    }

    // What stands between an expression and its result in the result line.
    std::string resultSeparator()
    {
        const std::string line = resultLine("1 + 2");
        if (!line.starts_with("1 + 2") || !line.ends_with("3") || line.size() < 7)
            return " = ";
        return line.substr(5, line.size() - 6);
    }

    // The message for an operator outside the table: what stands before
    // the result line of an expression with one.
    std::string notUnderstoodText()
    {
        const Run& result = expression("1 ? 2");
        if (result.lines.size() < 2)
            return {};
        const std::string& line = result.lines[result.lines.size() - 2];
        const auto at = line.rfind("1 ? 2");
        return at == std::string::npos ? std::string() : line.substr(0, at);
    }

    // Each text the program writes, but for its numbers.
    std::vector<std::string> texts()
    {
        std::vector<std::string> texts;
        const Run& plain = expression("1 + 2");
        if (plain.lines.size() >= 3) {
            texts.push_back(plain.lines[0]);
            texts.push_back(plain.lines[1]);
            texts.push_back(plain.lines.back());
        }
        texts.push_back(notUnderstoodText());
        const Run& byZero = expression("1 / 0");
        if (byZero.lines.size() >= 6)
            texts.push_back(byZero.lines[4]);
        texts.push_back(trimmed(readError().error.substr(0, readError().error.find('\n'))));
        texts.push_back(trimmed(writeError().error.substr(0, writeError().error.find('\n'))));
        return texts;
    }

    // Standard input a folder, which cannot be read; standard output a
    // device that is always full.
    const Run& readError() { return run({}, ChildOptions{.stdinPath = "/"}); }
    const Run& writeError() { return run("1 + 2\n\n", ChildOptions{.stdoutPath = "/dev/full"}); }

    // Every byte the evaluation has a row for, with its trace number.
    const std::map<std::string, int>& operators()
    {
        if (operators_.empty())
            for (int byte = 1; byte <= 0xFF; ++byte) {
                const char c = static_cast<char>(byte);
                if (std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos)
                    continue;
                const std::vector<Trace> found = traces(expression(std::string("1 ") + c + " 1"));
                if (found.size() == 2)
                    operators_[inUtf8(std::string(1, c))] = found[1].number;
            }
        return operators_;
    }

private:
    std::string path_;
    std::map<std::string, Run> runs_;
    std::map<std::string, int> operators_;
};

class Checker {
public:
    explicit Checker(Program& program) : program_(program) {}

    void check(const Doc& doc)
    {
        doc_ = &doc;
        checkExamples();
        bool listed = false;
        bool entry = false;
        bool notRead = false;
        std::set<std::string> statuses;
        for (const Paragraph& paragraph : doc.paragraphs) {
            checkResultLines(paragraph);
            checkWorkedExamples(paragraph);
            checkReading(paragraph);
            entry |= checkEntryTrace(paragraph);
            listed |= checkOperatorList(paragraph);
            notRead |= checkItemsNotRead(paragraph);
            checkExitStatuses(paragraph, statuses);
        }
        listed |= checkOperatorTable();
        checkTexts();
        if (!entry)
            lacks("the trace number on entry (\"54 on entry\", \"54 beim Eintritt\")");
        if (!listed)
            lacks("the operators with their trace numbers");
        if (!notRead)
            lacks("the items not read (\"the items not read are\", \"die nicht gelesenen Teile "
                  "sind\")");
        for (const std::string_view scenario : {"normal", "read error", "write error"})
            if (!statuses.contains(std::string(scenario)))
                lacks("the exit status after a " + std::string(scenario) + " run");
    }

    int failures() const { return failures_; }
    int quotes() const { return quotes_; }

private:
    void stale(const Paragraph& paragraph, std::size_t offset, const std::string& what)
    {
        std::printf("%s:%d: %s\n", doc_->name.c_str(), paragraph.lineOf(offset), what.c_str());
        ++failures_;
    }
    void lacks(const std::string& what)
    {
        std::printf("%s: states nowhere %s\n", doc_->name.c_str(), what.c_str());
        ++failures_;
    }

    // Each match of pattern in the paragraph, with its offset.
    template <typename Check>
    void forEach(const Paragraph& paragraph, const std::regex& pattern, Check check)
    {
        for (auto it = std::sregex_iterator(paragraph.text.begin(), paragraph.text.end(), pattern);
             it != std::sregex_iterator(); ++it) {
            ++quotes_;
            check(*it, static_cast<std::size_t>(it->position(0)));
        }
    }

    // "12 * 3 = 36": the result line of that expression, in the shape the
    // program writes it.
    void checkResultLines(const Paragraph& paragraph)
    {
        static const std::regex resultLine(R"((?:^|[^\w.])((-?\d+) (\S) (-?\d+))" +
                                           regexEscaped(program_.resultSeparator()) +
                                           R"((-?\d+))(?!\d))");
        forEach(paragraph, resultLine, [&](const std::smatch& match, std::size_t offset) {
            const std::string typed = match[2].str() + " " + match[3].str() + " " + match[4].str();
            const std::string written = program_.resultLine(typed);
            if (written != match[1].str())
                stale(paragraph, offset,
                      "\"" + match[1].str() + "\", where the program writes \"" + written + "\"");
        });
    }

    // "-7 / 2 gives -3": the result of that expression.
    void checkWorkedExamples(const Paragraph& paragraph)
    {
        static const std::regex workedExample(
            R"((?:^|[^\w.])((-?\d+) (\S) (-?\d+) (?:gives|ergibt) (-?\d+))(?!\d))");
        forEach(paragraph, workedExample, [&](const std::smatch& match, std::size_t offset) {
            const std::string typed = match[2].str() + " " + match[3].str() + " " + match[4].str();
            const std::string line = program_.resultLine(typed);
            const std::string result = line.substr(line.rfind(' ') + 1);
            if (result != match[5].str())
                stale(paragraph, offset,
                      "\"" + match[1].str() + "\", where the program gives " + result + " (\"" +
                          line + "\")");
        });
    }

    // How an input is read, by its first trace line.
    void checkItems(const Paragraph& paragraph, std::size_t offset, const std::smatch& match,
                    const std::string& input)
    {
        const auto found = Program::traces(program_.run(input));
        const std::string read = found.empty()
            ? "no trace line"
            : found[0].operand1 + ", the operator " + found[0].op + " and " + found[0].operand2;
        if (found.empty() || found[0].operand1 != match[2].str() || found[0].op != match[3].str() ||
            found[0].operand2 != match[4].str())
            stale(paragraph, offset, "\"" + match[0].str() + "\", where the program reads " + read);
    }

    // "3.5 + 2 reads 3, the operator . and 5"
    void checkReading(const Paragraph& paragraph)
    {
        static const std::regex english(
            R"((\S+(?: \S \S+)?) reads (-?\d+), the operator (\S) and (-?\d+))");
        static const std::regex german(
            R"([Aa]us (\S+(?: \S \S+)?) werden (-?\d+), der Operator (\S) und (-?\d+) gelesen)");
        for (const std::regex* pattern : {&english, &german})
            forEach(paragraph, *pattern, [&](const std::smatch& match, std::size_t offset) {
                checkItems(paragraph, offset, match, match[1].str() + "\n\n");
            });
    }

    // "the items not read are 0, ? and 0": those of an input that ends at once.
    bool checkItemsNotRead(const Paragraph& paragraph)
    {
        static const std::regex notRead(
            R"((?:items not read are|nicht gelesenen Teile sind)() (-?\d+), (?:the operator |der Operator )?(\S) (?:and|und) (-?\d+))");
        bool found = false;
        forEach(paragraph, notRead, [&](const std::smatch& match, std::size_t offset) {
            found = true;
            checkItems(paragraph, offset, match, "");
        });
        return found;
    }

    bool checkEntryTrace(const Paragraph& paragraph)
    {
        static const std::regex entry(R"((\d+) (?:on entry|beim Eintritt))");
        bool found = false;
        forEach(paragraph, entry, [&](const std::smatch& match, std::size_t offset) {
            found = true;
            const auto traces = Program::traces(program_.expression("1 + 1"));
            const std::string written = traces.empty() ? "none" : std::to_string(traces[0].number);
            if (written != match[1].str())
                stale(paragraph, offset,
                      "\"" + match[0].str() + "\", where the program's first trace number is " +
                          written);
        });
        return found;
    }

    // The operators a doc names, each with its trace number and the doc
    // line that names it, against those the program evaluates.
    struct Named {
        int number;
        int line;
    };
    void checkOperators(const std::map<std::string, Named>& named, int line)
    {
        const auto stale = [&](int at, const std::string& what) {
            std::printf("%s:%d: %s\n", doc_->name.c_str(), at, what.c_str());
            ++failures_;
        };
        for (const auto& [op, name] : named) {
            const auto traces = Program::traces(program_.expression("1 " + op + " 1"));
            if (traces.size() != 2)
                stale(name.line,
                      "names the operator " + op + ", which the program does not evaluate");
            else if (traces[1].number != name.number)
                stale(name.line,
                      "gives the operator " + op + " the trace number " +
                          std::to_string(name.number) + ", where the program writes " +
                          std::to_string(traces[1].number));
        }
        for (const auto& [op, number] : program_.operators())
            if (!named.contains(op))
                stale(line,
                      "does not name the operator " + op + " (trace number " +
                          std::to_string(number) + "), which the program evaluates");
    }

    // "54 on entry, then 59 for +, 62 for -, 68 for *, x and X, ..."
    bool checkOperatorList(const Paragraph& paragraph)
    {
        static const std::regex list(R"((?:on entry, then|beim Eintritt, danach) (.+?)\.(?= |$))");
        static const std::regex separator(R"(, | and | und )");
        static const std::regex numbered(R"(^(\d+) (?:for|für) (\S)$)");
        bool found = false;
        forEach(paragraph, list, [&](const std::smatch& match, std::size_t offset) {
            found = true;
            std::map<std::string, Named> named;
            int number = -1;
            const std::string items = match[1].str();
            const auto itemsAt = static_cast<std::size_t>(match.position(1));
            for (auto it = std::sregex_token_iterator(items.begin(), items.end(), separator, -1);
                 it != std::sregex_token_iterator(); ++it) {
                const std::string item = *it;
                const int line =
                    paragraph.lineOf(itemsAt + static_cast<std::size_t>(it->first - items.begin()));
                std::smatch parts;
                if (std::regex_match(item, parts, numbered)) {
                    number = std::stoi(parts[1]);
                    named[parts[2]] = {number, line};
                } else {
                    named[item] = {number, line};
                }
            }
            checkOperators(named, paragraph.lineOf(offset));
        });
        return found;
    }

    // A table with the columns "operator" and "trace number": each row's
    // operators, written "*, x, X", with its trace number.
    bool checkOperatorTable()
    {
        bool found = false;
        for (const auto& table : doc_->tables) {
            if (table.empty())
                continue;
            const auto& header = table.front().first;
            const auto column = [&](std::string_view name) {
                return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                                header.begin());
            };
            const std::size_t opColumn = column("operator");
            const std::size_t numberColumn = column("trace number");
            if (opColumn >= header.size() || numberColumn >= header.size())
                continue;
            found = true;
            std::map<std::string, Named> named;
            for (std::size_t row = 1; row < table.size(); ++row) {
                const auto& [cells, line] = table[row];
                if (cells.size() != header.size())
                    continue;
                std::string ops = cells[opColumn];
                std::replace(ops.begin(), ops.end(), ',', ' ');
                std::istringstream words(ops);
                for (std::string op; words >> op;)
                    named[op] = {std::atoi(cells[numberColumn].c_str()), line};
            }
            checkOperators(named, table.front().second);
        }
        return found;
    }

    // "0 when the run ends normally", "1, wenn die Standardeingabe nicht
    // gelesen werden konnte" and the like.
    void checkExitStatuses(const Paragraph& paragraph, std::set<std::string>& statuses)
    {
        struct Claim {
            std::regex pattern;
            std::string scenario;
        };
        static const std::vector<Claim> claims{
            {std::regex(R"((\d+),? (?:when the run ends normally|wenn der Lauf normal endet))"),
             "normal"},
            {std::regex(
                 R"((\d+),? (?:when standard input could not be read|wenn die Standardeingabe nicht gelesen werden konnte))"),
             "read error"},
            {std::regex(
                 R"((\d+),? (?:when standard output could not be written|wenn nicht auf die Standardausgabe geschrieben))"),
             "write error"}};
        for (const Claim& claim : claims)
            forEach(paragraph, claim.pattern, [&](const std::smatch& match, std::size_t offset) {
                statuses.insert(claim.scenario);
                const Run& run = claim.scenario == "normal" ? program_.expression("1 + 2")
                    : claim.scenario == "read error"        ? program_.readError()
                                                            : program_.writeError();
                if (std::to_string(run.status) != match[1].str())
                    stale(paragraph, offset,
                          "\"" + match[0].str() + "\", where the program's exit status is " +
                              std::to_string(run.status));
            });
    }

    // The run shown: the typed line after the prompt, then the program's
    // output for it, up to the closing prompt.
    void checkExamples()
    {
        for (const Example& example : doc_->examples) {
            const auto prompt = std::find(example.lines.begin(), example.lines.end(),
                                          program_.expression("1 + 2").lines.at(0));
            if (prompt == example.lines.end() || example.lines.end() - prompt < 3)
                continue;
            ++quotes_;
            const auto first = static_cast<std::size_t>(prompt - example.lines.begin());
            const std::string typed = example.lines[first + 2];
            std::vector<std::string> expected = program_.expression(typed).lines;
            expected.insert(expected.begin() + std::min<std::size_t>(2, expected.size()), typed);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const std::size_t at = first + i;
                const std::string shown = at < example.lines.size() ? example.lines[at] : "";
                if (shown != expected[i]) {
                    const int line = at < example.docLines.size() ? example.docLines[at]
                                                                  : example.docLines.back();
                    std::printf("%s:%d: the run of \"%s\" shows \"%s\", where the program "
                                "writes \"%s\"\n",
                                doc_->name.c_str(), line, typed.c_str(), shown.c_str(),
                                expected[i].c_str());
                    ++failures_;
                    break;
                }
            }
        }
    }

    void checkTexts()
    {
        std::string all;
        for (const Paragraph& paragraph : doc_->paragraphs)
            all += paragraph.text + "\n";
        for (const Example& example : doc_->examples)
            for (const std::string& line : example.lines)
                all += line + "\n";
        for (const std::string& text : program_.texts()) {
            ++quotes_;
            if (text.empty())
                lacks("a text the program writes: it is not where its runs had it");
            else if (all.find(text) == std::string::npos)
                lacks("the text \"" + text + "\" as the program writes it");
        }
    }

    Program& program_;
    const Doc* doc_ = nullptr;
    int failures_ = 0;
    int quotes_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: doc_quotes_test PROGRAM SOURCE_DIR DOC...\n");
        return 2;
    }
    Program program(argv[1]);
    Checker checker(program);
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        std::ifstream file(std::string(argv[2]) + "/" + name);
        if (!file) {
            std::printf("%s: cannot be read\n", name.c_str());
            return 1;
        }
        checker.check(name.ends_with(".md") ? readMarkdown(name, file)
                                            : readManualPage(name, file));
    }
    std::printf("%d quotes of the program checked in %d docs, %d stale\n", checker.quotes(),
                argc - 3, checker.failures());
    return checker.failures() == 0 ? 0 : 1;
}
