// A screen's own style sheet, added to the document the first time the screen is drawn.
export function styleSheet(name: string, css: string): () => void {
  let added = false;
  return () => {
    if (added || typeof document === "undefined") return;
    added = true;
    const el = document.createElement("style");
    el.setAttribute("data-vn", name);
    el.textContent = css;
    document.head.appendChild(el);
  };
}
