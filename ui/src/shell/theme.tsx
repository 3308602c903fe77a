// The theme switch. The stored choice is applied before the first paint by the early script in
// every document; this button only changes it. "system" is never stored: it is the absence of
// the key, so the page follows the operating system's light or dark preference.
import { useEffect, useState } from "preact/hooks";

import { readTheme, writeTheme } from "./deps";

export type ThemeChoice = "system" | "light" | "dark";

const NEXT: Record<ThemeChoice, ThemeChoice> = { system: "light", light: "dark", dark: "system" };

const TOOLTIP: Record<ThemeChoice, string> = {
  system: "Theme: follows your system",
  light: "Theme: light",
  dark: "Theme: dark",
};

export function storedTheme(): ThemeChoice {
  return readTheme() ?? "system";
}

/** Applies a choice to the page and stores it; the page changes even when storing fails. */
export function applyTheme(choice: ThemeChoice): void {
  const root = document.documentElement;
  if (choice === "system") root.removeAttribute("data-theme");
  else root.setAttribute("data-theme", choice);
  writeTheme(choice === "system" ? undefined : choice);
}

function ThemeIcon({ choice }: { choice: ThemeChoice }) {
  if (choice === "light") {
    return (
      <svg viewBox="0 0 24 24" aria-hidden="true" class="icon">
        <circle cx="12" cy="12" r="4.2" fill="currentColor" />
        <g stroke="currentColor" stroke-width="2" stroke-linecap="round">
          <path d="M12 2.5v2.2M12 19.3v2.2M2.5 12h2.2M19.3 12h2.2M5.3 5.3l1.6 1.6M17.1 17.1l1.6 1.6M5.3 18.7l1.6-1.6M17.1 6.9l1.6-1.6" />
        </g>
      </svg>
    );
  }
  if (choice === "dark") {
    return (
      <svg viewBox="0 0 24 24" aria-hidden="true" class="icon">
        <path d="M20 14.6A8.2 8.2 0 0 1 9.4 4a8.2 8.2 0 1 0 10.6 10.6Z" fill="currentColor" />
      </svg>
    );
  }
  return (
    <svg viewBox="0 0 24 24" aria-hidden="true" class="icon">
      <circle cx="12" cy="12" r="8" fill="none" stroke="currentColor" stroke-width="2" />
      <path d="M12 4a8 8 0 0 1 0 16Z" fill="currentColor" />
    </svg>
  );
}

export function ThemeSwitch() {
  // Starts as "system" so the first render matches any document, then reads the stored choice.
  const [choice, setChoice] = useState<ThemeChoice>("system");
  useEffect(() => setChoice(storedTheme()), []);

  const press = () => {
    const next = NEXT[choice];
    applyTheme(next);
    setChoice(next);
  };
  const tip = TOOLTIP[choice];
  return (
    <button type="button" class="round-button theme-switch" title={tip} aria-label={`${tip}. Change theme`} data-theme-choice={choice} onClick={press}>
      <ThemeIcon choice={choice} />
    </button>
  );
}
