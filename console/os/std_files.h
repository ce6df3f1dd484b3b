// Standard output and standard error go to "stdout.txt" and "stderr.txt" in
// the executable's folder; each is deleted at exit when it stayed empty.
#pragma once

namespace zc {

// Redirects both streams and arranges for the empty files to go at any
// exit() of the process. The standard error the process was started with
// (its terminal, usually) is kept for report_failure.
void redirect_std_files();
// Deletes the files that stayed empty. Safe to call more than once, and
// from an exit handler: it uses no object that static destruction ends.
void remove_empty_std_files();

// A failure that ends the program before or outside its window: one line,
// prefixed with the program's name, to the terminal the program was started
// from and to standard error (stderr.txt).
void report_failure(const char* what);

}  // namespace zc
