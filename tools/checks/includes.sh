#!/usr/bin/env bash
# Fails when a folder of src/ includes one that it does not use, directly or in turn, by src/CMakeLists.txt.
# A folder can only use those declared before it, so this also rules out cycles.
set -euo pipefail
cd "$(dirname "$0")/../../src"

grep -rn --include='*.h' --include='*.cpp' '^#include "' -- * | awk -F'[:"]' '
    function folder_of(path,    name) {
        for (name in declared) if (index(path, name "/") == 1) return name
    }
    BEGIN {
        while ((getline line < "CMakeLists.txt") > 0) {
            if (!sub(/^pellowin_folder\(/, "", line)) continue
            sub(/( LIBRARIES.*|\))$/, "", line)
            count = split(line, words, " ")
            for (i = 3; i <= count; i++) for (name in declared) if ((words[i], name) in uses) uses[words[1], name]
            declared[words[1]]
            uses[words[1], words[1]]
        }
    }
    !((folder_of($1), folder_of($4)) in uses) { print "src/" $1 ":" $2 ": must not include " $4; failed = 1 }
    END { exit failed }'
