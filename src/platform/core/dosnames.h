// dosnames.h -- 8.3 names: which host names are their own DOS names, the aliases of the others,
// and the match of a DOS pattern.
#pragma once

#include <map>
#include <set>
#include <string>

std::string dosUpper(std::string s);
// The upper-cased host name when it is a valid 8.3 name, else "".
std::string plainDosName(const std::string& host);
// A host name that is its own upper-case 8.3 name and carries no "~": it keeps that name in
// every listing, so it is taken without listing its directory.
bool holdsItsOwnName(const std::string& host);
// The first alias (NAME~1.EXT, NAME~12.EXT, ...) of a host name not in `taken`. `tried` holds,
// per shortened stem and number of digits, the first number not yet known to be taken, for the
// next search of the same listing.
std::string aliasFor(const std::string& host, const std::set<std::string>& taken, std::map<std::string, int>& tried);
// Whether an 8.3 name matches a DOS pattern ("*.LAB", "SAVE?.*").
bool patternMatches(const std::string& pattern, const std::string& name);
// A name in a host directory ("/" joins without a second slash).
std::string joinHost(const std::string& dir, const std::string& name);
