#pragma once

#include <QStringList>

// A program's command line as it was given, each argument decoded as the
// system encodes file names: from the UTF-16 command line on Windows, with
// SystemFileName::Decode elsewhere, so that a file named in any bytes opens.
// QCoreApplication::arguments() lists only what Qt left of the arguments it
// was handed, so both programs read their own here.
QStringList CommandArguments(int argc, char* argv[]);
