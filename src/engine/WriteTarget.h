#pragma once

#include <QString>

// What a write to a file name replaces: the file at the end of every symbolic
// link on the way, found as the system finds it when it opens the name, so
// that a link stays a link, now to the new file. A link in a sticky folder
// that anyone may write to (/tmp) is followed only when it belongs to this
// user or to the folder's owner: another user's link there may point at any
// file of this user's. Linux's protected_symlinks setting has the kernel apply
// that rule when it opens a path; the program applies it whatever the setting,
// since it replaces the file a link points at without opening the link.
struct WriteTarget {
    QString Path;    // where the new file goes
    QString Refusal; // why nothing may be written there; empty when it may

    static WriteTarget Of(const QString& FileName);
};
