#pragma once
// The one way a file is rewritten in place: it is copied to its name plus a suffix (".copy",
// or ".cpy" for the rule-set catalogue), written anew from the copy, and the copy is deleted.
// When anything fails midway the original bytes come back from the copy and the error passes
// on to the caller, so a file is never left half-written.
#include <functional>
#include <string>
#include <string_view>

namespace files {

class TextInput;
class TextOutput;

void rewriteThroughCopy(std::string_view winPath, std::string_view copySuffix,
                        const std::function<void(TextInput& copy, TextOutput& out)>& write);

// Writes a whole file anew (truncate and write); on failure the previous content is back.
void rewriteWhole(std::string_view winPath, const std::function<void(TextOutput& out)>& write);

// Writes a whole file under its name plus ".new" and then puts it in the file's place in one
// step, so that the file is either as it was or complete, even when the program is stopped
// midway. A file that may not be written (read-only) is error 70, as writing it in place is.
// On failure the ".new" file is gone and the file as it was.
void writeReplacing(std::string_view winPath, const std::function<void(TextOutput& out)>& write);

} // namespace files
