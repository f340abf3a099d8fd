#!/usr/bin/env bash
# Installs the pinned npm packages of the demo content into data/node_modules.
# Their install scripts are never run: we only read their data files.
set -euo pipefail
cd "$(dirname "$0")/../data"

installed() {
  node -e '
    const want = require("./package.json").dependencies;
    for (const [name, version] of Object.entries(want)) {
      const have = require("./node_modules/" + name + "/package.json").version;
      if (have !== version) process.exit(1);
    }' 2>/dev/null
}

if ! installed; then
  npm ci --ignore-scripts --omit=optional --no-audit --no-fund --loglevel=error
fi
