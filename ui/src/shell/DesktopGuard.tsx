// Makes the web view behave like a desktop program: no browser context menu, and the reload
// keys never reload (a reload would throw away a running test). Listeners sit on the window in
// the capture phase so the default is cancelled before any page handler runs; the keys are not
// stopped, so screens still see them.
import { useEffect } from "preact/hooks";

export function isReloadKey(e: Pick<KeyboardEvent, "key" | "code" | "ctrlKey" | "metaKey">): boolean {
  if (e.key === "F5") return true;
  return (e.ctrlKey || e.metaKey) && (e.key === "r" || e.key === "R" || e.code === "KeyR");
}

export function DesktopGuard() {
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (isReloadKey(e)) e.preventDefault();
    };
    const onMenu = (e: Event) => e.preventDefault();
    window.addEventListener("keydown", onKey, { capture: true });
    window.addEventListener("contextmenu", onMenu, { capture: true });
    return () => {
      window.removeEventListener("keydown", onKey, { capture: true });
      window.removeEventListener("contextmenu", onMenu, { capture: true });
    };
  }, []);
  return null;
}
