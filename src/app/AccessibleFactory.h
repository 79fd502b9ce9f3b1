#pragma once

// Makes Qt ask the program for the accessible interfaces of its own kinds of
// widget (the grid paint boxes, the live status, the ad spaces) before its
// own; any number of calls install it once.
void InstallAccessibleFactory();
