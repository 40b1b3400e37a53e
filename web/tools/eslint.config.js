// ESLint for the web code (scripts/check-format.sh runs it from the repository's root):
// the recommended rules, with each file's own globals.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    languageOptions: {ecmaVersion: 2022, sourceType: 'module'},
    rules: {
      // An unused argument may name what a callback is given.
      'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none'}],
    },
  },
  // The page's modules, bundled into index.html.
  {files: ['web/app/page/**/*.js'], languageOptions: {globals: globals.browser}},
  // The service worker, a classic script that the build fills in.
  {
    files: ['web/app/sw.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {...globals.serviceworker, __KENO_FILES__: 'readonly'},
    },
  },
  // Node scripts; the browser tests also hand functions to the page.
  {files: ['web/**/*.mjs', 'web/tools/*.js'], languageOptions: {globals: globals.node}},
  {files: ['web/test/*.mjs'], languageOptions: {globals: globals.browser}},
];
