// When the sticky exam banner shows: once the reader is well into the page, and not while the
// footer, which carries its own links, is in view.

/** `footerTop` is the footer's top edge from the window's top, or null for a page without one. */
export function ctaShown(scrollY: number, windowHeight: number, footerTop: number | null): boolean {
  return scrollY > 0.9 * windowHeight && (footerTop === null || footerTop > windowHeight);
}
