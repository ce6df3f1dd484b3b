// Standard output and standard error go to "stdout.txt" and "stderr.txt" in
// the executable's folder; each is deleted at exit when it stayed empty.
#pragma once

namespace zc {

void redirect_std_files();
// Deletes the files that stayed empty. Safe to call more than once.
void remove_empty_std_files();

}  // namespace zc
