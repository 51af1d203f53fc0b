// evaluator_cases FILE...: evaluates every case of the given tables and reports the failures.
// A case is one line of four TAB-separated fields, taken exactly as written: expression,
// previous result, angle unit, expected result. Empty lines and lines starting with '#' are
// skipped; a table without a case fails.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Evaluator.h"

namespace {

// Compares the evaluator's result texts with tables of expected ones. main passes each path to
// RunTable, which splits lines into fields here, evaluates them and adds to one Tally shared by
// all tables; the exit status follows from its failures. Empty fields are kept, so a case may have
// an empty previous result.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        // Without a further tab, the count is larger than what remains and substr stops at the end
        // of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

struct Tally {
    int passed = 0;
    int failed = 0;
};

void RunTable(const char* path, Tally& tally) {
    std::ifstream table(path, std::ios::binary);
    if (!table) {
        std::cout << path << ": cannot be read\n";
        ++tally.failed;
        return;
    }
    std::string line;
    int cases = 0;
    for (int lineNumber = 1; std::getline(table, line); ++lineNumber) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ++cases;
        const auto fields = SplitFields(line);
        if (fields.size() != 4) {
            std::cout << path << ':' << lineNumber << ": " << fields.size()
                      << " fields where a case has 4\n";
            ++tally.failed;
            continue;
        }
        const std::string& expression = fields[0];
        const std::string& previousResult = fields[1];
        const std::string& angleMode = fields[2];
        const std::string& expected = fields[3];
        const std::string actual =
            EvaluateExpression(expression, FixedWindowValues(previousResult, angleMode));
        if (actual == expected) {
            ++tally.passed;
            continue;
        }
        std::cout << path << ':' << lineNumber << ": \"" << expression << "\" (previous \""
                  << previousResult << "\", " << angleMode << "): expected \"" << expected
                  << "\", got \"" << actual << "\"\n";
        ++tally.failed;
    }
    if (cases == 0) {
        // A table that lost its cases would otherwise pass unseen.
        std::cout << path << ": no cases\n";
        ++tally.failed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: evaluator_cases FILE...\n";
        // Status 2 tells wrong usage apart from failed cases, which give 1.
        return 2;
    }
    Tally tally;
    for (int i = 1; i < argc; ++i) {
        RunTable(argv[i], tally);
    }
    std::cout << tally.passed << " passed, " << tally.failed << " failed\n";
    return tally.failed == 0 ? 0 : 1;
}
