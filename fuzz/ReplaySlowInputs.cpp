// evaluator_replay FILE...: runs the fuzz target on each file in the release build, where an
// evaluation over 100 ms aborts with a message.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "EvaluatorFuzz.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 2;
        }
        const std::string input{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    return 0;
}
