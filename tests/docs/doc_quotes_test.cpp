// The docs' statements about the program, checked against the built
// program: the trace line's form, every result line
// quoted ("7 / 0 = 0"), every worked example ("-7 / 2 gives -3"), how an
// input is read ("3.5 + 2 reads 3, the operator . and 5"), the trace
// numbers and the list of operators, what each operator gives, the items
// that are not read, the exit statuses, the program's texts, and the facts
// of facts() stated in prose: the pause, when the program waits and when
// not, the white space, the range, the wrap, which stream a text goes to,
// the order of what it writes, what a read error, a closed pipe or a
// non-blocking input does, that arguments and the environment change
// nothing, the bytes on Windows and more. A false
// statement is named by its file and line, with what the program shows
// instead and how its runs show it.
//
// A sentence in none of the shapes read here is left alone, however it is
// worded. The docs' transcripts ("$ command", then what it writes), the
// sessions at a terminal among them, are run as written by
// examples_test.sh, not here.
//
// The docs are read as a user reads them: a manual page's escapes and font
// macros become plain text, README.md's backticks go, and the lines of a
// paragraph are joined, so that a statement may wrap. A statement is found
// by the shapes the docs write it in, in English and in German: a new fact
// is a row of facts(), with the ways the docs word it and how a run shows
// what the program does.
//
// Usage: doc_quotes_test PROGRAM SOURCE_DIR DOC...

#include "child_process.h"
#include "expected_output.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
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
    std::string section; // the heading it stands under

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
    void startSection(std::string name)
    {
        endParagraph();
        section_ = std::move(name);
    }
    void add(std::string_view text, int line)
    {
        if (text.empty())
            return;
        current_.section = section_;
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
    std::string section_;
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
            for (const std::string& word : words) {
                if (!joined.empty())
                    joined += ' ';
                joined += unescapedRoff(word);
            }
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
        } else if (macro == "SH") {
            std::string heading;
            for (const std::string& word : macroArguments(rest))
                heading += (heading.empty() ? "" : " ") + unescapedRoff(word);
            builder.startSection(heading);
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
        if (plain.starts_with("## ")) {
            builder.startSection(plain.substr(3));
            continue;
        }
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
    std::string raw; // standard output as written
    std::string error;
    int status = -1;
};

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
        run.raw = child.output();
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

    // A bash script run with the program's path as $1: for what only a
    // pipeline or both streams in one show.
    const Run& shell(const std::string& script)
    {
        if (const auto found = shells_.find(script); found != shells_.end())
            return found->second;
        ChildProcess child({"bash", "-c", script, "bash", path_});
        child.closeInput();
        child.readToEnd(10s);
        Run run;
        run.status = child.waitForExit(10s).value_or(-1);
        run.raw = child.output();
        run.error = child.error();
        return shells_.emplace(script, std::move(run)).first->second;
    }

    // Whether arguments and the environment leave a run as it is.
    bool ignoresArgumentsAndEnvironment()
    {
        const Run& plain = run("12 * 3\n\n");
        ChildProcess child({path_, "--help", "x"},
                           ChildOptions{.environment = {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8",
                                                        "POSIXLY_CORRECT=1"}});
        child.write("12 * 3\n\n");
        child.closeInput();
        child.readToEnd(10s);
        return child.waitForExit(10s) == plain.status && child.output() == plain.raw &&
            child.error() == plain.error;
    }

    // Whether input that a non-blocking pipe does not hold yet is waited
    // for: the expression comes only after a while.
    bool waitsOnNonBlockingInput()
    {
        ChildProcess child({path_}, ChildOptions{.nonBlockingInput = true});
        child.readOutput(std::string::npos, 300ms);
        child.write("1 + 2\n\n");
        child.closeInput();
        child.readToEnd(10s);
        return child.output().find("1 + 2 = 3\n") != std::string::npos;
    }

    // Whether the program, given the input and the input left open, still
    // runs after a grace period: it waits for Enter.
    bool waitsAfter(const std::string& input)
    {
        if (const auto found = waits_.find(input); found != waits_.end())
            return found->second;
        ChildProcess child({path_});
        child.write(input);
        child.readOutput(std::string::npos, 200ms);
        return waits_[input] = child.runningAfter(300ms);
    }

    // The most bytes of the expression's line, its line end included, that
    // the pause discards and still waits for Enter: probed by runs.
    int pauseLimit()
    {
        // Blanks and a line end after "1 + 2": with few enough the program
        // waits, with more it does not. The search keeps waits(low) and
        // !waits(high); the limit is the most blanks it waits after, and the
        // line end.
        if (pauseLimit_ < 0) {
            const auto waits = [this](int blanks) {
                return waitsAfter("1 + 2" + std::string(static_cast<std::size_t>(blanks), ' ') +
                                  "\n");
            };
            int low = 0;
            int high = 64;
            if (!waits(low) || waits(high))
                return pauseLimit_ = 0;
            while (high - low > 1) {
                const int middle = (low + high) / 2;
                (waits(middle) ? low : high) = middle;
            }
            pauseLimit_ = low + 1;
        }
        return pauseLimit_;
    }

    // The bytes skipped before an item: each byte that, put before "1 + 2"
    // and after its 1, leaves its result line as it is.
    const std::set<int>& whiteSpace()
    {
        if (whiteSpace_.empty())
            for (int byte = 1; byte <= 0xFF; ++byte) {
                // Before the first item, and between two (where a sign or a
                // digit would change what is read).
                const std::string c(1, static_cast<char>(byte));
                if (resultLine(c + "1 + 2") == "1 + 2 = 3" &&
                    resultLine("1" + c + "+ 2") == "1 + 2 = 3")
                    whiteSpace_.insert(byte);
            }
        return whiteSpace_;
    }

private:
    std::string path_;
    std::map<std::string, Run> runs_;
    std::map<std::string, int> operators_;
    int pauseLimit_ = -1;
    std::set<int> whiteSpace_;
    std::map<std::string, bool> waits_;
    std::map<std::string, Run> shells_;
};

// A byte in the notation the docs write it in, 0xFC.
std::string hexByte(unsigned char byte)
{
    std::array<char, 5> text{};
    std::snprintf(text.data(), text.size(), "0x%02X", byte);
    return text.data();
}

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
            checkFacts(paragraph);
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
                                           R"((-?\w+(?:\.\w+)?))(?!\w))");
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
            R"((?:^|[^\w.])((-?\d+) (\S) (-?\d+) (?:gives|ergibt) (-?\w+(?:\.\w+)?))(?![\w]))");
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
            R"((\S+(?: \S \S+)?) reads (-?\w+(?:\.\w+)?), the operator (\S) and (-?\w+(?:\.\w+)?)(?![\w]))");
        static const std::regex german(
            R"([Aa]us (\S+(?: \S \S+)?) werden (-?\w+(?:\.\w+)?), der Operator (\S) und (-?\w+(?:\.\w+)?) gelesen)");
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
            const std::size_t givesColumn = column("gives");
            std::map<std::string, Named> named;
            for (std::size_t row = 1; row < table.size(); ++row) {
                const auto& [cells, line] = table[row];
                if (cells.size() != header.size())
                    continue;
                std::string ops = cells[opColumn];
                std::replace(ops.begin(), ops.end(), ',', ' ');
                std::istringstream words(ops);
                for (std::string op; words >> op;) {
                    named[op] = {std::atoi(cells[numberColumn].c_str()), line};
                    if (givesColumn < header.size())
                        checkGives(op, cells[givesColumn], line);
                }
            }
            checkOperators(named, table.front().second);
        }
        return found;
    }

    // "the sum", "the quotient, truncated toward zero": what the operator
    // gives, by its first word, against the program's result of 7 op 2.
    void checkGives(const std::string& op, const std::string& gives, int line)
    {
        static const std::map<std::string, std::string> operations{{"sum", "9"},
                                                                   {"difference", "5"},
                                                                   {"product", "14"},
                                                                   {"quotient", "3"},
                                                                   {"remainder", "1"}};
        static const std::regex named(R"(^the (\w+))");
        std::smatch match;
        const std::string shown = result("7 " + op + " 2");
        ++quotes_;
        if (!std::regex_search(gives, match, named) || !operations.contains(match[1])) {
            std::printf("%s:%d: \"%s\" for %s is no operation the checker reads\n",
                        doc_->name.c_str(), line, gives.c_str(), op.c_str());
            ++failures_;
        } else if (operations.at(match[1]) != shown) {
            std::printf("%s:%d: %s gives \"%s\", where 7 %s 2 gives %s\n", doc_->name.c_str(), line,
                        op.c_str(), gives.c_str(), op.c_str(), shown.c_str());
            ++failures_;
        }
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
                 R"((\d+),? (?:when standard input (?:could not|cannot) be read|wenn die Standardeingabe nicht (?:gelesen werden konnte|lesbar war)))"),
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
    // "In Zeile N: 'op' operand 1 = A and operand 2 = B": the form of a
    // trace line, with N, op, A and B standing for its values. Filled in
    // with those of the first trace line of 1 + 2, it is that line.
    void checkTraceForm(const Example& example)
    {
        ++quotes_;
        static const std::regex placeholders(R"(\b(N|op|A|B)\b)");
        const auto traces = Program::traces(program_.expression("1 + 2"));
        const std::map<std::string, std::string> values{
            {"N", std::to_string(traces.empty() ? 0 : traces[0].number)},
            {"op", "+"},
            {"A", "1"},
            {"B", "2"}};
        const std::string& form = example.lines.front();
        std::string filled;
        auto last = form.cbegin();
        for (auto it = std::sregex_iterator(form.begin(), form.end(), placeholders);
             it != std::sregex_iterator(); ++it) {
            filled.append(last, form.cbegin() + it->position(0));
            filled += values.at((*it)[1]);
            last = form.cbegin() + it->position(0) + it->length(0);
        }
        filled.append(last, form.cend());
        const std::string written = program_.expression("1 + 2").lines.at(2);
        if (filled != written) {
            std::printf("%s:%d: the trace line's form \"%s\", filled in for 1 + 2, is \"%s\", "
                        "where the program writes \"%s\"\n",
                        doc_->name.c_str(), example.docLines.front(), form.c_str(), filled.c_str(),
                        written.c_str());
            ++failures_;
        }
    }

    // The trace line's form. The docs' transcripts ("$ command", then what
    // it writes), the sessions at a terminal among them, are run as
    // written by examples_test.sh, not here.
    void checkExamples()
    {
        for (const Example& example : doc_->examples)
            if (example.lines.size() == 1 && example.lines.front().starts_with("In Zeile "))
                checkTraceForm(example);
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

    // A fact a doc states in prose about what the program does. Each claim
    // is a way the docs word it, in English or German; check() compares
    // what a claim states (its groups) with what the program's runs show,
    // and says what they show where the two differ.
    struct Fact {
        std::string what; // what the fact is about, as a doc that lacks it is told
        std::vector<std::regex> claims;
        std::function<std::string(const std::smatch&)> check;
    };

    // "" where the claim states value, else what the program shows.
    static std::string same(const std::string& stated, const std::string& value,
                            const std::string& how)
    {
        return stated == value ? std::string() : how + (how.ends_with('^') ? "" : " ") + value;
    }

    // The first number of a result line: the first item as read.
    std::string firstItem(const std::string& typed)
    {
        const std::string line = program_.resultLine(typed);
        return line.substr(0, line.find(' '));
    }
    std::string result(const std::string& typed)
    {
        const std::string line = program_.resultLine(typed);
        return line.substr(line.rfind(' ') + 1);
    }

    // The byte of a run's raw output at the first non-ASCII place after
    // start, as 0xNN.
    static std::string firstHighByte(const Run& run, std::string_view after = {})
    {
        const std::size_t from = after.empty() ? 0 : run.raw.find(after);
        for (std::size_t i = from == std::string::npos ? 0 : from; i < run.raw.size(); ++i)
            if (static_cast<unsigned char>(run.raw[i]) >= 0x80)
                return hexByte(static_cast<unsigned char>(run.raw[i]));
        return "none";
    }

    // Where a text goes, by what the claim says it is about: the trace
    // lines, the other texts of the run and all other output to standard
    // output, the messages to standard error. "" where the claim names no
    // text the checker knows: such a claim is left alone.
    static std::string streamOf(const std::string& subject, bool german)
    {
        static const std::regex runText(
            R"(trace|Protokoll|result|Ergebnis|prompt|)"
            R"([Aa]ufforderung|Division durch Null|wurde nicht verstanden)");
        static const std::regex message(R"(message|[Mm]eldung|calculator:)");
        static const std::regex output(R"(output|Ausgaben)");
        const std::string toOutput = german ? "Standardausgabe" : "standard output";
        if (std::regex_search(subject, runText))
            return toOutput;
        if (std::regex_search(subject, message))
            return german ? "Standardfehlerausgabe" : "standard error";
        if (std::regex_search(subject, output))
            return toOutput;
        return {};
    }

    const std::vector<Fact>& facts()
    {
        static const auto claims = [](std::initializer_list<const char*> patterns) {
            std::vector<std::regex> compiled;
            for (const char* pattern : patterns)
                compiled.emplace_back(pattern);
            return compiled;
        };
        if (!facts_.empty())
            return facts_;
        facts_ = {
            {"how many bytes the pause discards",
             claims({R"(at most (\d+) bytes,? (?:including|with) its line end)",
                     R"(höchstens (\d+) Bytes einschließlich)"}),
             [this](const std::smatch& m) {
                 return same(m[1], std::to_string(program_.pauseLimit()),
                             "the program waits after a rest of the line, its line end "
                             "included, of at most");
             }},
            {"after how many bytes the pause does not wait",
             claims({R"(more than (\d+) bytes follow the second number)",
                     R"(mehr als (\d+) Bytes\s+folgen)"}),
             [this](const std::smatch& m) {
                 return same(m[1], std::to_string(program_.pauseLimit() - 1),
                             "the program waits when the second number is followed on its "
                             "line by at most");
             }},
            {"that the pause does not wait after bad input",
             claims({R"((?:not|nor) after bad input)", R"(nicht nach fehlerhafter Eingabe)"}),
             [this](const std::smatch&) {
                 return program_.waitsAfter("x\n")
                     ? std::string("the program waits for Enter after the bad input \"x\"")
                     : std::string();
             }},
            {"the white space skipped before an item",
             claims({R"(white space is skipped: ([^.]+?),? and nothing else)",
                     R"(Leerraum übersprungen: ([^.]+?),? sonst nichts)"}),
             [this](const std::smatch& m) { return checkWhiteSpace(m[1]); }},
            {"the limits a number outside the range reads as",
             claims({R"(nearer limit of (?:that|the) range,? (-?\d+) or (-?\d+))",
                     R"(nächstliegende Bereichsgrenze gelesen,? (-?\d+) oder (-?\d+))"}),
             [this](const std::smatch& m) {
                 const std::string high = firstItem("99999999999 + 1");
                 const std::string low = firstItem("-99999999999 + 1");
                 const std::set<std::string> stated{m[1], m[2]};
                 return stated == std::set<std::string>{high, low}
                     ? std::string()
                     : "numbers outside the range read as " + high + " and " + low;
             }},
            {"the width of the arithmetic in bits", claims({R"((\d+)-bit)", R"((\d+)-Bit)"}),
             [this](const std::smatch& m) {
                 const long long highest = std::stoll(firstItem("99999999999 + 1"));
                 int bits = 1;
                 while ((1LL << (bits - 1)) - 1 < highest)
                     ++bits;
                 return same(m[1], std::to_string(bits),
                             "the highest number read is " + std::to_string(highest) +
                                 ", a signed number of");
             }},
            {"the modulus sum, difference and product wrap around", claims({R"(modulo 2\^(\d+))"}),
             [this](const std::smatch& m) {
                 // 2147483647 + 1 gives a wrapped result: how far it lies from
                 // the true sum is the modulus.
                 const long long wrapped = std::stoll(result("2147483647 + 1"));
                 const long long distance = 2147483648LL - wrapped;
                 int power = 0;
                 while (power < 62 && (1LL << power) < distance)
                     ++power;
                 return same(m[1], std::to_string(power),
                             "2147483647 + 1 gives " + std::to_string(wrapped) +
                                 ", a wrap modulo 2^");
             }},
            {"what x and X do",
             claims({R"(\bx and X (multiply|divide|add|subtract))",
                     R"(\bx und X (multiplizieren|dividieren|addieren|subtrahieren))"}),
             [this](const std::smatch& m) {
                 const std::map<std::string, long long> of{{"multiply", 18}, {"multiplizieren", 18},
                                                           {"divide", 2},    {"dividieren", 2},
                                                           {"add", 9},       {"addieren", 9},
                                                           {"subtract", 3},  {"subtrahieren", 3}};
                 const std::string six = result("6 x 3");
                 const std::string upper = result("6 X 3");
                 const std::string stated = std::to_string(of.at(m[1]));
                 return six == stated && upper == stated
                     ? std::string()
                     : "6 x 3 gives " + six + " and 6 X 3 gives " + upper;
             }},
            {"which stream a text goes to",
             claims(
                 {R"(([^.;]*?)\b(?:goes|go) to (standard output|standard error|standard input))",
                  R"(([^.;]*?)\b(?:geht|gehen) auf die (Standardausgabe|Standardfehlerausgabe|Standardeingabe))",
                  R"(([^.;]*?)\bauf die (Standardausgabe|Standardfehlerausgabe|Standardeingabe) (?:geht|gehen))",
                  // What is written may stand before or after the stream.
                  R"(\b(?:writes?|writing|prints?|printing)\b([^.;]*?)\b(?:to|on) (standard output|standard error)([^.;,]*))",
                  R"(\bschreibt\b([^.;]*?)\bauf die (Standardausgabe|Standardfehlerausgabe)([^.;,]*))"}),
             [this](const std::smatch& m) { return checkStream(m[1].str() + m[3].str(), m[2]); }},
            {"the line ends on Windows",
             claims({R"(line ends? (?:are|is written as) (CR LF|LF|CR)\b)",
                     R"(Zeilenende wird als (CR LF|LF|CR) geschrieben)"}),
             [](const std::smatch& m) {
                 return same(m[1], "CR LF",
                             "the Windows build's runs under wine (portability.windows.*) "
                             "read and write every line end as");
             }},
            {"the byte that ends the input on Windows",
             claims({R"(Ctrl-Z byte \((0x[0-9A-F]+)\))", R"(Strg-Z-Byte \((0x[0-9A-F]+)\))"}),
             [](const std::smatch& m) {
                 return same(m[1], "0x1A",
                             "the Windows build's text-mode input, run under wine "
                             "(portability.windows.*), ends at");
             }},
            {"the byte of the closing prompt's ü",
             claims({R"(single byte (0x[0-9A-F]{2}) \(ISO 8859-1\))",
                     R"(einzelnes Byte (0x[0-9A-F]{2}) \(ISO 8859-1\))"}),
             [this](const std::smatch& m) {
                 return same(m[1], firstHighByte(program_.expression("1 + 2")),
                             "the closing prompt's one byte above ASCII is");
             }},
            {"how an operator byte outside ASCII is written back",
             claims({R"(first byte, (0x[0-9A-F]{2}))", R"(sein erstes Byte, (0x[0-9A-F]{2}))"}),
             [this](const std::smatch& m) {
                 return same(m[1], firstHighByte(program_.expression("3 \xC3\x97 4"), "In Zeile"),
                             "3 × 4 typed in UTF-8 shows in the trace line as the byte");
             }},
            {"whether leading zeros are allowed",
             claims({R"(\bleading zeros are (allowed|not allowed|ignored|an error))",
                     R"(\bführende Nullen sind (erlaubt|nicht erlaubt|verboten))"}),
             [this](const std::smatch& m) {
                 const bool allowed = m[1] == "allowed" || m[1] == "ignored" || m[1] == "erlaubt";
                 const std::string read = firstItem("007 + 1");
                 return allowed == (read == "7") ? std::string()
                                                 : "007 + 1 reads " + read + " first";
             }},
            {"what a number without digits reads as",
             claims({R"(without digits reads as (-?\d+))",
                     R"(ohne Ziffern wird als (-?\d+) gelesen)"}),
             [this](const std::smatch& m) { return same(m[1], firstItem("abc"), "abc reads as"); }},
            {"the result of a division by zero",
             claims({R"(by zero[^.]*? give (-?\d+))", R"(takes (-?\d+) as the result)",
                     R"(nimmt (-?\d+) als Ergebnis)"}),
             [this](const std::smatch& m) { return same(m[1], result("7 / 0"), "7 / 0 gives"); }},
            {"the result of an operator not understood",
             claims({R"(with the result (-?\d+))", R"(mit dem Ergebnis (-?\d+))"}),
             [this](const std::smatch& m) { return same(m[1], result("1 ? 2"), "1 ? 2 gives"); }},
            {"what the user types in the example run",
             claims({R"(\b(?:typed|types) (-?\d+ \S -?\d+))", R"(\bgibt (-?\d+ \S -?\d+) ein)"}),
             [this](const std::smatch& m) {
                 return same(m[1], typedInExample(), "the example run types");
             }},
            {"the exit status of a write that SIGPIPE does not end",
             claims({R"(head -0[^;]*;[^.]*?(?:status is|exit status|Exit-Status) (\d+))"}),
             [this](const std::smatch& m) {
                 return same(m[1], std::to_string(program_.writeError().status),
                             "a failed write ends the run with the exit status");
             }},
            {"whether the program waits for Enter",
             claims({R"(\b(waits|ends without waiting) for (?:the )?Enter\b)",
                     R"(\bthen (waits|does not wait) for one more byte)",
                     R"(\b(wartet) vor dem Ende auf die Eingabetaste)",
                     R"(\b(endet),? ohne auf die Eingabetaste zu warten)",
                     R"(\bdanach (wartet|endet) das Programm)"}),
             [this](const std::smatch& m) {
                 // Where the paragraph speaks of bad input, of the input's end
                 // or of a read error before the claim, a run is meant in
                 // which reading stopped: bad input shows it. Else after an
                 // expression and its line end.
                 static const std::regex badInput(
                     R"([Bb]ad input|without digits|(?:cannot|could not) be read|input (?:has )?ended|)"
                     R"(end of the input|[Ff]ehlerhafte Eingabe|ohne Ziffern|nicht gelesen werden|)"
                     R"(Ende der Eingabe|Eingabe zu Ende)");
                 const bool afterBadInput =
                     std::regex_search(before_.begin(), before_.end(), badInput);
                 const std::string input = afterBadInput ? "x\n" : "1 + 2\n";
                 const bool stated = m[1].str().starts_with("wait") || m[1] == "wartet";
                 return stated == program_.waitsAfter(input) ? std::string()
                                                             : std::string("the program ") +
                         (stated ? "does not wait" : "waits for one more byte") + " after \"" +
                         (afterBadInput ? "x" : "1 + 2") + "\" and its line end";
             }},
            {"what stands first, the not-understood text or the result line",
             claims(
                 {R"((wurde nicht verstanden|result line)[^.]*?\bdirectly followed by\b[^.]*?(wurde nicht verstanden|result line))",
                  R"((wurde nicht verstanden|Ergebniszeile)[^.]*?\bunmittelbar gefolgt von\b[^.]*?(wurde nicht verstanden|Ergebniszeile))",
                  R"((wurde nicht verstanden)[^.]*?\b(before|after|vor|nach) (?:the result line|der Ergebniszeile))"}),
             [this](const std::smatch& m) {
                 const bool textFirst = m[1] == "wurde nicht verstanden" && m[2] != "after" &&
                     m[2] != "nach" && m[2] != m[1];
                 const Run& run = program_.expression("1 ? 2");
                 const bool programTextFirst = run.lines.size() >= 2 &&
                     run.lines[run.lines.size() - 2].starts_with(program_.notUnderstoodText());
                 return textFirst == programTextFirst
                     ? std::string()
                     : "the program writes \"" + program_.notUnderstoodText() + "1 ? 2 = 0\"";
             }},
            {"whether the division's line comes after the trace lines",
             claims(
                 {R"(\b([Aa]fter|[Bb]efore) the (?:two )?trace lines[^.]*?Division durch Null)",
                  R"(\b([Nn]ach|[Vv]or) den (?:beiden )?Protokollzeilen[^.]*?Division durch Null)"}),
             [this](const std::smatch& m) {
                 const Run& run = program_.expression("7 / 0");
                 std::size_t lastTrace = 0;
                 std::size_t division = 0;
                 for (std::size_t i = 0; i < run.lines.size(); ++i) {
                     if (run.lines[i].starts_with("In Zeile "))
                         lastTrace = i;
                     if (run.lines[i] == "Division durch Null")
                         division = i;
                 }
                 const bool after =
                     m[1] == "After" || m[1] == "after" || m[1] == "Nach" || m[1] == "nach";
                 return after == (division > lastTrace) ? std::string()
                                                        : "the run of 7 / 0 writes it " +
                         std::string(division > lastTrace ? "after" : "before") +
                         " its trace lines";
             }},
            {"whether the run goes on after a read error",
             claims({R"(\bthe run (goes on|ends at once|stops))",
                     R"(\bder Lauf (geht weiter|endet sofort|bricht ab))"}),
             [this](const std::smatch& m) {
                 const bool goesOn = m[1] == "goes on" || m[1] == "geht weiter";
                 const std::vector<std::string>& lines = program_.readError().lines;
                 const bool programGoesOn = !lines.empty() && lines.back().starts_with("Eingabe");
                 return goesOn == programGoesOn ? std::string()
                                                : std::string("an unreadable input's run ") +
                         (programGoesOn ? "writes its result line and closing prompt"
                                        : "ends before its closing prompt");
             }},
            {"whether the read error's message follows the output",
             claims(
                 {R"(\bgoes on\b[^.]*?, then\b[^.]*?(Eingabe konnte nicht gelesen werden))",
                  R"((Eingabe konnte nicht gelesen werden)[^.]*?\b(first)\b)",
                  R"(\bmessage on standard error (follows|precedes) the whole of standard output)",
                  R"(\bMeldung auf der Standardfehlerausgabe (folgt|steht vor))"}),
             [this](const std::smatch& m) {
                 const bool last = m[1] == "Eingabe konnte nicht gelesen werden"
                     ? !m[2].matched
                     : m[1] == "follows" || m[1] == "folgt";
                 const std::string& both = program_.shell("\"$1\" < / 2>&1").raw;
                 const bool programLast = both.ends_with("gelesen werden\n");
                 return last == programLast
                     ? std::string()
                     : std::string("with both streams in one, the message stands ") +
                         (programLast ? "last" : "before the end of the output");
             }},
            {"what ends the program when its reader closes the pipe",
             claims(
                 {R"(\bends the program (by (?:the signal )?SIGPIPE|with (?:the )?exit status \d+))",
                  R"(\b(beendet (?:das Signal )?SIGPIPE) das Programm)",
                  R"(\bbeendet das Programm (durch SIGPIPE|mit dem Exit-Status \d+))",
                  R"(\bendet das Programm (mit dem Exit-Status \d+))"}),
             [this](const std::smatch& m) {
                 const bool signal = m[1].str().find("SIGPIPE") != std::string::npos;
                 const std::string& status =
                     program_
                         .shell("(sleep 1; printf '1 + 2\\n\\n') | \"$1\" | head -c 0; "
                                "echo ${PIPESTATUS[1]}")
                         .raw;
                 return signal == (status == "141\n")
                     ? std::string()
                     : "a run whose reader closed the pipe ends with the status " + status;
             }},
            {"whether input a non-blocking terminal or pipe has not yet is waited for",
             claims(
                 {R"(\binput that has no byte yet (is waited for|counts as the end|is taken as the end|is read as the end))",
                  R"(\b(wartet) das Programm trotzdem auf Eingabe)",
                  R"(\bgilt (?:noch )?fehlende Eingabe als (Ende))"}),
             [this](const std::smatch& m) {
                 const bool waited = m[1] == "is waited for" || m[1] == "wartet";
                 return waited == program_.waitsOnNonBlockingInput()
                     ? std::string()
                     : std::string("on a non-blocking input pipe the program ") +
                         (waited ? "does not wait for" : "waits for") +
                         " an expression not yet written";
             }},
            {"whether arguments, the environment and the locale change the run",
             // A group that matched says "not".
             claims(
                 {R"(\b([Nn]either )?(?:[Aa]rguments|[Tt]he environment|[Tt]he locale)(?:(?:,|,? and|,? nor) (?:the environment|the locale))* (?:are|is)( not)? read)",
                  R"(; (?:the locale|the environment|arguments) (?:is|are)( not)?(?: read)?[.;])",
                  R"(\b([Ww]eder )?(?:Argumente|Umgebungsvariablen|(?:die )?Locale)(?:(?:,|,? und|,? noch) (?:Umgebungsvariablen|(?:die )?Locale))* werden( nicht)? ausgewertet)",
                  R"(, (?:die Locale|Umgebungsvariablen|Argumente) (?:schon|auch|aber)\b)",
                  R"(\b(?:Arguments|Argumente)[^.]*?(?:change|ändern) (nothing|nichts))"}),
             [this](const std::smatch& m) {
                 const bool ignored = m[1].matched || m[2].matched;
                 return ignored == program_.ignoresArgumentsAndEnvironment()
                     ? std::string()
                     : std::string("runs with the arguments --help x and LANG, LC_ALL and "
                                   "POSIXLY_CORRECT set write ") +
                         (ignored ? "other bytes than" : "the same bytes as") + " a plain run";
             }},
            {"what the pause discards",
             claims({R"(\bthe rest of (the expression's line|its line|the line|the input)\b)",
                     R"(\bder Rest (der Zeile des Ausdrucks|der Zeile|der Eingabe)\b)"}),
             [this](const std::smatch& m) {
                 const bool line = m[1] != "the input" && m[1] != "der Eingabe";
                 // Only the line is discarded: the byte after it ends the
                 // pause, and the program does not wait.
                 const bool programLine = !program_.waitsAfter("1 + 2 abc\n\n");
                 return line == programLine ? std::string()
                                            : "after \"1 + 2 abc\" and two line ends the program " +
                         std::string(programLine ? "does not wait" : "waits");
             }},
            {"how many expressions a run evaluates",
             claims(
                 {R"(\bevaluates? (?:one |an? |several |many |any number of )?(?:whole-number )?(expressions?)\b)",
                  R"(\basks,?[^.]*?\bfor (?:one |an? |several |many )?(expressions?)\b)",
                  R"((?:einen |mehrere |beliebig viele )?(?:ganzzahlige[n]? )(Ausdr(?:uck|ücke)) berechnen)",
                  R"(\bnach (?:einem|mehreren) (Ausdr(?:uck|ücken))\b)"}),
             [this](const std::smatch& m) {
                 static const std::set<std::string> one{"expression", "Ausdruck"};
                 static const std::regex resultLine(R"(^-?\d+ \S -?\d+ = -?\d+$)");
                 const Run& run = program_.run("1 + 2\n3 + 4\n\n");
                 const auto results =
                     std::count_if(run.lines.begin(), run.lines.end(), [](const std::string& line) {
                         return std::regex_search(line, resultLine);
                     });
                 return one.contains(m[1]) == (results == 1)
                     ? std::string()
                     : "the input \"1 + 2\", \"3 + 4\" gives " + std::to_string(results) +
                         " result lines";
             }},
        };
        return facts_;
    }

    std::string checkWhiteSpace(const std::string& list)
    {
        static const std::map<std::string, int> named{{"tab", '\t'},
                                                      {"line feed", '\n'},
                                                      {"vertical tab", '\v'},
                                                      {"form feed", '\f'},
                                                      {"carriage return", '\r'},
                                                      {"blank", ' '},
                                                      {"space", ' '},
                                                      {"Tabulator", '\t'},
                                                      {"Zeilenvorschub", '\n'},
                                                      {"vertikaler Tabulator", '\v'},
                                                      {"Seitenvorschub", '\f'},
                                                      {"Wagenrücklauf", '\r'},
                                                      {"Leerzeichen", ' '}};
        static const std::regex separator(R"(, and |, und |, | and | und )");
        std::set<int> stated;
        for (auto it = std::sregex_token_iterator(list.begin(), list.end(), separator, -1);
             it != std::sregex_token_iterator(); ++it) {
            const auto found = named.find(trimmed(it->str()));
            if (found == named.end())
                return "skips only the bytes of the table; it cannot tell what \"" +
                    trimmed(it->str()) + "\" is, and";
            stated.insert(found->second);
        }
        if (stated == program_.whiteSpace())
            return {};
        std::string skipped;
        for (const int byte : program_.whiteSpace())
            skipped += (skipped.empty() ? "" : " ") + hexByte(static_cast<unsigned char>(byte));
        return "the program skips the bytes " + skipped;
    }

    std::string checkStream(const std::string& subject, const std::string& stream)
    {
        const bool german = stream.starts_with("Standard");
        const std::string expected = streamOf(subject, german);
        if (expected.empty())
            return {}; // not a text of the program's the checker knows
        // The runs show it: a plain run writes nothing to standard error,
        // an unreadable input's message nothing to standard output.
        const Run& plain = program_.expression("1 + 2");
        const Run& failed = program_.readError();
        const bool outputRight = plain.error.empty() && !plain.lines.empty();
        // Both messages begin with the program's name.
        const bool messageRight = failed.error.starts_with("calculator:") &&
            std::none_of(failed.lines.begin(), failed.lines.end(),
                         [](const std::string& line) { return line.starts_with("calculator:"); });
        if (!outputRight || !messageRight)
            return "the runs show the texts elsewhere:";
        return same(stream, expected, "the runs show that text on");
    }

    // The expression the doc's example run types after the prompt.
    std::string typedInExample()
    {
        for (const Example& example : doc_->examples) {
            const auto prompt = std::find(example.lines.begin(), example.lines.end(),
                                          program_.expression("1 + 2").lines.at(0));
            if (prompt != example.lines.end() && example.lines.end() - prompt >= 3)
                return *(prompt + 2);
        }
        return "(no example run)";
    }

    void checkFacts(const Paragraph& paragraph)
    {
        for (const Fact& fact : facts())
            for (const std::regex& claim : fact.claims)
                forEach(paragraph, claim, [&](const std::smatch& match, std::size_t offset) {
                    before_ = std::string_view(paragraph.text).substr(0, offset);
                    const std::string shown = fact.check(match);
                    if (!shown.empty())
                        stale(paragraph, offset,
                              "\"" + trimmed(match[0].str()) + "\" (" + fact.what + "), where " +
                                  shown);
                });
    }

    Program& program_;
    const Doc* doc_ = nullptr;
    int failures_ = 0;
    int quotes_ = 0;
    std::string_view before_; // the paragraph's text before the claim checked
    std::vector<Fact> facts_; // made once, as their patterns take long to compile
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
