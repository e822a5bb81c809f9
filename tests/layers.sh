#!/usr/bin/env bash
# Includes run app -> game -> engine, within the engine only downwards, and the libraries stay inside the engine.
cd "$(dirname "$0")/.." || exit
status=0
forbid() { # FOLDER PATTERN
    if grep -rnE "^#include $2" "$1"; then status=1; fi
}

forbid engine '"(game|app|tests)/'
forbid tests/Support '"game/'
forbid game '"(app|tests)/'
forbid game '<(SDL|GLES|AL/|yaml|nlohmann|spdlog|curl|box2d)'

above=(Core Scene Data System Physics Input Audio Graphics Text Motion Widgets App)
while ((${#above[@]} > 1)); do
    folder=${above[0]}
    above=("${above[@]:1}")
    forbid "engine/$folder" "\"engine/($(IFS='|'; echo "${above[*]}"))/"
done
exit $status
