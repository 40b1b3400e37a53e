#!/usr/bin/env bash
# Fails when the project's code is not in its style, or a linter finds fault; lists what:
#   C++ (*.cpp, *.h)   clang-format, in the style of .clang-format;
#   the web code       ESLint and Prettier (web/tools: npm, pinned in its package-lock.json) on
#                      the page's modules, the service worker and the node scripts;
#   shell scripts      ShellCheck, following the files they source.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    reformat C++ and the web code in place (the linters'
#                                    other findings are fixed by hand)
set -euo pipefail
cd "$(dirname "$0")/.."
. web/packages.sh
command -v npm >/dev/null || install_packages npm
npm_install web/tools
tools=web/tools/node_modules/.bin

mapfile -t cpp < <(git ls-files '*.cpp' '*.h')
mapfile -t web < <(git ls-files 'web/app/page/*.js' 'web/app/sw.js' 'web/*.mjs' 'web/test/*.mjs' \
  'web/test/unit/*.mjs' 'web/tools/*.js')
mapfile -t shell < <(git ls-files '*.sh')
prettier=("$tools/prettier" --config web/tools/prettier.json --log-level warn)

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${cpp[@]}"
  "${prettier[@]}" --write "${web[@]}"
  exit 0
fi

failed=0
bad=()
for f in "${cpp[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'not in the project style (scripts/check-format.sh --fix):\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  failed=1
fi
if ! "${prettier[@]}" --check "${web[@]}"; then
  echo 'not in the web code style (scripts/check-format.sh --fix)' >&2
  failed=1
fi
"$tools/eslint" --config web/tools/eslint.config.js --max-warnings 0 "${web[@]}" || failed=1
shellcheck --external-sources --source-path=SCRIPTDIR "${shell[@]}" || failed=1
[ "$failed" -eq 0 ] || exit 1
echo "format: ${#cpp[@]} C++ files in the project style; ${#web[@]} web files pass Prettier" \
  "and ESLint; ${#shell[@]} shell scripts pass ShellCheck"
