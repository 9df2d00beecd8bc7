// Gives a program's arguments after its name, each with its length. A flow takes
// them this way so that a text holding a NUL (as a JavaScript string may)
// reaches it whole, rather than ending early as a C string would.
#ifndef CONSOLE_ARGUMENTS_H_
#define CONSOLE_ARGUMENTS_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stardate {

using Arguments = std::span<const std::string_view>;

// ArgumentsOf gives the command line of main() after the program's name.
//   argv {"kalup", "41153.7"} -> {"41153.7"};  argc 0 -> {}
std::vector<std::string_view> ArgumentsOf(int argc, const char* const* argv);

// Views of the texts, which must stay in place while they are used.
//   ArgumentViews({"4-11-1996", "13"}) -> {"4-11-1996", "13"}
std::vector<std::string_view> ArgumentViews(const std::vector<std::string>& texts);

}  // namespace stardate

#endif  // CONSOLE_ARGUMENTS_H_
