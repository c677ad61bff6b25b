// brevant-data: the authors' data tools (see tools/data_tool.h).

#include "tools/data_tool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunDataTool(args, std::cout, std::cerr);
}
